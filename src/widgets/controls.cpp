/*
 * Turns ControlSpec table rows into the child widgets of a dialog and keeps them placed at the
 * window's zoom. buildControls runs every row through makeControl, naming, placeControl,
 * loadPictureOf, colours, tooltip and hiding, in that order, so a picture is decoded only after
 * its size is known. placeControls reapplies only the placement and fonts to the already built
 * children for another zoom, and fitTextsAtZoom then trims label fonts that overflow. Push buttons
 * draw the dotted key frame through the shared frame property of the accessibility helpers.
 */
#include "controls.h"

#include "accessibility.h"
#include "picturebutton.h"
#include "style.h"
#include "units.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>

namespace {

// A push button with the game's dotted key frame: shown once a key brought it the focus or was
// pressed on it, never for the mouse. The style's own focus marking is left out, so the button
// looks the same for the mouse whatever the style.
class KeyPushButton : public QPushButton {
public:
    KeyPushButton(const QString& text, int zoomPercent, QWidget* parent)
        : QPushButton(text, parent), m_zoomPercent(zoomPercent) {}

protected:
    // The base handles the key first, so a Tab that moves the focus away leaves hasFocus false and
    // draws no frame, while Space or Enter on the button shows it.
    bool event(QEvent* event) override {
        const bool handled = QPushButton::event(event);
        if (event->type() == QEvent::KeyPress && hasFocus())
            showKeyFrame(true);
        return handled;
    }

    // Only Tab and Backtab show the frame; a mouse click or any other reason clears it before the
    // base class sees the event.
    void focusInEvent(QFocusEvent* event) override {
        showKeyFrame(event->reason() == Qt::TabFocusReason ||
                     event->reason() == Qt::BacktabFocusReason);
        QPushButton::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override {
        showKeyFrame(false);
        QPushButton::focusOutEvent(event);
    }

    // The inner scope ends the QStylePainter before drawDottedKeyFrame opens its own QPainter on
    // the same widget, since one widget should not have two painters active at once. Clearing
    // State_HasFocus keeps the style from adding its own focus marking.
    void paintEvent(QPaintEvent*) override {
        {
            QStylePainter painter(this);
            QStyleOptionButton option;
            initStyleOption(&option);
            option.state &= ~QStyle::State_HasFocus;
            painter.drawControl(QStyle::CE_PushButton, option);
        }
        if (keyFrameShown(this))
            drawDottedKeyFrame(this, m_zoomPercent);
    }

private:
    // Returns early when nothing changes, so repeated key presses do not schedule a repaint each
    // time.
    void showKeyFrame(bool shown) {
        if (keyFrameShown(this) == shown)
            return;
        markKeyFrame(this, shown);
        update();
    }

    int m_zoomPercent;
};

} // namespace

QFont arialFont(double pointSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void setColors(QWidget* widget, const QColor& foreground, const QColor& background) {
    QPalette pal = widget->palette();
    // An invalid colour leaves the palette's entries as they are; a valid one sets the text roles
    // used by labels, buttons and line edits alike.
    if (foreground.isValid()) {
        pal.setColor(QPalette::WindowText, foreground);
        pal.setColor(QPalette::ButtonText, foreground);
        pal.setColor(QPalette::Text, foreground);
    }
    if (background.isValid()) {
        pal.setColor(QPalette::Window, background);
        pal.setColor(QPalette::Button, background);
        pal.setColor(QPalette::Base, background);
        // Without auto-fill a QLabel or QFrame would not paint its Window colour, and the
        // background would not show.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(pal);
}

bool isLiveKind(ControlKind kind) {
    return kind == ControlKind::PictureButton || kind == ControlKind::PushButton ||
           kind == ControlKind::LineEdit;
}

// A null parent stops the program the same way as a missing name, with "(none)" in the message.
QWidget* findControl(const QWidget* parent, const QString& name) {
    QWidget* widget = parent ? parent->findChild<QWidget*>(name) : nullptr;
    if (!widget)
        qFatal("%s has no control %s", parent ? qPrintable(parent->objectName()) : "(none)",
               qPrintable(name));
    return widget;
}

void controlTypeMismatch(const QWidget* parent, const QString& name, const char* type) {
    qFatal("%s: control %s is no %s", qPrintable(parent->objectName()), qPrintable(name), type);
}

namespace {

// Zero is the table's "not given", so an unset colour stays invalid; any other value is read with
// its alpha from the top byte.
QColor colorOf(QRgb rgb) {
    return rgb == 0 ? QColor() : QColor::fromRgba(rgb);
}

QString utf8(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

// Both sizes are needed: with width or height 0 the control keeps its own size and there is no
// place size to decode at.
bool placedStretched(const ControlSpec& row) {
    return (row.flags & ControlFlag::Stretch) && row.width > 0 && row.height > 0;
}

QWidget* makeControl(QWidget* parent, const DialogContext& context, const ControlSpec& row) {
    const bool stretch = row.flags & ControlFlag::Stretch;
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        // Captions may be names or file text: never read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(utf8(row.text));
        if (row.flags & ControlFlag::Centred)
            label->setAlignment(Qt::AlignCenter);
        else if (row.flags & ControlFlag::TopLeft)
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (row.flags & ControlFlag::Border) {
            label->setFrameShape(QFrame::Box);
            label->setLineWidth(1);
        }
        // Word wrap is set on every label, so it is off unless the row's flag asks for it.
        label->setWordWrap(row.flags & ControlFlag::WordWrap);
        return label;
    }
    case ControlKind::Picture: {
        auto* picture = new PictureBox(parent);
        picture->setStretch(stretch);
        picture->setBorder(row.flags & ControlFlag::Border);
        return picture;
    }
    case ControlKind::PictureButton:
        // A stretched button is drawn at its place's size: decoded once that is set.
        return new PictureButton(context, utf8(row.pressed), utf8(row.normal), parent,
                                 placedStretched(row) ? PictureButton::Loading::WhenPlaced
                                                      : PictureButton::Loading::Now);
    case ControlKind::PushButton:
        return new KeyPushButton(utf8(row.text), context.zoom.percent, parent);
    case ControlKind::LineEdit:
        return new QLineEdit(parent);
    case ControlKind::Box:
    case ControlKind::Line:
        return new QFrame(parent);
    case ControlKind::Frame:
        return new QGroupBox(utf8(row.text), parent);
    }
    return nullptr;
}

// Pictures are loaded once the control has its size, so a large file is decoded at that size.
void loadPictureOf(QWidget* widget, const DialogContext& context, const ControlSpec& row) {
    // A picture drawn at its place's size (stretched, or any placed one at a zoom) is decoded
    // when first drawn: the main window's bar lies under the start frame at first, and the
    // window's texts are laid out meanwhile.
    if (row.kind == ControlKind::Picture && row.picture) {
        // Safe to cast because makeControl made a PictureBox for every Picture row. placeControl
        // ran before this, so stretch() may already be on for a sized picture at a zoom other than
        // normal, which also delays decoding.
        auto* box = static_cast<PictureBox*>(widget);
        if (box->stretch() && row.width > 0 && row.height > 0)
            box->loadPictureWhenDrawn(context.folders.graphicsDir + utf8(row.picture));
        else
            box->loadPicture(context.folders.graphicsDir + utf8(row.picture));
    }
    if (row.kind != ControlKind::PictureButton)
        return;
    auto* button = static_cast<PictureButton*>(widget);
    button->setStretch(row.flags & ControlFlag::Stretch);
    // A button not placed stretched was already loaded in its constructor with Loading::Now.
    if (placedStretched(row))
        button->loadPictureWhenDrawn(context.folders.graphicsDir + button->normalFile());
}

} // namespace

namespace {

// Where a row's control stands and how large its text is, at the zoom.
void placeControl(QWidget* widget, const ControlSpec& row, int zoomPercent) {
    // A font size of 0 keeps the inherited font; otherwise Arial at the zoomed size, replaced by
    // the row's family when one is given.
    if (row.fontSize > 0) {
        QFont font =
            arialFont(zoomedPoints(row.fontSize, zoomPercent), row.flags & ControlFlag::Bold);
        if (row.font)
            font.setFamily(QString::fromUtf8(row.font));
        font.setItalic(row.flags & ControlFlag::Italic);
        widget->setFont(font);
    }
    if (row.kind == ControlKind::Label && (row.flags & ControlFlag::Border))
        static_cast<QLabel*>(widget)->setLineWidth(zoomedLine(1, zoomPercent));
    if (auto* picture = qobject_cast<PictureBox*>(widget))
        picture->setBorderWidth(zoomedLine(1, zoomPercent));
    // Either size 0 means the control's own size: labels and buttons fit their text, while
    // pictures and picture buttons keep the size they give themselves and are only moved.
    const bool ownSize = row.width == 0 || row.height == 0;
    if (ownSize && row.kind != ControlKind::Picture && row.kind != ControlKind::PictureButton)
        widget->adjustSize();
    if (ownSize)
        widget->move(lu(row.left, zoomPercent), lu(row.top, zoomPercent));
    else
        widget->setGeometry(luRect(row.left, row.top, row.width, row.height, zoomPercent));
    // A picture shown at its own size fills its place as designed: at a zoom, that place is the
    // zoomed one, not the picture's size in pixels.
    if (row.kind == ControlKind::Picture && !(row.flags & ControlFlag::Stretch) && !ownSize)
        static_cast<PictureBox*>(widget)->setStretch(zoomPercent != Zoom::Normal);
}

} // namespace

// Lines take their colour as background: the row's foreground, else black, and their text colour
// is left at the default. A Box without a background is filled with the window colour.
void buildControls(QWidget* parent, const DialogContext& context,
                   std::span<const ControlSpec> specs) {
    for (const ControlSpec& row : specs) {
        QWidget* widget = makeControl(parent, context, row);
        widget->setObjectName(utf8(row.name));
        placeControl(widget, row, context.zoom.percent);
        loadPictureOf(widget, context, row);
        QColor background = colorOf(row.background);
        if (row.kind == ControlKind::Box && !background.isValid())
            background = QColor::fromRgb(Colors::Window);
        if (row.kind == ControlKind::Line && !background.isValid())
            background = colorOf(row.foreground).isValid() ? colorOf(row.foreground)
                                                           : QColor::fromRgb(Colors::Black);
        setColors(widget, row.kind == ControlKind::Line ? QColor() : colorOf(row.foreground),
                  background);
        if (row.tooltip)
            widget->setToolTip(utf8(row.tooltip));
        if (row.flags & ControlFlag::Hidden)
            widget->hide();
    }
}

// Only direct children are searched, and a row whose control is missing is skipped without error;
// colours, pictures and visibility are left as built.
void placeControls(QWidget* parent, std::span<const ControlSpec> specs, int zoomPercent) {
    for (const ControlSpec& row : specs) {
        if (auto* widget = parent->findChild<QWidget*>(utf8(row.name), Qt::FindDirectChildrenOnly))
            placeControl(widget, row, zoomPercent);
    }
}

namespace {

// The height of 0x7fff lets boundingRect report the full wrapped height; the text fits when it
// stays inside the label's width and height less frame and margin on both sides.
bool textFits(const QLabel* label, const QFont& font) {
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const int inner = 2 * (label->frameWidth() + label->margin());
    const QRect room(0, 0, label->width() - inner, 0x7fff);
    const QRect needed = QFontMetrics(font).boundingRect(room, flags, label->text());
    return needed.width() <= room.width() && needed.height() <= label->height() - inner;
}

} // namespace

// Each label shrinks in steps of a zoomed quarter point down to 90 % of its current size: a 12 pt
// font stops at 10.8 pt at the lowest. If it still overflows there, the smallest size reached is
// kept. Empty and rich-text labels are left alone.
void fitTextsAtZoom(QWidget* window, int zoomPercent) {
    if (zoomPercent == Zoom::Normal)
        return;
    const double step = zoomedPoints(0.25, zoomPercent);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->textFormat() != Qt::PlainText)
            continue;
        QFont font = label->font();
        const double smallest = font.pointSizeF() * 0.9;
        if (font.pointSizeF() <= 0 || textFits(label, font))
            continue;
        while (font.pointSizeF() - step >= smallest && !textFits(label, font))
            font.setPointSizeF(font.pointSizeF() - step);
        label->setFont(font);
    }
}

// Text that looks like markup is escaped and wrapped as a paragraph, so "<b>Oma</b>" shows its
// tags literally; other text is returned unchanged.
QString plainToolTip(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}
