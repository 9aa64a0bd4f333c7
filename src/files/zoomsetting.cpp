#include "files/zoomsetting.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// Anything longer than a number and its line end is not ours.
constexpr qint64 MaxFileSize = 16;

} // namespace

QString zoomSettingFile(const GameState& state) {
    return state.folders.userDataDir.isEmpty()
               ? QString()
               : state.folders.userDataDir + QStringLiteral("zoom.txt");
}

int readZoomSetting(const GameState& state) {
    const QString path = zoomSettingFile(state);
    if (path.isEmpty())
        return Zoom::Normal;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return Zoom::Normal;
    bool ok = false;
    const int percent = file.read(MaxFileSize).trimmed().toInt(&ok);
    return ok && percent >= Zoom::Min && percent <= Zoom::Max ? percent : Zoom::Normal;
}

bool writeZoomSetting(const GameState& state) {
    const QString path = zoomSettingFile(state);
    if (path.isEmpty() || !QDir().mkpath(state.folders.userDataDir))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::number(state.zoom.wanted) + '\n');
    return file.commit();
}
