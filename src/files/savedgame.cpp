#include "files/savedgame.h"

#include "engine/cardcount.h"
#include "files/catalogue.h"
#include "files/pathresolver.h"
#include "files/records.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

const QString kFile = QStringLiteral("KX_Spielstand.dat");
// Not fileHeader(): a settings file must never pass for a saved game, nor the other way round.
const QString kHeader = QStringLiteral("Super Klappix Spielstand");
// Raised whenever the layout below changes; a file of a version this reader does not know is set
// aside.
// Version 2 adds the bar's state; a file of version 1 is read as it always was, the bar hidden.
// Version 3 says of every card on the table whether it lies face down, face up or is gone (the
// older ones only whether it is there; their turned cards follow from the turn).
constexpr qint16 kVersion = 3;
constexpr qint16 kOldestVersion = 1;
// A saved game of 105 cards and 18 players is about 2 KB.
constexpr qint64 kMaxFileSize = 64 * 1024;

const QString kCountLabel = QStringLiteral("[Kartenzahl]");
const QString kPicturesLabel = QStringLiteral("[Bilder]");
const QString kDealLabel = QStringLiteral("[Karten]");
const QString kBoardLabel = QStringLiteral("[Auf dem Tisch]");
const QString kPlayersLabel = QStringLiteral("[Spieler]");
const QString kTurnLabel = QStringLiteral("[Zug]");
const QString kBarLabel = QStringLiteral("[Leiste]");
const QString kEndLabel = QStringLiteral("[Ende]");

// Folders and the set file name anything the file system holds; the record format stores
// Windows-1252 only. UTF-8 bytes outside printable ASCII (and '%', '"') become %XX.
QString encodePath(const QString& path) {
    QString out;
    for (const char c : path.toUtf8()) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && b != '%' && b != '"')
            out += QLatin1Char(c);
        else
            out += QStringLiteral("%%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

std::optional<QString> decodePath(const QString& text) {
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F || c == QLatin1Char('"'))
            return std::nullopt;
        if (c != QLatin1Char('%')) {
            bytes += char(c.unicode());
            continue;
        }
        bool ok = false;
        const int b = text.mid(i + 1, 2).toInt(&ok, 16);
        if (!ok || i + 2 >= text.size())
            return std::nullopt;
        bytes += char(b);
        i += 2;
    }
    const QString path = QString::fromUtf8(bytes);
    if (encodePath(path) != text) // not UTF-8, or spelt another way than the writer spells it
        return std::nullopt;
    return path;
}

// The card-count row dealt: the chosen one when it fits, else the first one that does.
int dealtRow(qint16 choice, qint16 cards, qint16 pairs, qint16 jokers, qint16 bonus) {
    const auto& table = countChoiceTable();
    auto fits = [&](const CountChoice& row) {
        return row.cards == cards && row.pairs == pairs && row.jokers == jokers &&
               row.bonus == bonus;
    };
    if (choice >= 0 && choice < CountChoiceRows && fits(table[choice]))
        return choice;
    for (int r = 0; r < CountChoiceRows; ++r) {
        if (fits(table[r]))
            return r;
    }
    return -1;
}

// A card's side in the file: 0 gone, 1 face down, 2 face up (0 and 1 as the older versions
// wrote whether a card was on the table).
int sideCode(Board::Side side) {
    return side == Board::Side::Gone ? 0 : side == Board::Side::Down ? 1 : 2;
}
Board::Side sideOfCode(int code) {
    return code == 0 ? Board::Side::Gone : code == 1 ? Board::Side::Down : Board::Side::Up;
}

// The back style the backs in force belong to.
qint16 backStyleInForce(const GameState& state) {
    const QString* folders[] = {&state.backs.backsDirN, &state.backs.backsDirR,
                                &state.backs.backsDirR2, &state.backs.backsDirR3};
    for (qint16 style = 0; style < 4; ++style) {
        if (state.backs.backsDir == *folders[style])
            return style;
    }
    return 0;
}

// The deal holds the row's jokers and bonus cards and every picture twice; a pair leaves the
// board together, and a game without a card left is over, never saved.
bool dealFits(const SavedGame& g) {
    const Board& board = g.game.board;
    int jokers = 0;
    int bonus = 0;
    QHash<CardCode, int> copies;
    QHash<CardCode, bool> pictureOnBoard;
    for (int p = 0; p < g.cardCount; ++p) {
        const CardCode code = board.faceDealt(p);
        if (code == Card::Joker) {
            ++jokers;
        } else if (code == Card::Bonus) {
            ++bonus;
        } else if (Card::isPicture(code)) {
            if (++copies[code] == 2 && pictureOnBoard.value(code) != board.isOnBoard(p))
                return false;
            pictureOnBoard[code] = board.isOnBoard(p);
        } else {
            return false;
        }
    }
    for (const int n : copies) {
        if (n != 2)
            return false;
    }
    return jokers == g.jokerCount && bonus == g.bonusCount && copies.size() == g.pairCount &&
           g.cardsLeft() > 0;
}

// Reads fields in order; any field that is missing, of the wrong kind or out of range fails the
// whole file.
class Fields {
public:
    explicit Fields(const QByteArray& bytes) : m_in(bytes) {}

    bool ok() const { return m_ok && m_in.ok(); }
    bool atEnd() const { return m_in.atEnd(); }

    qint16 number(int low, int high) {
        qint16 value = 0;
        if (!m_in.readNumber(value, RecordReader::NonNumber::Error) || value < low || value > high)
            m_ok = false;
        return value;
    }
    QString text() {
        QString value;
        // A quote inside a text is what the writer can never write.
        if (!m_in.readText(value) || value.contains(QLatin1Char('"')))
            m_ok = false;
        return value;
    }
    void label(const QString& expected) {
        if (text() != expected)
            m_ok = false;
    }
    QString path() {
        const std::optional<QString> value = decodePath(text());
        if (!value)
            m_ok = false;
        return value.value_or(QString());
    }

private:
    RecordReader m_in;
    bool m_ok = true;
};

// The deal and the side of each of its cards. Before version 3 the board said only whether a
// card was on the table (1) or gone (0); since, 0 gone, 1 face down, 2 face up.
bool readTable(Fields& in, int version, SavedGame& g) {
    in.label(kDealLabel);
    QVector<CardCode> deal;
    for (int p = 0; p < g.cardCount && in.ok(); ++p)
        deal << in.number(1, 32767);
    Board& board = g.game.board;
    board.lay(deal);
    in.label(kBoardLabel);
    for (int p = 0; p < g.cardCount && in.ok(); ++p) {
        const Board::Side side = sideOfCode(in.number(0, version >= 3 ? 2 : 1));
        if (side == Board::Side::Gone)
            board.take(p);
        else if (side == Board::Side::Up)
            board.turnUp(p);
    }
    return in.ok() && dealFits(g);
}

// The players in playing order, whose turn it is. With no player marked, the points went to one
// player without a name.
bool readPlayers(Fields& in, Game& game) {
    in.label(kPlayersLabel);
    const int named = in.number(0, Card::MaxPlayers);
    game.current = in.number(1, qMax(named, 1)) - 1;
    for (int i = 0; i < qMax(named, 1) && in.ok(); ++i) {
        Player player;
        player.name = in.text();
        player.score = in.number(0, 32767);
        game.players << player;
    }
    return in.ok() && (named > 0 || game.players.value(0).name.isEmpty());
}

// The step: what waits for the continuing click and its cards; with nothing waiting, a first
// picture turned. Before version 3 its cards were kept as on the table, not as face up.
bool readTurn(Fields& in, int version, SavedGame& g) {
    Game& game = g.game;
    in.label(kTurnLabel);
    game.waiting = static_cast<TurnOutcome>(in.number(0, int(TurnOutcome::Unequal)));
    game.firstPlace = in.number(-1, g.cardCount - 1);
    game.secondPlace = in.number(-1, g.cardCount - 1);
    game.phase = game.waiting != TurnOutcome::None ? TurnPhase::Waiting
                 : game.firstPlace >= 0            ? TurnPhase::SecondCard
                                                   : TurnPhase::FirstCard;
    if (version < 3) {
        for (const int place : {game.firstPlace, game.secondPlace}) {
            if (game.board.isOnBoard(place))
                game.board.turnUp(place);
        }
    }
    return in.ok();
}

} // namespace

SavedGame captureGame(const GameState& state, const Game& game, const QString& message,
                      const QString& nameDisplay) {
    SavedGame saved;
    saved.countChoice = state.countRow.countChoice;
    saved.cardCount = state.countRow.cardCount;
    saved.pairCount = state.countRow.pairCount;
    saved.jokerCount = state.countRow.jokerCount;
    saved.bonusCount = state.countRow.bonusCount;
    if (state.catalogue.catalogueSource == CatalogueSource::PictureSet) {
        saved.pictures = SavedGame::Pictures::PictureSet;
        saved.groupFolder = state.pictureSet.setFolder;
        saved.setFile = state.pictureSet.setFilePath;
        saved.setFolderPath = state.pictureSet.setFolderPath;
    } else {
        saved.groupFolder = state.catalogue.groupFolder.value(state.catalogue.currentGroup);
    }
    saved.group = state.catalogue.currentGroup;
    saved.backStyle = backStyleInForce(state);
    saved.backNumber = state.settings.backNumber;
    saved.game = game;
    saved.message = message;
    saved.nameDisplay = nameDisplay;
    return saved;
}

RecordWriter savedGameRecords(const SavedGame& g) {
    RecordWriter out;
    out.text(kHeader);
    out.number(kVersion);
    out.text(kCountLabel);
    out.number(g.countChoice);
    out.number(g.cardCount);
    out.number(g.pairCount);
    out.number(g.jokerCount);
    out.number(g.bonusCount);
    out.text(kPicturesLabel);
    out.number(static_cast<int>(g.pictures));
    out.number(g.group);
    out.text(encodePath(g.groupFolder));
    out.text(encodePath(g.setFile));
    out.text(encodePath(g.setFolderPath));
    out.number(g.backStyle);
    out.number(g.backNumber);
    out.number(g.game.jokerPicture);
    const Board& board = g.game.board;
    out.text(kDealLabel);
    for (int p = 0; p < board.size(); ++p)
        out.number(board.faceDealt(p));
    out.text(kBoardLabel);
    for (int p = 0; p < board.size(); ++p)
        out.number(sideCode(board.side(p)));
    out.text(kPlayersLabel);
    out.number(g.game.namedPlayers());
    out.number(g.game.current + 1);
    for (const Player& player : g.game.players) {
        out.text(player.name);
        out.number(player.score);
    }
    out.text(kTurnLabel);
    out.number(static_cast<int>(g.game.waiting));
    out.number(g.game.firstPlace);
    out.number(g.game.secondPlace);
    out.text(g.message);
    out.text(g.nameDisplay);
    out.text(kBarLabel);
    out.number(g.barShown ? 1 : 0);
    out.text(kEndLabel);
    return out;
}

std::optional<SavedGame> parseSavedGame(const QByteArray& bytes) {
    // The writer ends every field with a line end: a file without one at its end is cut off.
    if (!bytes.endsWith("\r\n"))
        return std::nullopt;
    Fields in(bytes);
    if (in.text() != kHeader)
        return std::nullopt;
    const int version = in.number(kOldestVersion, kVersion);
    if (!in.ok())
        return std::nullopt;
    SavedGame g;
    in.label(kCountLabel);
    g.countChoice = in.number(0, CountChoiceRows - 1);
    g.cardCount = in.number(1, Card::Places);
    g.pairCount = in.number(0, Card::Places);
    g.jokerCount = in.number(0, Card::Places);
    g.bonusCount = in.number(0, Card::Places);
    if (!in.ok() ||
        dealtRow(g.countChoice, g.cardCount, g.pairCount, g.jokerCount, g.bonusCount) < 0)
        return std::nullopt;

    in.label(kPicturesLabel);
    g.pictures = static_cast<SavedGame::Pictures>(in.number(1, 2));
    g.group = in.number(1, 32767);
    g.groupFolder = in.path();
    g.setFile = in.path();
    g.setFolderPath = in.path();
    g.backStyle = in.number(0, 3);
    g.backNumber = in.number(1, 32767);
    g.game.jokerPicture = in.number(1, 32767);
    if (!in.ok() || !g.groupFolder.endsWith(QLatin1Char('/')))
        return std::nullopt;
    if (g.pictures == SavedGame::Pictures::Catalogue) {
        if (!g.groupFolder.startsWith(QLatin1String("KXP/")) &&
            !g.groupFolder.startsWith(QLatin1String("PRI/")))
            return std::nullopt;
    } else if (!g.setFolderPath.endsWith(QLatin1Char('/')) ||
               !g.setFile.startsWith(g.setFolderPath) || g.setFile == g.setFolderPath) {
        return std::nullopt;
    }

    if (!readTable(in, version, g) || !readPlayers(in, g.game) || !readTurn(in, version, g))
        return std::nullopt;
    g.message = in.text();
    g.nameDisplay = in.text();
    if (version >= 2) {
        in.label(kBarLabel);
        g.barShown = in.number(0, 1) == 1;
    }
    in.label(kEndLabel);
    if (!in.ok() || !in.atEnd() || !g.game.turnFits())
        return std::nullopt;
    return g;
}

QString savedGameFile(const GameState& state) {
    return state.folders.dataDir + kFile;
}

bool applySavedGame(GameState& state, const SavedGame& game) {
    // The pictures, as the chooser or the open window leaves them.
    QString folder;
    if (game.pictures == SavedGame::Pictures::PictureSet) {
        state.pictureSet.setFilePath = game.setFile;
        state.pictureSet.setFolderPath = game.setFolderPath;
        state.pictureSet.setFileName = game.setFile.mid(game.setFolderPath.size());
        state.catalogue.catalogueSource = CatalogueSource::PictureSet;
        state.catalogue.currentGroup = 1;
        if (!QFileInfo(resolvePath(game.setFile)).isFile() || !readPictureSet(state) ||
            state.pictureSet.setFolder != game.groupFolder)
            return false;
        folder = state.pictureSet.setFolderPath + state.pictureSet.setFolder;
    } else {
        state.catalogue.catalogueSource = CatalogueSource::Catalogue;
        if (game.groupFolder.startsWith(QLatin1String("PRI/")) && !readPrivatePictures(state))
            return false;
        if (game.group > state.catalogue.groupCount ||
            state.catalogue.groupFolder.value(game.group) != game.groupFolder)
            return false;
        state.catalogue.currentGroup = game.group;
        folder = state.catalogue.catalogueDir + game.groupFolder;
    }
    if (!QFileInfo(resolvePath(folder)).isDir())
        return false;
    const qint16 pictures = state.catalogue.groupPictureCount.value(state.catalogue.currentGroup);
    const qint16 jokerPictures =
        qMax<qint16>(1, state.catalogue.groupJokerCount.value(state.catalogue.currentGroup));
    for (const CardCode code : game.game.board.faces()) {
        if (Card::isPicture(code) && code > pictures)
            return false;
    }
    if (game.game.jokerPicture > jokerPictures || game.backNumber > state.backs.backMax)
        return false;
    state.catalogue.catalogueType = game.backStyle;
    applyBackStyle(state, game.backStyle);
    state.settings.backNumber = game.backNumber;

    // The card-count row dealt.
    applyCountRow(state.countRow,
                  static_cast<qint16>(dealtRow(game.countChoice, game.cardCount, game.pairCount,
                                               game.jokerCount, game.bonusCount)));
    state.countRow.countChoice = game.countChoice;
    return true;
}

QString setSavedGameAside(const GameState& state) {
    const QString path = resolvePath(savedGameFile(state));
    if (!QFileInfo::exists(path))
        return {};
    const QString stem = path + QLatin1Char('.') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem + QStringLiteral(".bad");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + QStringLiteral("-%1.bad").arg(n);
    return QFile::rename(path, aside) ? aside : QString();
}

SavedGameFound findSavedGame(const GameState& state) {
    SavedGameFound found;
    const QString path = resolvePath(savedGameFile(state));
    const QFileInfo info(path);
    if (!info.isFile())
        return found;
    std::optional<SavedGame> game;
    QFile file(path);
    if (info.size() <= kMaxFileSize && file.open(QIODevice::ReadOnly))
        game = parseSavedGame(file.read(kMaxFileSize + 1));
    file.close();
    found.resumed = state;
    if (!game || !applySavedGame(found.resumed, *game)) {
        found.kind = SavedGameFound::Kind::SetAside;
        found.resumed = GameState();
        found.setAsideAs = setSavedGameAside(state);
        return found;
    }
    found.kind = SavedGameFound::Kind::Usable;
    found.game = *game;
    return found;
}

// ------------------------------------------------------------------ the writer's thread

SavedGameWriter::SavedGameWriter() : m_thread([this] { run(); }) {}

SavedGameWriter::~SavedGameWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SavedGameWriter::write(const QString& path, const RecordWriter& records) {
    {
        std::lock_guard lock(m_mutex);
        m_waiting = Job{path, records};
    }
    m_wake.notify_one();
}

void SavedGameWriter::remove(const QString& path) {
    {
        std::lock_guard lock(m_mutex);
        m_waiting = Job{path, std::nullopt};
    }
    m_wake.notify_one();
}

void SavedGameWriter::waitUntilDone() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return !m_waiting && !m_busy; });
}

qint64 SavedGameWriter::lastWriteMicros() const {
    std::lock_guard lock(m_mutex);
    return m_lastMicros;
}

void SavedGameWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_waiting; });
        if (!m_waiting) // stopping with nothing left to do
            return;
        const Job job = std::move(*m_waiting);
        m_waiting.reset();
        m_busy = true;
        lock.unlock();

        QElapsedTimer timer;
        timer.start();
        if (job.records) {
            job.records->commit(job.path); // a file that cannot be written is skipped silently
        } else {
            QFile::remove(resolvePath(job.path));
        }
        const qint64 micros = timer.nsecsElapsed() / 1000;

        lock.lock();
        m_lastMicros = micros;
        m_busy = false;
        m_done.notify_all();
    }
}
