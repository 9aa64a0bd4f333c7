#include "files/datafolders.h"

#include "files/pathresolver.h"

#include <QDir>
#include <QFileInfo>

namespace {

DataFolders g_folders;

QString withSlash(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

bool holdsTree(const QString& folder) {
    return QFileInfo(resolveOnDisk(withSlash(folder) + QStringLiteral("KXX"))).isDir();
}

} // namespace

QString installedTreeBeside(const QString& programFolder) {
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
    const bool writable =
        !isInstalled && QFileInfo(resolveOnDisk(folders.tree + QStringLiteral("KXX"))).isWritable();
    if (!writable && !userFolder.isEmpty())
        folders.user = withSlash(QDir::cleanPath(userFolder));
    return folders;
}

void useDataFolders(const DataFolders& folders) {
    g_folders = folders;
}

const DataFolders& dataFolders() {
    return g_folders;
}

QString userCopyOf(const QString& path) {
    if (g_folders.user.isEmpty() || g_folders.tree.isEmpty() || !path.startsWith(g_folders.tree))
        return path;
    return g_folders.user + path.mid(g_folders.tree.size());
}

QStringList dataFolderEntries(const QString& relativeFolder, const QStringList& nameFilters) {
    const QDir::Filters filter = QDir::AllEntries | QDir::NoDotAndDotDot;
    QStringList entries;
    if (!g_folders.user.isEmpty()) {
        const QString userFolder = resolveOnDisk(g_folders.user + relativeFolder);
        entries = QDir(userFolder).entryList(nameFilters, filter, QDir::Name);
    }
    const QString treeFolder = resolveOnDisk(g_folders.tree + relativeFolder);
    const QStringList own = QDir(treeFolder).entryList(nameFilters, filter, QDir::Name);
    const qsizetype userCount = entries.size();
    for (const QString& entry : own) {
        bool hidden = false;
        for (qsizetype i = 0; i < userCount && !hidden; ++i)
            hidden = entries.at(i).compare(entry, Qt::CaseInsensitive) == 0;
        if (!hidden)
            entries.append(entry);
    }
    return entries;
}
