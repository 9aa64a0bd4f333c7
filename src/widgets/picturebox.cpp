#include "picturebox.h"

#include "accessibility.h"
#include "filelookup.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    installAccessibleControls();
}

bool PictureBox::loadPicture(const QString& path) {
    if (path.isEmpty()) {
        clearPicture();
        return true;
    }
    const QString file = lookupFile(path);
    QPixmap picture;
    bool scaled = false;
    if (!decode(file, picture, scaled))
        return false;
    setPicture(picture, file);
    m_scaled = scaled;
    return true;
}

bool PictureBox::decode(const QString& file, QPixmap& picture, bool& scaled) const {
    scaled = loadScaled(file, picture);
    return scaled || picture.load(file);
}

bool PictureBox::loadScaled(const QString& file, QPixmap& picture) const {
    // A camera photo among the card pictures is 100 MB decoded, once per place showing it:
    // a stretched box only ever shows its own size, so such a picture is decoded at that size.
    // Before its size is set a box has Qt's default size, not its own: decoded whole then.
    if (!testAttribute(Qt::WA_Resized))
        return false;
    QImageReader reader(file);
    if (!tooLarge(reader.size()))
        return false;
    reader.setScaledSize(size() * devicePixelRatioF());
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    picture = QPixmap::fromImage(image);
    return true;
}

void PictureBox::setPicture(const QPixmap& picture, const QString& file) {
    m_picture = picture;
    m_scaled = false;
    m_file = file;
    pictureChanged();
    update();
}

void PictureBox::clearPicture() {
    m_picture = QPixmap();
    m_scaled = false;
    m_file.clear();
    update();
}

void PictureBox::setStretch(bool stretch) {
    m_stretch = stretch;
    if (m_scaled)
        decodeAgain(); // at its own size the picture is shown whole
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

void PictureBox::setBorderWidth(int pixels) {
    if (m_borderWidth == pixels)
        return;
    m_borderWidth = pixels;
    update();
}

void PictureBox::decodeAgain() {
    QPixmap picture;
    bool scaled = false;
    if (!decode(m_file, picture, scaled))
        return;
    m_picture = picture;
    m_scaled = scaled;
    update();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A picture decoded for the old size, or far larger than the box, is decoded for this one.
    if (!m_file.isEmpty() && (m_scaled || tooLarge(m_picture.size())))
        decodeAgain();
}

bool PictureBox::tooLarge(const QSize& picture) const {
    const QSize box = size() * devicePixelRatioF();
    return m_stretch && !box.isEmpty() && picture.isValid() &&
           (picture.width() > 2 * box.width() || picture.height() > 2 * box.height());
}

QSize PictureBox::sizeHint() const {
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
            qDrawShadePanel(&painter, rect(), palette(), true, 2 * m_borderWidth);
        } else {
            painter.setPen(QPen(QColor(0, 0, 0), m_borderWidth));
            const int half = m_borderWidth / 2;
            painter.drawRect(rect().adjusted(half, half, -half - 1, -half - 1));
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
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
