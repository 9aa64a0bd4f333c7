/*
 * Builds temporary program folders and the bytes of records, damaged files and sound files for the
 * file tests. TempProgram owns a QTemporaryDir with KXX/ inside; path maps every relative name
 * below it, and prepare sets the state's start folder there and then derives the other folders.
 * The free functions only build byte arrays and write nothing.
 */
#include "filesupport.h"

#include "files/records.h"
#include "files/settings.h"

#include <QtEndian>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

TempProgram::TempProgram() {
    QDir(m_dir.path()).mkpath(QStringLiteral("KXX"));
}

void TempProgram::prepare(GameState& state) const {
    state.folders.startDir = m_dir.path();
    deriveFolders(state);
}

// An empty relative gives the folder itself with a trailing slash.
QString TempProgram::path(const QString& relative) const {
    return m_dir.path() + QLatin1Char('/') + relative;
}

// Parent folders are made first; when the file cannot be opened nothing is written and no error is
// reported.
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

// A folder goes with everything in it; a file is removed on its own.
void TempProgram::remove(const QString& relative) const {
    const QFileInfo info(path(relative));
    if (info.isDir())
        QDir(info.filePath()).removeRecursively();
    else
        QFile::remove(info.filePath());
}

// {"T:abc", "N:12", "x"} gives abc in double quotes, then 12, then x, each line followed by CR LF.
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

// The size field counts the body only, not the pad: a 3-byte "data" body gives 12 bytes with size
// 3.
QByteArray riffChunk(const char* id, const QByteArray& body) {
    QByteArray out(id, 4);
    char size[4];
    qToLittleEndian<quint32>(quint32(body.size()), size);
    out.append(size, 4).append(body);
    if (body.size() % 2)
        out.append('\0');
    return out;
}

QByteArray waveFormat(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    QByteArray f(16, '\0');
    qToLittleEndian<quint16>(tag, f.data());
    qToLittleEndian<quint16>(channels, f.data() + 2);
    qToLittleEndian<quint32>(rate, f.data() + 4);
    // Byte rate and block align follow from the other fields: 44100 Hz, 2 channels and 16 bits
    // give 176400 and 4.
    qToLittleEndian<quint32>(rate * channels * bits / 8, f.data() + 8);
    qToLittleEndian<quint16>(quint16(channels * bits / 8), f.data() + 12);
    qToLittleEndian<quint16>(bits, f.data() + 14);
    return f;
}

QByteArray riffWave(const QByteArray& chunks) {
    // The RIFF size covers "WAVE" and all the chunks after it.
    return riffChunk("RIFF", QByteArray("WAVE") + chunks);
}
