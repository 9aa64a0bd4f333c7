/*
 * Shows a picture that switches to the pressed image while the left button is held and back to the
 * normal image on release, with the cursor moving between an open and a grabbing hand to match.
 * Each load joins the file name to the state's graphicsDir, so setNormalFile takes effect at once,
 * even mid-press.
 */
#include "picturebutton.h"

#include "cursors.h"

#include <QMouseEvent>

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
