/*
 * Draws one card place of the board and turns its input into signals carrying the place index. The
 * constructor names the place "Karte_<index>", stretches its picture with a border, keeps it out
 * of click focus and forwards PictureBox clicks as placeClicked. Key presses become placeActivated
 * or moveRequested. Focus changes switch the keyboard frame, which paintEvent draws over the
 * picture at the zoom that setZoom stored.
 */
#include "cardplace.h"

#include "widgets/style.h"
#include "widgets/units.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

CardPlace::CardPlace(int index, QWidget* parent) : PictureBox(parent), m_index(index) {
    setObjectName(QStringLiteral("Karte_%1").arg(index));
    setStretch(true);
    setBorder(true);
    // Only the board's current place is in the Tab chain (the board moves it); a click never
    // takes the focus.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleRole(this, QAccessible::Button);
    connect(this, &PictureBox::clicked, this, [this] { emit placeClicked(m_index); });
}

void CardPlace::setShownCode(CardCode code) {
    // Screen readers are told only about a real change, so setting the same code again stays
    // silent.
    if (code == m_shownCode)
        return;
    m_shownCode = code;
    accessibleNameChanged(this);
}

QString CardPlace::spokenName() const {
    return m_speaker ? m_speaker(*this) : objectName();
}

void CardPlace::setKeyFrame(bool shown) {
    if (m_keyFrame == shown)
        return;
    m_keyFrame = shown;
    markKeyFrame(this, shown);
    update();
}

void CardPlace::keyPressEvent(QKeyEvent* event) {
    // Any modifier other than the keypad one, such as Ctrl or Shift, hands the key to PictureBox,
    // so a combination like Ctrl+Left is never taken as a board move.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        PictureBox::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setKeyFrame(true);
        // A held Space or Enter repeats its key events; only the first press activates the place,
        // while the frame is still shown on every repeat.
        if (!event->isAutoRepeat())
            emit placeActivated(m_index);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        setKeyFrame(true);
        emit moveRequested(m_index, event->key());
        return;
    default:
        PictureBox::keyPressEvent(event);
    }
}

void CardPlace::focusInEvent(QFocusEvent* event) {
    // The frame appears only when Tab or Backtab brought the focus; focus from a click or from
    // code clears it.
    setKeyFrame(event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason);
    PictureBox::focusInEvent(event);
}

void CardPlace::focusOutEvent(QFocusEvent* event) {
    setKeyFrame(false);
    PictureBox::focusOutEvent(event);
}

void CardPlace::setZoom(int percent) {
    m_zoomPercent = percent;
    setBorderWidth(zoomedLine(1, percent));
    update();
}

void CardPlace::paintEvent(QPaintEvent* event) {
    PictureBox::paintEvent(event);
    if (!m_keyFrame)
        return;
    // Thick and in the accent colour, with a white edge inside so it stands out on any back: a
    // child sees across the room where the keyboard is.
    QPainter painter(this);
    // The frame is drawn only while m_keyFrame is set; its line widths scale with the zoom stored
    // by setZoom.
    const int thickness = lu(120, m_zoomPercent);
    QPen pen(QColor::fromRgb(Colors::Accent), thickness);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle's edge, so moving the edge in by half the thickness
    // keeps the whole stroke inside the widget; the extra -1 on right and bottom accounts for the
    // rectangle's last pixel.
    const int inset = thickness / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    QPen edge(QColor::fromRgb(Colors::White), lu(30, m_zoomPercent));
    edge.setJoinStyle(Qt::MiterJoin);
    painter.setPen(edge);
    // The white edge starts past the full accent stroke plus a small gap, so the two lines never
    // overlap.
    const int inner = thickness + lu(15, m_zoomPercent);
    painter.drawRect(rect().adjusted(inner, inner, -inner - 1, -inner - 1));
}
