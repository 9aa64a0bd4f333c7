#pragma once

#include "files/datafolders.h"

#include <QString>

// Every picture and pointer file the windows load is looked up without regard to case.
inline QString lookupFile(const QString& path) {
    return path.isEmpty() ? path : findInDataFolders(path);
}
