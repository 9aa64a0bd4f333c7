#pragma once

#include <QString>

// Where the program finds and keeps its files; every folder value ends with '/'.
struct Folders {
    QString startDir;
    QString userDataDir; // a family's own pictures; the settings too when the tree is read-only
    QString programDir;
    QString dataDir;
    QString soundDir;
    QString graphicsDir;
};
