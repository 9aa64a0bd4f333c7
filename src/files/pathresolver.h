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
// A path inside the data tree is looked up in the user folder first when one is laid over the
// tree (files/datafolders.h): a file there wins over the tree's file of the same name.
QString resolvePath(const QString& path);

// The same on disk alone, without the user folder.
QString resolveOnDisk(const QString& path);
