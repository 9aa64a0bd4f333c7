#include "picturebutton.h"

#include "cursors.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(const GameState& state, const QString& pressedFile,
                             const QString& normalFile, QWidget* parent)
    : PictureBox(parent), m_state(state), m_pressedFile(pressedFile), m_normalFile(normalFile) {
    loadPicture(m_state.graphicsDir + m_normalFile);
    setCursor(openHandCursor(m_state));
}

void PictureButton::setNormalFile(const QString& normalFile) {
    m_normalFile = normalFile;
    loadPicture(m_state.graphicsDir + m_normalFile);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        loadPicture(m_state.graphicsDir + m_pressedFile);
        setCursor(grabHandCursor(m_state));
    }
    PictureBox::mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        loadPicture(m_state.graphicsDir + m_normalFile);
        setCursor(openHandCursor(m_state));
    }
    PictureBox::mouseReleaseEvent(event);
}

void PictureButton::trigger() {
    emit pressed();
    emit clicked();
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            trigger();
        event->accept();
        return;
    default:
        PictureBox::keyPressEvent(event);
    }
}

void PictureButton::focusInEvent(QFocusEvent* event) {
    m_keyFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
    PictureBox::focusInEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent* event) {
    m_keyFocus = false;
    update();
    PictureBox::focusOutEvent(event);
}

void PictureButton::paintEvent(QPaintEvent* event) {
    PictureBox::paintEvent(event);
    if (!m_keyFocus)
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}
