#pragma once

#include "engine/game.h"
#include "engine/gamestate.h"
#include "files/records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// The game in progress as it stands after a deal or a judged or carried-out step, kept in
// dataDir + "KX_Spielstand.dat" so that a game cut off by a crash, a kill, a logout or a power
// cut can be played on at the next start.
//
// The file is a record file like the settings (files/records.h): a header line, a format
// version, then sections with a label each. Texts are Windows-1252 (player names can only hold
// what that code page stores); folders and the picture-set file, which name anything the file
// system holds, are written as UTF-8 with every byte outside printable ASCII, '%' and '"' as
// %XX. A reader refuses anything it does not fully understand: the header, the version, every
// label, every number in its range and the deal, the players and the turn fitting together.
struct SavedGame {
    enum class Pictures : qint16 {
        Catalogue = 1, // a group of the standard or the private catalogue (groupFolder says which)
        PictureSet = 2 // the group of an opened picture set
    };

    // ---- The card-count row ----
    qint16 countChoice = 0; // the card-count row chosen
    qint16 cardCount = 0;   // the row dealt (another one after a small screen's fallback)
    qint16 pairCount = 0;
    qint16 jokerCount = 0;
    qint16 bonusCount = 0;

    // ---- The pictures ----
    Pictures pictures = Pictures::Catalogue;
    qint16 group = 1;
    QString groupFolder;   // catalogue: "KXP/<folder>/" or "PRI/<folder>/"; set: setFolder
    QString setFile;       // picture set: the ".kxd" file
    QString setFolderPath; // picture set: the folder it lies in, ending with '/'
    qint16 backStyle = 0;  // catalogueType, 0 .. 3
    qint16 backNumber = 1;

    // ---- The game on the table: cards, players, the turn ----
    Game game;

    // ---- The window ----
    QString message;       // the message line
    QString nameDisplay;   // the current player's name and points
    bool barShown = false; // the button bar over the board (from version 2 on)

    qint16 cardsLeft() const { return qint16(game.board.cardsLeft()); }
    bool operator==(const SavedGame&) const = default;
};

// The game on the table with the pictures, backs and card-count row of the state it is played in.
SavedGame captureGame(const GameState& state, const Game& game, const QString& message,
                      const QString& nameDisplay);

// The file's records, and the game its bytes hold: nothing for a file of another version, a
// damaged or cut-off one, and one whose parts do not fit together.
RecordWriter savedGameRecords(const SavedGame& game);
std::optional<SavedGame> parseSavedGame(const QByteArray& bytes);

// dataDir + "KX_Spielstand.dat" (the user folder's copy when the tree is installed).
QString savedGameFile(const GameState& state);

// What the start finds. Usable: `game` is set and `resumed` is the state to play on with (the
// pictures of the saved group, its backs and card-count row in force); the state passed in is
// untouched. SetAside: the file was damaged, of another version, or named
// pictures that no longer exist; it has been renamed and is never offered again.
struct SavedGameFound {
    enum class Kind { None, Usable, SetAside } kind = Kind::None;
    SavedGame game;
    GameState resumed;
    QString setAsideAs; // the new name of a file set aside
};
SavedGameFound findSavedGame(const GameState& state);

// Puts a saved game's surroundings into a state read at start: its group (reading the private
// catalogue or the picture set it came from), back style and back, and card-count row. False,
// with the state half changed, when the pictures or the back are gone or too few for the deal.
bool applySavedGame(GameState& state, const SavedGame& game);

// Renames the file to "KX_Spielstand.dat.<date-time>.bad" beside it; returns the new path, empty
// when there was nothing to rename or it could not be renamed.
QString setSavedGameAside(const GameState& state);

// Keeps the file up to date without making a click wait for the disk: the window hands over the
// bytes (or the wish to remove the file) and a thread of its own writes them atomically and
// synced (RecordWriter::commit). Only the newest wish waits; a write under way is finished
// first, so the file always holds a whole step, the last or the one before it. The destructor
// finishes what waits.
class SavedGameWriter {
public:
    SavedGameWriter();
    ~SavedGameWriter();
    SavedGameWriter(const SavedGameWriter&) = delete;
    SavedGameWriter& operator=(const SavedGameWriter&) = delete;

    void write(const QString& path, const RecordWriter& records);
    void remove(const QString& path);
    // Returns when nothing waits and nothing is being written (the end of the program, tests).
    void waitUntilDone();
    // How long the last file operation took on the writer's thread, in microseconds.
    qint64 lastWriteMicros() const;

private:
    struct Job {
        QString path;
        std::optional<RecordWriter> records; // nothing: remove the file
    };
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::optional<Job> m_waiting;
    bool m_busy = false;
    bool m_stop = false;
    qint64 m_lastMicros = 0;
    std::thread m_thread;
};
