#include "cursors.h"

#include "filelookup.h"
#include "files/pathresolver.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>

namespace {

// An icon entry says at most 256 x 256; anything larger is no pointer (a PNG inside can claim
// any size) and would be decoded on every press of every picture button. Null then.
QImage readPointer(const QString& file) {
    auto tooLarge = [](const QSize& size) {
        return size.width() > MaxPointerSize || size.height() > MaxPointerSize;
    };
    QImageReader reader(file);
    if (tooLarge(reader.size()))
        return {};
    const QImage image = reader.read(); // the header of an entry may understate its picture
    return tooLarge(image.size()) ? QImage() : image;
}

} // namespace

QCursor cursorFromIco(const QString& path, const QCursor& fallback) {
    if (path.isEmpty())
        return fallback;
    const QString file = lookupFile(path);
    const QImage image = readPointer(file);
    if (image.isNull())
        return fallback;
    // On a screen with scaling the pointer is drawn larger: from the larger icon beside the
    // file, at the same size in layout pixels.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->devicePixelRatio() > 1) {
        const QString largerFile = largerVersion(file);
        QImage larger = largerFile.isEmpty() ? QImage() : readPointer(largerFile);
        if (larger.width() > image.width() && larger.height() > image.height()) {
            larger.setDevicePixelRatio(qreal(larger.width()) / image.width());
            return QCursor(QPixmap::fromImage(larger));
        }
    }
    return QCursor(QPixmap::fromImage(image));
}

namespace {

// The hands are made for every picture button and at every press: each file is read once.
QCursor handCursor(const QString& path, const QCursor& fallback) {
    const QString key = QStringLiteral("klappix-pointer:") + path;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return QCursor(pixmap);
    const QCursor cursor = cursorFromIco(path, fallback);
    if (cursor.shape() == Qt::BitmapCursor)
        QPixmapCache::insert(key, cursor.pixmap());
    return cursor;
}

} // namespace

QCursor openHandCursor(const Folders& folders) {
    return handCursor(folders.graphicsDir + QStringLiteral("X_Greifhand_re2.ico"),
                      Qt::OpenHandCursor);
}

QCursor grabHandCursor(const Folders& folders) {
    return handCursor(folders.graphicsDir + QStringLiteral("X_Greifhand_re3.ico"),
                      Qt::ClosedHandCursor);
}

void showBusyPointer() {
    if (!QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void showNormalPointer() {
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

bool busyPointerShown() {
    return QGuiApplication::overrideCursor() != nullptr;
}
