#include "files/pathresolver.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// The entry of folder that matches name without regard to case; "" when none does. Sorted so
// that two spellings of one name always give the same answer.
QString matchEntry(const QString& folder, const QString& name) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

// Walks the components of relative below current (an existing folder ending with '/', "/" or
// "" for the working directory); "" when some component matches nothing.
QString walk(QString current, const QString& relative) {
    const bool trailingSlash = relative.endsWith(QLatin1Char('/'));
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString next = current + part;
        if (!QFileInfo::exists(next)) {
            if (part == QLatin1String(".") || part == QLatin1String(".."))
                return {};
            const QString entry = matchEntry(current, part);
            if (entry.isEmpty())
                return {};
            next = current + entry;
        }
        current = next;
        if (i + 1 < parts.size() || trailingSlash)
            current += QLatin1Char('/');
    }
    return current;
}

} // namespace

QString resolvePath(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QString found = walk(absolute ? QStringLiteral("/") : QString(), path);
    return found.isEmpty() ? path : found;
}
