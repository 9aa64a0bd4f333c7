#pragma once

#include <QString>

// The data tree was named on a case-insensitive file system ("X_GreifHand_re2.ico" and
// "X_Greifhand_re2.ico" mean one file), so every file or folder name the game forms goes
// through here before it is opened.
//
// Returns the path as spelt on disk: the longest leading part that exists is kept as it is and
// every component below it is matched without regard to letter case. When the exact path exists
// it is returned at once. When some component matches nothing, the input comes back unchanged.
//
// Only the disk is asked: which of the user folder and the data tree a file is taken from is
// decided above this (files/datafolders.h, findInDataFolders).
QString resolvePath(const QString& path);
