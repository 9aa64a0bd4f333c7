/*
 * Keeps the zoom percent in a one-line file in the user folder. readZoomSetting falls back to
 * Zoom::Normal on any trouble, and writeZoomSetting replaces the file whole through QSaveFile.
 */
#include "files/zoomsetting.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// Anything longer than a number and its line end is not ours.
constexpr qint64 MaxFileSize = 16;

} // namespace

QString zoomSettingFile(const Folders& folders) {
    return folders.userDataDir.isEmpty() ? QString()
                                         : folders.userDataDir + QStringLiteral("zoom.txt");
}

int readZoomSetting(const Folders& folders) {
    const QString path = zoomSettingFile(folders);
    if (path.isEmpty())
        return Zoom::Normal;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return Zoom::Normal;
    bool ok = false;
    // trimmed() drops the line end the writer adds, so "125\n" reads as 125.
    const int percent = file.read(MaxFileSize).trimmed().toInt(&ok);
    return ok && percent >= Zoom::Min && percent <= Zoom::Max ? percent : Zoom::Normal;
}

bool writeZoomSetting(const Folders& folders, int wanted) {
    const QString path = zoomSettingFile(folders);
    // The user folder may not exist yet on a first write; mkpath makes it.
    if (path.isEmpty() || !QDir().mkpath(folders.userDataDir))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::number(wanted) + '\n');
    return file.commit();
}
