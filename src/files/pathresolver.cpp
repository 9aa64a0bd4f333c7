#include "files/pathresolver.h"

#include <QDateTime>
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

QString largerVersion(const QString& file) {
    // Copies of a tree may write a file and its larger version in either order.
    constexpr int copyingSeconds = 2;
    const QFileInfo info(file);
    const QString suffix = info.suffix();
    QString name = info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1String("@2x");
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    const QFileInfo larger(resolvePath(name));
    if (!larger.isFile() || larger.lastModified() < info.lastModified().addSecs(-copyingSeconds))
        return {};
    return larger.filePath();
}
