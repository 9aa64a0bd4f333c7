#pragma once

#include "engine/folders.h"

#include <QCursor>
#include <QString>

// The largest pointer an icon file may hold.
constexpr int MaxPointerSize = 256;

// A pointer from an icon file (looked up without regard to case); the fallback when the file is
// missing, unreadable or larger than MaxPointerSize. The hot spot is the picture's centre. On a
// screen with scaling, from the icon's larger version beside it when there is one.
QCursor cursorFromIco(const QString& path, const QCursor& fallback = Qt::ArrowCursor);

// The picture buttons' hands from graphicsDir: "X_Greifhand_re2.ico" (open, hover and after the
// release) and "X_Greifhand_re3.ico" (grabbing, while pressed).
QCursor openHandCursor(const Folders& folders);
QCursor grabHandCursor(const Folders& folders);

// The hourglass over the whole program and back to the normal pointer. Not nested: any number
// of showBusyPointer() calls are undone by one showNormalPointer().
void showBusyPointer();
void showNormalPointer();
bool busyPointerShown();
