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

// The version of a picture file at twice its size beside it, under Qt's name for it
// (K0001.jpg, K0001@2x.jpg; Hand5.ico, Hand5@2x.ico), spelt as on disk; empty when there is none
// or it is older than the file: beside a picture someone changed it shows what was there before.
QString largerVersion(const QString& file);
