#pragma once

#include "dialogsupport.h" // RecordingSound
#include "engine/gamestate.h"
#include "engine/random.h"
#include "mainwindow/mainwindow.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QWidget;

// The offscreen platform shows one 800 x 600 screen unless told otherwise. Call before the
// QApplication exists (from a static initialiser), with a screen file such as
// KLAPPIX_FIXTURES "/screens/1920x1080.json".
bool useOffscreenScreen(const char* screenFile);

// A copy of the generated data tree in a temporary folder, made the working directory for the
// lifetime of the object (the game writes its settings there, never into the build tree).
// Without KX_Start.ini and a saved game, as at the first start. `folderName` starts the temporary
// folder's name (blanks and umlauts allowed). $XDG_DATA_HOME points into an empty folder of its own
// for as long, so the game's user folder holds no own pictures of whoever runs the tests.
class DataCopy {
public:
    explicit DataCopy(const QString& dataTree, // KLAPPIX_DATA_DIR
                      const QString& folderName = QString());
    ~DataCopy();
    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return m_dir.filePath(relative); }
    // Below the game's user folder ($XDG_DATA_HOME/<application name>/), which need not exist.
    QString userFile(const QString& relative) const;

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_userData;
    QString m_previous;
    QByteArray m_previousDataHome;
    bool m_valid = false;
};

// The card on a place as the engine's board holds it: its face, 0 once gone or beyond the deal.
inline CardCode faceAt(const MainWindow& window, int place) {
    return window.engine().game().board.face(place);
}

// A left click in the middle of the named child (searched through all descendants).
bool clickChild(QWidget* parent, const QString& name);
// A left click in the middle of a widget.
void clickWidget(QWidget* widget);

// The file's bytes, empty when it is missing.
QByteArray fileBytes(const QString& path);

// One run of the game as a family starts it: its own copy of the data tree as working directory,
// state, recorded sounds, random values from a seed, and the main window once load() ran.
struct GameProgram {
    explicit GameProgram(quint32 seed = 4711) : random(seed) {}
    DataCopy data{QStringLiteral(KLAPPIX_DATA_DIR)};
    GameState state;
    RecordingSound sound{state};
    ClockRandom random;
    std::unique_ptr<MainWindow> window;
    int ends = 0; // how often the program asked to end

    // The start sequence (the start frame shows), the window on screen.
    void load() {
        window = std::make_unique<MainWindow>(state, sound, random);
        window->setProcessEnder([this] { ++ends; });
        window->startSequence();
        window->show();
    }
};
