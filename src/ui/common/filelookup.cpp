/*
 * Returns a path that exists on disk by matching each path component against directory entries
 * without regard to case. An empty or already existing path comes back unchanged, and so does any
 * path with a component that matches nothing.
 */
#include "filelookup.h"

#include <QDir>
#include <QFileInfo>

QString lookupFile(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    // Walk down from the root, matching each component without regard to case.
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    QString result = absolute ? QStringLiteral("/") : QString();
    for (const QString& part : parts) {
        QDir dir(current);
        QString found;
        // An exact-case match is taken first; failing that, the first case-insensitive match in
        // the listing wins.
        if (QFileInfo::exists(dir.filePath(part))) {
            found = part;
        } else {
            const QStringList entries =
                dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString& entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    found = entry;
                    break;
                }
            }
        }
        if (found.isEmpty())
            return path;
        current = dir.filePath(found);
        // Joins the found names with '/', so "Data/grafik/X.ico" may come back as
        // "Data/Grafik/x.ico". Relative paths are looked up from the current directory.
        result = result.isEmpty() || result.endsWith(QLatin1Char('/')) ? result + found
                                                                       : result + '/' + found;
    }
    return result;
}
