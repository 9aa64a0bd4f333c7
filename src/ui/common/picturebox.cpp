/*
 * Shows one picture, either at its own size or stretched to the widget, with an optional plain or
 * shaded border, and reports left-button presses and clicks. loadPicture finds the file
 * case-insensitively and hands the pixmap to setPicture. pictureChanged then resizes the widget to
 * the picture unless stretching is on. clicked is sent only when a left press is followed by a
 * left release inside the widget.
 */
#include "picturebox.h"

#include "filelookup.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // Not opaque, so the parent shows through where there is no picture or where the picture is
    // transparent.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

bool PictureBox::loadPicture(const QString& path) {
    if (path.isEmpty()) {
        // An empty path clears the picture and still reports success, whereas a failed load keeps
        // the old picture and returns false.
        clearPicture();
        return true;
    }
    const QString file = lookupFile(path);
    QPixmap picture;
    if (!picture.load(file))
        return false;
    setPicture(picture, file);
    return true;
}

void PictureBox::setPicture(const QPixmap& picture, const QString& file) {
    m_picture = picture;
    m_file = file;
    pictureChanged();
    update();
}

void PictureBox::clearPicture() {
    // Clearing does not resize, so the widget keeps its last size.
    m_picture = QPixmap();
    m_file.clear();
    update();
}

void PictureBox::setStretch(bool stretch) {
    m_stretch = stretch;
    pictureChanged();
    update();
}

void PictureBox::setBorder(bool border) {
    if (m_border == border)
        return;
    m_border = border;
    update();
}

void PictureBox::setThreeD(bool threeD) {
    if (m_threeD == threeD)
        return;
    m_threeD = threeD;
    update();
}

QSize PictureBox::sizeHint() const {
    // deviceIndependentSize divides by the pixmap's device pixel ratio, so a 64x64 image at ratio
    // 2 hints 32x32; without a picture the hint is 16x16.
    return m_picture.isNull() ? QSize(16, 16) : m_picture.deviceIndependentSize().toSize();
}

void PictureBox::pictureChanged() {
    if (!m_stretch && !m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize());
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_picture.isNull()) {
        if (m_stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(rect(), m_picture);
        } else {
            painter.drawPixmap(0, 0, m_picture);
        }
    }
    if (m_border) {
        if (m_threeD) {
            qDrawShadePanel(&painter, rect(), palette(), true, 2);
        } else {
            painter.setPen(QColor(0, 0, 0));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    emit pressed();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    // A release outside the widget clears the press but sends no click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
