#pragma once

// What every benchmark sets up the same way: the statistics and clocks behind its figures, the
// memory it reads, the screen, the game's folders and the running game.

#include "engine/gamestate.h"
#include "engine/random.h"
#include "files/catalogue.h"
#include "mainwindow/mainwindow.h"
#include "platform/sound.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <utility>
#include <vector>

// The value below which the fraction p of the values lies (p = 1: the largest); 0 for none.
double percentile(std::vector<double> values, double p);
// The middle value (the upper one of an even count); 0 for none.
double median(std::vector<double> values);

// Wall-clock time the work takes. Inline: the engine's steps take less than a microsecond.
template <class Work> qint64 nanosecondsOf(Work&& work) {
    QElapsedTimer timer;
    timer.start();
    std::forward<Work>(work)();
    return timer.nsecsElapsed();
}
template <class Work> double microsecondsOf(Work&& work) {
    return double(nanosecondsOf(std::forward<Work>(work))) / 1e3;
}
template <class Work> double millisecondsOf(Work&& work) {
    return double(nanosecondsOf(std::forward<Work>(work))) / 1e6;
}

// Processor time in seconds, which another program's load hardly changes: of this whole process
// (all its threads), and of the child processes it has waited for (theirs included).
double processorSeconds();
double childrenProcessorSeconds();

// Resident memory of this process in MiB (VmRSS), -1 when it cannot be read.
double residentMiB();
// The peak of it so far (VmHWM).
double peakMiB();

// A 4000 x 3000 camera-like photo as JPEG bytes: soft gradients, shapes and grain, so it
// compresses and decodes like a real one.
QByteArray cameraPhoto(int seed);

// The file with these bytes, its folders made; false when it cannot be written.
bool writeFile(const QString& path, const QByteArray& bytes);

// Offscreen, the screen is 800 x 600 unless told: a 1920 x 1080 screen (or one of `size`)
// without window frames, described in a file of its own. Offscreen is taken when no platform is
// named; other platforms stay. Made before the application, kept while it starts.
class WideOffscreenScreen {
public:
    explicit WideOffscreenScreen(QSize size = QSize(1920, 1080));

private:
    QTemporaryDir m_dir;
};

// The data tree the first argument names ("data" when there is none), as an absolute path.
QString treeArgument(int argc, char** argv);

// A state whose folders are those of the program folder, as the start sequence derives them.
GameState stateIn(const QString& folder);

// The game's folders for one run: a copy of the data tree as the working directory (the game
// writes there, never into the build's tree), without settings or a kept game, as at a first
// start; and an empty user folder of its own ($XDG_DATA_HOME), so that whoever runs the
// benchmark has no own pictures or zoom in it. Without them there is nothing to measure: the
// benchmark ends with a message and status 1.
class GameFolders {
public:
    explicit GameFolders(const QString& tree);
    // Below the game's user folder ($XDG_DATA_HOME/superklappix), which need not exist.
    QString userFile(const QString& relative) const;

private:
    QTemporaryDir m_copy;
    QTemporaryDir m_userData;
};

// The catalogue is the benchmark's own: a missing picture is not what it measures.
class IgnoreCatalogueFailure final : public CatalogueFailure {
public:
    void picturesMissing() override {}
};

// The main window as the game starts it in the working directory: the start sequence run, the
// start frame shown, the program never ended. Dealt from a fixed seed, so that runs compare.
struct RunningGame {
    enum class Sound { On, Off };
    explicit RunningGame(Sound sound = Sound::On);

    GameState state;
    ClockRandom random{4711};
    SoundPlayer sound{state.folders, state.settings};
    MainWindow window{state, sound, random};
};
