// What every file-level fuzz target shares: one scratch tree per process laid out like the game's
// working directory, a GameState whose folders point into it, and a check that stops the run.
#pragma once

#include "engine/gamestate.h"
#include "files/settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A failed check is a finding: abort so that libFuzzer keeps the input.
inline void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The scratch tree lives as long as the process; each input overwrites the one file under test.
inline const QString& root() {
    static QTemporaryDir dir;
    static const bool made = dir.isValid() && QDir(dir.path()).mkpath(QStringLiteral("KXX")) &&
                             QDir(dir.path()).mkpath(QStringLiteral("DLO"));
    check(made, "scratch tree");
    static const QString path = dir.path();
    return path;
}

// Writes the input as relativePath below the scratch tree.
inline QString put(const QString& relativePath, const QByteArray& content) {
    const QString path = root() + QLatin1Char('/') + relativePath;
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "scratch file");
    check(file.write(content) == content.size(), "scratch write");
    file.close();
    return path;
}

// A state as the start sequence leaves it: folders derived from the scratch tree.
inline GameState freshState() {
    GameState state;
    state.folders.startDir = root();
    deriveFolders(state);
    return state;
}

// The table sizes every per-group reader promises: groups 1 .. max(count, 1), index 0 unused.
inline bool reaches(qsizetype size, int count) {
    return size >= qMax(count, 1) + 1;
}

} // namespace fuzz
