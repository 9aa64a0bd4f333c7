#pragma once

#include <QString>
#include <QStringList>

// Where the game's data tree lies, and whether a user folder is laid over it.
//
// Run from the build folder, the tree (the working directory) is the game's own and writable.
// Installed, the tree under share/ is read-only: everything the game writes goes to the user's
// folder (same relative paths), and every file is looked up there first, then in the tree. So
// a family's Private.dat, PRI/ groups and DLO/ sets sit in the user folder and a user file
// replaces the installed one of the same name.
struct DataFolders {
    QString tree; // the data tree, ending with '/'
    QString user; // the user folder laid over it, ending with '/'; empty when the tree is writable
};

// The tree installed beside the program: <programFolder>/../share/superklappix.
QString installedTreeBeside(const QString& programFolder);

// The folders for a start: the installed tree beside the program when there is one, otherwise
// the working directory. The user folder is used when the tree is installed or not writable.
DataFolders locateDataFolders(const QString& programFolder, const QString& workingDir,
                              const QString& userFolder);

// The folders every lookup and every write of this process goes by (resolvePath,
// RecordWriter::commit). Set once at start; no user folder until then.
void useDataFolders(const DataFolders& folders);
const DataFolders& dataFolders();

// The user folder's copy of a path inside the tree (the tree prefix exchanged); the path itself
// when no user folder is in force or the path lies outside the tree.
QString userCopyOf(const QString& path);

// The entries of a tree folder (relative to the tree, e.g. "DLO/") in both folders: user entries
// first, then the tree's ones whose name the user folder has in no letter case, each group in
// name order. nameFilters as for QDir ("*.kxd").
QStringList dataFolderEntries(const QString& relativeFolder, const QStringList& nameFilters = {});
