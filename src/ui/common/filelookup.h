#pragma once

#include <QString>

// Case-insensitive lookup of a file the windows load (pictures, pointers).
// TODO(files): forward to platform/pathresolver.h resolvePath once that branch is merged.
QString lookupFile(const QString& path);
