/*
 * Builds every game window from one DialogDescription: size and font at the zoom, controls,
 * heading, texts and an optional sound. It keeps the live controls in m_live, which sets the
 * keyboard order. openModal shows the busy pointer, and showEvent clears it once the window is on
 * screen. The exit picture, Escape and close requests all end in leave(), and finish() closes the
 * window.
 */
#include "klappixdialog.h"

#include "accessibility.h"
#include "cursors.h"
#include "picturebutton.h"
#include "platform/sound.h"
#include "platform/windowhelpers.h"
#include "style.h"
#include "units.h"

#include <QCloseEvent>
#include <QKeyEvent>

KlappixDialog::KlappixDialog(const DialogContext& context, SoundPlayer& sound,
                             const DialogDescription& description, QWidget* parent)
    : QDialog(parent), m_context(context), m_sound(sound), m_description(description) {
    // The names are UTF-8 like every source file ("Y_Rückseite").
    setObjectName(QString::fromUtf8(description.name));
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without close, minimise or
    // maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(lu(description.width, context.zoom.percent),
                 lu(description.height, context.zoom.percent));
    // The controls without a font of their own write in the window's, drawn at the zoom too.
    if (context.zoom.percent != Zoom::Normal)
        setFont(zoomedFont(font(), context.zoom.percent));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(Colors::Window));
    setPalette(pal);

    addControls(description.layout);
    addControls(description.controls);
    if (auto* exit = findChild<PictureButton*>(QStringLiteral("Verlassen")))
        connect(exit, &PictureButton::clicked, this, &KlappixDialog::leave);

    // Clears any busy pointer left by the window that opened this one.
    showNormalPointer();
    // Without soundLanguage the sound plays in every language; otherwise it plays only when the
    // setting matches that code exactly.
    const bool soundInLanguage =
        !description.soundLanguage ||
        context.settings.language == QString::fromUtf8(description.soundLanguage);
    const QString soundName = QString::fromUtf8(description.sound);
    if (description.soundMoment == SoundMoment::BeforeTexts && soundInLanguage)
        m_sound.play(soundName);
    showHeading();
    if (description.exitTip) {
        const WindowText exitTip[] = {{"Verlassen", TextSlot::Tooltip, *description.exitTip}};
        applyWindowTexts(this, exitTip, context.settings.language);
    }
    applyWindowTexts(this, description.texts, context.settings.language);
    if (description.soundMoment == SoundMoment::AfterTexts && soundInLanguage)
        m_sound.play(soundName);
    // Runs after both text passes, so the final words are the ones fitted to their boxes.
    fitTextsAtZoom(this, context.zoom.percent);
}

void KlappixDialog::showHeading() {
    if (m_description.heading)
        loadHeading(control<PictureBox>(QStringLiteral("Kopf")), m_context,
                    QString::fromUtf8(m_description.heading));
    if (!m_description.title)
        return;
    // A language outside the five keeps the designed (German) texts, the name too.
    setAccessibleName(pickTextOrGerman(*m_description.title, m_context.settings.language));
}

void KlappixDialog::addControls(std::span<const ControlSpec> rows) {
    buildControls(this, m_context, rows);
    for (const ControlSpec& row : rows) {
        // Only live kinds join m_live, each linked after the one before, so layout rows come
        // before the window's own rows.
        if (!isLiveKind(row.kind))
            continue;
        QWidget* widget = control(QString::fromUtf8(row.name));
        // Picture buttons take focus by Tab only, not by a click.
        if (row.kind == ControlKind::PictureButton)
            widget->setFocusPolicy(Qt::TabFocus);
        if (!m_live.isEmpty())
            setTabOrder(m_live.last(), widget);
        m_live.append(widget);
    }
}

void KlappixDialog::addKeyControl(QWidget* control, QAccessible::Role role,
                                  std::function<void()> action, QWidget* after) {
    addToKeyOrder(makeKeyControl(control, role, std::move(action), m_context.zoom.percent), after);
}

void KlappixDialog::addToKeyOrder(QWidget* control, QWidget* after) {
    // Removing first means a control added twice moves instead of appearing twice.
    m_live.removeAll(control);
    if (after && keyHolderOf(after))
        after = keyHolderOf(after);
    // With a null or unknown `after` the index is -1, so the control goes to the end. For [A,B,C]
    // with after B, the index is 1 and the result is [A,B,X,C].
    const qsizetype at = after ? m_live.indexOf(after) : -1;
    m_live.insert(at < 0 ? m_live.size() : at + 1, control);
    linkKeyOrder();
}

void KlappixDialog::setKeyOrder(const QList<QWidget*>& first) {
    QList<QWidget*> order;
    for (QWidget* control : first)
        order.append(keyHolderOf(control) ? keyHolderOf(control) : control);
    // Controls not named keep their old relative order after the named ones: [A,B,C] with first
    // [C] gives [C,A,B].
    for (QWidget* control : std::as_const(m_live)) {
        if (!order.contains(control))
            order.append(control);
    }
    m_live = order;
    linkKeyOrder();
}

void KlappixDialog::linkKeyOrder() {
    for (qsizetype i = 1; i < m_live.size(); ++i)
        setTabOrder(m_live[i - 1], m_live[i]);
}

int KlappixDialog::openModal() {
    // Stays until showEvent, after the window is shown, calls showNormalPointer.
    showBusyPointer();
    centreWindow(this);
    if (m_description.sunkenEdge)
        sinkWindowEdge(this, zoomedLine(1, m_context.zoom.percent));
    QWidget* first = m_firstFocus;
    // A control chosen with setFirstFocus wins over the description's name.
    if (!first && m_description.firstFocus)
        first = findChild<QWidget*>(QString::fromUtf8(m_description.firstFocus));
    // Not a key's focus: no frame shows until one is pressed.
    if (first && keyHolderOf(first))
        first = keyHolderOf(first);
    if (first && first->isVisibleTo(this) && first->focusPolicy() != Qt::NoFocus)
        first->setFocus(Qt::OtherFocusReason);
    return exec();
}

void KlappixDialog::leave() {
    finish(QDialog::Rejected);
}

void KlappixDialog::finish(int result) {
    // showNormalPointer removes every override, so the pointer is normal whatever was stacked
    // before.
    showBusyPointer();
    done(result);
    showNormalPointer();
}

void KlappixDialog::closeEvent(QCloseEvent* event) {
    // Closing goes through the window's own exit; leave() decides whether it really closes.
    event->ignore();
    // A hidden window ignores the request, so leave() is not run again.
    if (isVisible())
        leave();
}

void KlappixDialog::keyPressEvent(QKeyEvent* event) {
    // Handled here because QDialog's own Escape handling would reject directly and skip an
    // overridden leave().
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        leave();
        return;
    }
    QDialog::keyPressEvent(event);
}

void KlappixDialog::showEvent(QShowEvent* event) {
    // Texts set after the window was built (names, scores, counts) fit their boxes as well.
    fitTextsAtZoom(this, m_context.zoom.percent);
    QDialog::showEvent(event);
    // Ends the busy pointer that openModal started.
    showNormalPointer();
}
