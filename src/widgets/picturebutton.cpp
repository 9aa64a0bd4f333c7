/*
 * Swaps the pressed and normal pictures (both under graphicsDir) and the grabbing and open hand
 * cursors as the left mouse button goes down and up, then passes each mouse event on to
 * PictureBox. The keyboard reaches the same signals through trigger(). m_keyFocus changes only in
 * setKeyFocus() and decides whether paintEvent() draws a dotted frame over the picture.
 */
#include "picturebutton.h"

#include "accessibility.h"
#include "cursors.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(const DialogContext& context, const QString& pressedFile,
                             const QString& normalFile, QWidget* parent, Loading loading)
    : PictureBox(parent), m_context(context), m_pressedFile(pressedFile), m_normalFile(normalFile) {
    // With Loading::WhenPlaced the box stays empty here, and whoever builds it loads the normal
    // picture later.
    if (loading == Loading::Now)
        loadPicture(m_context.folders.graphicsDir + m_normalFile);
    setCursor(openHandCursor(m_context.folders));
}

void PictureButton::setNormalFile(const QString& normalFile) {
    m_normalFile = normalFile;
    loadPicture(m_context.folders.graphicsDir + m_normalFile);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        loadPicture(m_context.folders.graphicsDir + m_pressedFile);
        setCursor(grabHandCursor(m_context.folders));
    }
    PictureBox::mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The normal picture goes back before the base class handles the release, so anything that
        // release sets off already sees it.
        loadPicture(m_context.folders.graphicsDir + m_normalFile);
        setCursor(openHandCursor(m_context.folders));
    }
    PictureBox::mouseReleaseEvent(event);
}

void PictureButton::trigger() {
    emit pressed();
    emit clicked();
}

bool PictureButton::event(QEvent* event) {
    const bool handled = PictureBox::event(event);
    // Any key the focus stays here for (Tab in a window with this one button) shows the frame.
    if (event->type() == QEvent::KeyPress && hasFocus())
        setKeyFocus(true);
    return handled;
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setKeyFocus(true); // the keyboard is in use: show where it acts
        // A held key sends repeated presses; only the first one triggers, so an action runs once
        // per keypress.
        if (!event->isAutoRepeat())
            trigger();
        event->accept();
        return;
    default:
        PictureBox::keyPressEvent(event);
    }
}

void PictureButton::setKeyFocus(bool keyFocus) {
    // Returning when nothing changes spares markKeyFrame() and a repaint on every key press that
    // event() reports.
    if (m_keyFocus == keyFocus)
        return;
    m_keyFocus = keyFocus;
    markKeyFrame(this, keyFocus);
    update();
}

void PictureButton::focusInEvent(QFocusEvent* event) {
    // Only Tab and Backtab show the frame; focus that comes from a mouse click or from code clears
    // it.
    setKeyFocus(event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason);
    update();
    PictureBox::focusInEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent* event) {
    setKeyFocus(false);
    update();
    PictureBox::focusOutEvent(event);
}

void PictureButton::paintEvent(QPaintEvent* event) {
    PictureBox::paintEvent(event);
    if (m_keyFocus)
        drawDottedKeyFrame(this, m_context.zoom.percent);
}
