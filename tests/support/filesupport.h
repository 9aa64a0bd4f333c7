#pragma once

#include "engine/gamestate.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A throw-away program folder (with KXX/ below it) for the file tests.
class TempProgram {
public:
    TempProgram();

    // Points the state's folders at this program folder, as the start sequence would.
    void prepare(GameState& state) const;

    QString path(const QString& relative = QString()) const; // below the program folder
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;
    bool exists(const QString& relative) const;
    void makeDir(const QString& relative) const;
    void remove(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

// One record per line, CR LF after each, texts quoted: "T:abc" is a text, "N:12" a number, and
// anything else is written as it stands (for damaged lines). Windows-1252.
QByteArray recordLines(const QStringList& lines);

// Ways to damage a good file, each as one test row (name, bytes); every one of them must give the
// reader's fallback. The file cut at every line is added by the caller where it matters.
QList<QPair<QString, QByteArray>> garbageFiles();

// Sound files for the tests: one RIFF chunk (id, little-endian size, body, a pad byte after an odd
// body), the 16-byte PCM format block, and a whole RIFF WAVE file from its chunks.
QByteArray riffChunk(const char* id, const QByteArray& body);
QByteArray waveFormat(quint16 tag, quint16 channels, quint32 rate, quint16 bits);
QByteArray riffWave(const QByteArray& chunks);
