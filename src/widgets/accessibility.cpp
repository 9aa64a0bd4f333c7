#include "accessibility.h"

#include "picturebutton.h"
#include "units.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

const char* const RoleProperty = "klappixRole";
const char* const CheckedProperty = "klappixChecked";
const char* const FrameProperty = "klappixKeyFrame";
const char* const ForProperty = "klappixKeyFor"; // the control a key holder stands for

// The game's controls as a screen reader sees them; everything is read from the widget when
// asked, so a changed caption, tooltip or language needs no bookkeeping.
class ControlAccessible : public QAccessibleWidget {
public:
    explicit ControlAccessible(QWidget* control) : QAccessibleWidget(control) {}

    QAccessible::Role role() const override { return accessibleRole(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return name();
        if (t == QAccessible::Description) {
            const QWidget* control = namedControl();
            const QString own = control->accessibleDescription();
            // A toggle's tooltip only repeats its state ("X"); a name written for screen
            // readers says what the tooltip says.
            if (!own.isEmpty() || checkable() || !control->accessibleName().isEmpty())
                return own;
            const QString tip = control->toolTip().trimmed();
            return tip == name() ? QString() : tip;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (checkable()) {
            s.checkable = true;
            s.checked = namedControl()->property(CheckedProperty).toBool();
        }
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (acts())
            names.prepend(role() == QAccessible::CheckBox ? toggleAction() : pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (acts() && (action == pressAction() || action == toggleAction())) {
            // Through the keyboard's way, so a screen reader's click does what Space does.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier,
                              QStringLiteral(" "));
            QCoreApplication::sendEvent(widget(), &press);
            QCoreApplication::sendEvent(widget(), &release);
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    bool acts() const { return widget()->focusPolicy() & Qt::TabFocus; }
    bool checkable() const {
        return role() == QAccessible::CheckBox || role() == QAccessible::RadioButton;
    }

    // A key holder speaks for the control under it.
    QWidget* namedControl() const { return keyControlOf(widget()); }

    QString name() const {
        QWidget* control = namedControl();
        if (const auto* spoken = dynamic_cast<const SpokenControl*>(control))
            return spoken->spokenName();
        QString name = control->accessibleName();
        if (name.isEmpty() && control != widget()) {
            if (QAccessibleInterface* under = QAccessible::queryAccessibleInterface(control))
                name = under->text(QAccessible::Name);
        } else if (name.isEmpty()) {
            name = QAccessibleWidget::text(QAccessible::Name); // the label that names it
        }
        if (name.isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(control))
                name = label->text();
        if (name.isEmpty())
            if (const auto* button = qobject_cast<const QAbstractButton*>(control))
                name = button->text();
        if (name.isEmpty())
            name = control->toolTip();
        return name.trimmed();
    }
};

QAccessibleInterface* controlInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && (widget->property(RoleProperty).isValid() || qobject_cast<PictureBox*>(widget)))
        return new ControlAccessible(widget);
    return nullptr;
}

// What the keyboard holds of a control that only the mouse could use: a child laid over the
// whole control that takes the Tab focus, acts on Space and Enter, and draws a dotted frame
// once a key brought it the focus. It draws nothing else and lets every click through to the
// control, so nothing changes for the mouse (a label that took the focus itself would draw its
// text another way).
class KeyHolder : public QWidget {
public:
    KeyHolder(QWidget* control, std::function<void()> action, int zoomPercent)
        : QWidget(control), m_control(control), m_action(std::move(action)),
          m_zoomPercent(zoomPercent) {
        setObjectName(control->objectName() + QStringLiteral("_Taste"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::TabFocus);
        setGeometry(control->rect());
        control->installEventFilter(this);
        show();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            setGeometry(m_control->rect());
        return false;
    }

    void keyPressEvent(QKeyEvent* event) override {
        const bool acts = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                          event->key() == Qt::Key_Enter;
        if (!acts || event->modifiers() & ~Qt::KeypadModifier) {
            QWidget::keyPressEvent(event);
            return;
        }
        showFrame(true);
        if (!event->isAutoRepeat())
            m_action();
    }

    void focusInEvent(QFocusEvent* event) override {
        showFrame(event->reason() == Qt::TabFocusReason ||
                  event->reason() == Qt::BacktabFocusReason);
    }

    void focusOutEvent(QFocusEvent*) override { showFrame(false); }

    void paintEvent(QPaintEvent*) override {
        if (keyFrameShown(this))
            drawDottedKeyFrame(this, m_zoomPercent);
    }

private:
    void showFrame(bool shown) {
        markKeyFrame(this, shown);
        update();
    }

    QWidget* m_control;
    std::function<void()> m_action;
    int m_zoomPercent;
};

} // namespace

void installAccessibleControls() {
    // After the application's own factory: the last one installed is asked first.
    static const bool installed = [] {
        QAccessible::installFactory(controlInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessible::Role accessibleRole(const QWidget* control) {
    const QVariant role = control->property(RoleProperty);
    if (role.isValid())
        return QAccessible::Role(role.toInt());
    if (qobject_cast<const PictureButton*>(control))
        return QAccessible::Button;
    return QAccessible::Graphic;
}

void setAccessibleRole(QWidget* control, QAccessible::Role role) {
    installAccessibleControls();
    control->setProperty(RoleProperty, int(role));
    // An interface made before (a widget of Qt's own, or one a screen reader asked for) keeps its
    // class: drop it.
    QAccessibleInterface* old = QAccessible::queryAccessibleInterface(control);
    if (old && old->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

void setAccessibleChecked(QWidget* control, bool checked) {
    if (control->property(CheckedProperty).toBool() == checked &&
        control->property(CheckedProperty).isValid())
        return;
    control->setProperty(CheckedProperty, checked);
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QWidget* holder = keyHolderOf(control);
    QAccessibleStateChangeEvent event(holder ? holder : control, changed);
    QAccessible::updateAccessibility(&event);
}

void accessibleNameChanged(QWidget* control) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void drawDottedKeyFrame(QWidget* widget, int zoomPercent) {
    QPainter painter(widget);
    painter.setPen(QPen(Qt::black, zoomedLine(1, zoomPercent), Qt::DotLine));
    const int inset = zoomedLine(2, zoomPercent);
    painter.drawRect(widget->rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

QWidget* makeKeyControl(QWidget* control, QAccessible::Role role, std::function<void()> action,
                        int zoomPercent) {
    auto* holder = new KeyHolder(control, std::move(action), zoomPercent);
    holder->setProperty(ForProperty, QVariant::fromValue(static_cast<QObject*>(control)));
    setAccessibleRole(holder, role);
    return holder;
}

QWidget* keyHolderOf(QWidget* control) {
    for (QObject* child : control->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->property(ForProperty).value<QObject*>() == control)
            return widget;
    }
    return nullptr;
}

QWidget* keyControlOf(QWidget* focus) {
    if (!focus)
        return nullptr;
    auto* control = qobject_cast<QWidget*>(focus->property(ForProperty).value<QObject*>());
    return control ? control : focus;
}

bool keyFrameShown(const QWidget* control) {
    return control->property(FrameProperty).toBool();
}

void markKeyFrame(QWidget* control, bool shown) {
    control->setProperty(FrameProperty, shown);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ansage"));
    setAccessibleRole(this, QAccessible::Notification);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // One pixel that paints nothing: it counts as showing for screen readers, unseen by anyone.
    // Hidden until it has something to say: an empty notification is read out as one.
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty())
        return;
    m_last = text;
    if (!QAccessible::isActive())
        return;
    setAccessibleName(text);
    // Screen readers read a notification when it appears.
    if (isHidden()) {
        show();
        return;
    }
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}
