#include "cursors.h"

#include "filelookup.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

QCursor cursorFromIco(const QString& path, const QCursor& fallback) {
    if (path.isEmpty())
        return fallback;
    // An icon entry says at most 256 x 256; anything larger is no pointer (a PNG inside can
    // claim any size) and would be decoded on every press of every picture button.
    auto tooLarge = [](const QSize& size) {
        return size.width() > MaxPointerSize || size.height() > MaxPointerSize;
    };
    QImageReader reader(lookupFile(path));
    if (tooLarge(reader.size()))
        return fallback;
    const QImage image = reader.read(); // the header of an entry may understate its picture
    if (image.isNull() || tooLarge(image.size()))
        return fallback;
    return QCursor(QPixmap::fromImage(image));
}

QCursor openHandCursor(const GameState& state) {
    return cursorFromIco(state.graphicsDir + QStringLiteral("X_Greifhand_re2.ico"),
                         Qt::OpenHandCursor);
}

QCursor grabHandCursor(const GameState& state) {
    return cursorFromIco(state.graphicsDir + QStringLiteral("X_Greifhand_re3.ico"),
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
