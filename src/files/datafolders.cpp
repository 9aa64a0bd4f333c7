/*
 * Keeps the process-wide DataFolders in g_folders and answers every data-path question from it:
 * where a tree path's user-folder copy lies, which copy a lookup finds, and which folders and
 * entries a tree folder stands for. locateDataFolders only computes the folders, which take effect
 * once passed to useDataFolders. Until then the user folder is empty and userCopyOf returns each
 * path unchanged. Lookups go through resolvePath, so results are spelt as on disk.
 */
#include "files/datafolders.h"

#include "files/pathresolver.h"

#include <QFileInfo>

namespace {

DataFolders g_folders;

QString withSlash(const QString& folder) {
    // An empty folder stays empty rather than becoming "/".
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

bool holdsTree(const QString& folder) {
    // A folder counts as a data tree when it holds a KXX folder.
    return QFileInfo(resolvePath(withSlash(folder) + QStringLiteral("KXX"))).isDir();
}

// Most lookups miss the user folder, and a family may have none yet: no walk through a folder
// that is not there.
bool userFolderThere() {
    return !g_folders.user.isEmpty() && QFileInfo(g_folders.user).isDir();
}

} // namespace

QString installedTreeBeside(const QString& programFolder) {
    // Without this check an empty program folder would give "/../share/superklappix".
    if (programFolder.isEmpty())
        return {};
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/superklappix"));
}

DataFolders locateDataFolders(const QString& programFolder, const QString& workingDir,
                              const QString& userFolder) {
    DataFolders folders;
    const QString installed = installedTreeBeside(programFolder);
    // Root may write anywhere, so an installed tree counts as read-only whatever its modes say.
    const bool isInstalled = !installed.isEmpty() && holdsTree(installed);
    folders.tree = withSlash(isInstalled ? installed : workingDir);
    // Writability is tested on the KXX folder of the tree that was chosen.
    folders.treeReadOnly =
        isInstalled || !QFileInfo(resolvePath(folders.tree + QStringLiteral("KXX"))).isWritable();
    if (!userFolder.isEmpty())
        folders.user = withSlash(QDir::cleanPath(userFolder));
    return folders;
}

void useDataFolders(const DataFolders& folders) {
    g_folders = folders;
}

const DataFolders& dataFolders() {
    return g_folders;
}

bool isOwnPicturesPath(const QString& relative) {
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // SkipEmptyParts drops the parts made by a leading slash or doubled slashes. Any ".." step
    // refuses the path.
    if (parts.isEmpty() || parts.contains(QStringLiteral("..")))
        return false;
    const QString& first = parts.first();
    // Private.dat counts only at the top of the tree, not inside a folder.
    if (parts.size() == 1 && first.compare(QLatin1String("Private.dat"), Qt::CaseInsensitive) == 0)
        return true;
    return first.compare(QLatin1String("PRI"), Qt::CaseInsensitive) == 0 ||
           first.compare(QLatin1String("DLO"), Qt::CaseInsensitive) == 0;
}

QString userCopyOf(const QString& path) {
    // A path outside the tree, or a missing folder, leaves the path unchanged.
    if (g_folders.user.isEmpty() || g_folders.tree.isEmpty() || !path.startsWith(g_folders.tree))
        return path;
    const QString relative = path.mid(g_folders.tree.size());
    // A writable tree keeps everything but own pictures. With tree "/g/" and user "/u/",
    // "/g/PRI/a.jpg" becomes "/u/PRI/a.jpg".
    if (!g_folders.treeReadOnly && !isOwnPicturesPath(relative))
        return path;
    return g_folders.user + relative;
}

QString findInDataFolders(const QString& path) {
    const QString userCopy = userCopyOf(path);
    // The user copy is tried only when it differs from the path and the user folder exists.
    // Otherwise the tree's path is resolved.
    if (userCopy != path && userFolderThere()) {
        const QString found = resolvePath(userCopy);
        if (QFileInfo::exists(found))
            return found;
    }
    return resolvePath(path);
}

QStringList dataFolderCopies(const QString& relativeFolder) {
    if (g_folders.tree.isEmpty())
        return {};
    QStringList copies;
    const auto add = [&copies](const QString& folder) {
        const QString found = resolvePath(folder);
        if (!QFileInfo(found).isDir())
            return;
        // After cleanPath, a user copy and a tree folder that resolve to the same place are listed
        // once.
        const QString copy = withSlash(QDir::cleanPath(found));
        if (!copies.contains(copy))
            copies.append(copy);
    };
    const QString treeFolder = g_folders.tree + relativeFolder;
    const QString userCopy = userCopyOf(treeFolder);
    if (userCopy != treeFolder && userFolderThere())
        add(userCopy);
    add(treeFolder);
    return copies;
}

QStringList dataFolderEntries(const QString& relativeFolder, const QStringList& nameFilters,
                              QDir::Filters filters) {
    QStringList names;
    QStringList entries;
    for (const QString& folder : dataFolderCopies(relativeFolder)) {
        const QStringList here = QDir(folder).entryList(nameFilters, filters | QDir::NoDotAndDotDot,
                                                        QDir::Name | QDir::IgnoreCase);
        // A name the user folder has hides the tree's entry of that name.
        const qsizetype earlier = names.size();
        for (const QString& name : here) {
            bool hidden = false;
            // Only names from earlier folders can hide an entry, so two names in one folder that
            // differ only in case are both kept.
            for (qsizetype i = 0; i < earlier && !hidden; ++i)
                hidden = names.at(i).compare(name, Qt::CaseInsensitive) == 0;
            if (!hidden) {
                names.append(name);
                entries.append(folder + name);
            }
        }
    }
    return entries;
}
