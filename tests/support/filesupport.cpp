#include "filesupport.h"

#include "setup/records.h"
#include "setup/settings.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

TempProgram::TempProgram() {
    QDir(m_dir.path()).mkpath(QStringLiteral("KXX"));
}

void TempProgram::prepare(GameState& state) const {
    state.startDir = m_dir.path();
    deriveFolders(state);
}

QString TempProgram::path(const QString& relative) const {
    return m_dir.path() + QLatin1Char('/') + relative;
}

void TempProgram::write(const QString& relative, const QByteArray& bytes) const {
    const QString target = path(relative);
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray TempProgram::read(const QString& relative) const {
    QFile file(path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TempProgram::exists(const QString& relative) const {
    return QFileInfo::exists(path(relative));
}

void TempProgram::makeDir(const QString& relative) const {
    QDir().mkpath(path(relative));
}

void TempProgram::remove(const QString& relative) const {
    const QFileInfo info(path(relative));
    if (info.isDir())
        QDir(info.filePath()).removeRecursively();
    else
        QFile::remove(info.filePath());
}

QByteArray recordLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("T:")))
            out += '"' + Cp1252::encode(line.mid(2)) + '"';
        else if (line.startsWith(QLatin1String("N:")))
            out += Cp1252::encode(line.mid(2));
        else
            out += Cp1252::encode(line);
        out += "\r\n";
    }
    return out;
}

QList<QPair<QString, QByteArray>> garbageFiles() {
    QByteArray binary(4096, '\0');
    QRandomGenerator random(1234); // the same bytes on every run
    for (char& b : binary)
        b = static_cast<char>(random.bounded(256));
    return {
        {QStringLiteral("empty"), QByteArray()},
        {QStringLiteral("only line ends"), QByteArray("\r\n\r\n\r\n")},
        {QStringLiteral("unbalanced quote"), QByteArray("\"") + fileHeader().toLatin1() + "\r\n"},
        {QStringLiteral("100000-character line"), QByteArray(100000, 'x')},
        {QStringLiteral("100000-character quoted line"), '"' + QByteArray(100000, 'y') + "\"\r\n"},
        {QStringLiteral("binary garbage"), binary},
        {QStringLiteral("NUL bytes"), QByteArray(64, '\0')},
    };
}
