#include "picturebox.h"

#include "accessibility.h"
#include "filelookup.h"
#include "files/pathresolver.h"
#include "picturereadahead.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <qdrawutil.h>

#include <utility>

namespace {

bool fits(const QSize& picture, const QSize& drawn) {
    return picture.width() >= drawn.width() && picture.height() >= drawn.height();
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    installAccessibleControls();
}

bool PictureBox::loadPicture(const QString& path) {
    m_putOff.clear();
    if (path.isEmpty()) {
        clearPicture();
        return true;
    }
    const QString file = lookupFile(path);
    Decoded decoded;
    if (!decode(file, decoded))
        return false;
    m_file = file;
    take(decoded);
    pictureChanged();
    update();
    return true;
}

void PictureBox::loadPictureWhenDrawn(const QString& path) {
    clearPicture();
    m_putOff = path;
}

void PictureBox::decodePutOff() const {
    if (m_putOff.isEmpty())
        return;
    // The decoded picture is a cache of the path given: asking for it changes nothing else.
    auto* self = const_cast<PictureBox*>(this);
    const QString file = lookupFile(std::exchange(self->m_putOff, QString()));
    Decoded decoded;
    if (!decode(file, decoded))
        return;
    self->m_file = file;
    self->take(decoded);
    self->pictureChanged();
}

QString PictureBox::pictureFile() const {
    decodePutOff();
    return m_file;
}

QString PictureBox::sourceFile() const {
    decodePutOff();
    return m_source;
}

const QPixmap& PictureBox::picture() const {
    decodePutOff();
    return m_picture;
}

bool PictureBox::decode(const QString& file, Decoded& decoded) const {
    // The file's size from its header, where it decides anything: a stretched box with its size
    // (a camera photo is decoded at that size), one not stretched on a screen with scaling.
    QSize own;
    if (m_stretch ? testAttribute(Qt::WA_Resized) : devicePixelRatioF() > 1)
        own = QImageReader(file).size();
    const QSize drawn = drawnSize(own);
    if (own.isValid() && !drawn.isEmpty() && !fits(own, drawn)) {
        // Only the larger file is decoded: the smaller one would be decoded and cached for
        // nothing.
        const QString larger = largerVersion(file);
        Decoded large;
        if (!larger.isEmpty() && decodeFile(larger, large) && large.picture.width() > own.width() &&
            large.picture.height() > own.height()) {
            // Shown at its own size, the larger picture takes the place of the file's.
            if (!large.scaled)
                large.picture.setDevicePixelRatio(qreal(large.picture.width()) / own.width());
            large.source = larger;
            decoded = large;
            return true;
        }
        decoded.noLarger = true;
    }
    decoded.source = file;
    return decodeFile(file, decoded, own);
}

bool PictureBox::decodeFile(const QString& file, Decoded& decoded, QSize size) const {
    if (!size.isValid() && m_stretch && testAttribute(Qt::WA_Resized))
        size = QImageReader(file).size();
    decoded.scaled = loadScaled(file, size, decoded.picture);
    if (decoded.scaled)
        return true;
    if (QImage ahead = PictureReadAhead::take(this, file); !ahead.isNull()) {
        decoded.picture = QPixmap::fromImage(std::move(ahead)); // its pixels, not a copy
        return true;
    }
    return decoded.picture.load(file);
}

void PictureBox::take(const Decoded& decoded) {
    m_picture = decoded.picture;
    m_source = decoded.source;
    m_scaled = decoded.scaled;
    m_noLarger = decoded.noLarger;
}

QSize PictureBox::drawnSize(const QSize& ownSize) const {
    // Before its size is set a box has Qt's default size, not its own: nothing is drawn yet.
    if (m_stretch && !testAttribute(Qt::WA_Resized))
        return {};
    const QSizeF shown = QSizeF(m_stretch ? size() : ownSize) * devicePixelRatioF();
    return QSize(qCeil(shown.width()), qCeil(shown.height()));
}

bool PictureBox::otherSource() const {
    if (m_picture.isNull())
        return false;
    const QSize own = m_picture.deviceIndependentSize().toSize();
    const QSize drawn = drawnSize(own);
    if (drawn.isEmpty())
        return false;
    // A larger version (decoded here or handed over) has the file's size in layout pixels.
    if (m_picture.devicePixelRatio() > 1)
        return fits(own, drawn); // the file itself is large enough again
    return !m_noLarger && !fits(m_picture.size(), drawn);
}

bool PictureBox::loadScaled(const QString& file, const QSize& fileSize, QPixmap& picture) const {
    // A camera photo among the card pictures is 100 MB decoded, once per place showing it:
    // a stretched box only ever shows its own size, so such a picture is decoded at that size.
    // Before its size is set a box has Qt's default size, not its own: decoded whole then.
    if (!testAttribute(Qt::WA_Resized) || !tooLarge(fileSize))
        return false;
    QImageReader reader(file);
    reader.setScaledSize(size() * devicePixelRatioF());
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    picture = QPixmap::fromImage(image);
    return true;
}

void PictureBox::setPicture(const QPixmap& picture, const QString& file) {
    m_putOff.clear();
    m_picture = picture;
    m_scaled = false;
    m_noLarger = false;
    m_file = file;
    m_source = file;
    // A picture handed over for a smaller box, or one from before the zoom, is decoded anew.
    if (!file.isEmpty() && otherSource())
        decodeAgain();
    pictureChanged();
    update();
}

void PictureBox::clearPicture() {
    m_putOff.clear();
    m_picture = QPixmap();
    m_scaled = false;
    m_noLarger = false;
    m_file.clear();
    m_source.clear();
    update();
}

void PictureBox::setStretch(bool stretch) {
    // The same again changes nothing: a picture put off stays so until drawn.
    if (stretch == m_stretch)
        return;
    decodePutOff(); // at its own size, the box takes the picture's
    m_stretch = stretch;
    // At its own size the picture is shown whole, and drawn at another size.
    if (!m_file.isEmpty() && (m_scaled || otherSource()))
        decodeAgain();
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
    Decoded decoded;
    if (!decode(m_file, decoded))
        return;
    take(decoded);
    update();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A picture decoded for the old size, far larger than the box, or smaller than it is drawn
    // now (zoomed in) is decoded for this one.
    if (!m_file.isEmpty() && (m_scaled || tooLarge(m_picture.size()) || otherSource()))
        decodeAgain();
}

bool PictureBox::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // On a screen of another pixel ratio the picture is drawn at another size.
    if (event->type() == QEvent::ScreenChangeInternal && !m_file.isEmpty() &&
        (m_scaled || otherSource()))
        decodeAgain();
    return handled;
}

bool PictureBox::tooLarge(const QSize& picture) const {
    const QSize box = size() * devicePixelRatioF();
    return m_stretch && !box.isEmpty() && picture.isValid() &&
           (picture.width() > 2 * box.width() || picture.height() > 2 * box.height());
}

QSize PictureBox::sizeHint() const {
    decodePutOff();
    return m_picture.isNull() ? QSize(16, 16) : m_picture.deviceIndependentSize().toSize();
}

void PictureBox::pictureChanged() {
    if (!m_stretch && !m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize());
}

void PictureBox::paintEvent(QPaintEvent*) {
    decodePutOff();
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
