#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// Where the game's data tree lies, and the user folder beside it.
//
// The tree (the working directory of a build-folder run, share/superklappix installed) is the
// game's own: the generator may rewrite it at any build. What a family makes lives in the user
// folder ($XDG_DATA_HOME/superklappix): its own picture groups (Private.dat, PRI/) and picture
// sets (DLO/) are looked up there first, then in the tree, however the game is run. The settings
// and name lists stay in the tree while it is writable; an installed or read-only tree sends
// them to the user folder as well, which is then looked at first for every file.
struct DataFolders {
    QString tree;              // the data tree, ending with '/'
    QString user;              // the user folder, ending with '/'; empty when none is known
    bool treeReadOnly = false; // every write goes to the user folder, every lookup starts there
};

// The tree installed beside the program: <programFolder>/../share/superklappix.
QString installedTreeBeside(const QString& programFolder);

// The folders for a start: the installed tree beside the program when there is one, otherwise
// the working directory. The tree counts as read-only when it is installed or not writable.
DataFolders locateDataFolders(const QString& programFolder, const QString& workingDir,
                              const QString& userFolder);

// The folders every lookup and every write of this process goes by (findInDataFolders,
// RecordWriter::commit). Set once at start; no user folder until then.
void useDataFolders(const DataFolders& folders);
const DataFolders& dataFolders();

// Whether a path relative to the tree names a family's own pictures: "Private.dat" or something
// below "PRI/" or "DLO/", in any letter case.
bool isOwnPicturesPath(const QString& relative);

// The user folder's copy of a path inside the tree (the tree prefix exchanged) when the user
// folder takes that path: own pictures always, everything else when the tree is read-only. The
// path itself otherwise.
QString userCopyOf(const QString& path);

// The one lookup of a data file or folder: the user copy (userCopyOf) when it exists, otherwise
// the path itself; either spelt as on disk (resolvePath).
QString findInDataFolders(const QString& path);

// The folders on disk that a tree folder (relative to the tree, e.g. "DLO/") stands for, each
// ending with '/': the user folder's copy first when it takes that folder, then the tree's;
// only those that exist.
QStringList dataFolderCopies(const QString& relativeFolder);

// The entries of a tree folder in all its copies (dataFolderCopies), as full paths: the user
// folder's first, then the tree's whose name the user folder has in no letter case, each group
// in name order without regard to case. nameFilters as for QDir ("*.kxd").
QStringList dataFolderEntries(const QString& relativeFolder, const QStringList& nameFilters = {},
                              QDir::Filters filters = QDir::AllEntries);
