/*
 * Builds game cursors from icon files, falling back to a Qt built-in shape when the path is empty
 * or the picture does not load. The busy pointer is one override cursor: showBusyPointer pushes at
 * most one, and showNormalPointer pops every override.
 */
#include "cursors.h"

#include "filelookup.h"

#include <QGuiApplication>
#include <QPixmap>

QCursor cursorFromIco(const QString& path, const QCursor& fallback) {
    QPixmap pixmap;
    // lookupFile finds the file whatever its letter case before it is loaded.
    if (path.isEmpty() || !pixmap.load(lookupFile(path)))
        return fallback;
    return QCursor(pixmap);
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
