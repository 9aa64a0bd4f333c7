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
constexpr qint16 kVersion = 2;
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

bool isPicture(CardCode code) {
    return code >= 1 && code != Card::Joker && code != Card::Bonus && code != Card::Empty;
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

// The back style the backs in force belong to.
qint16 backStyleInForce(const GameState& state) {
    const QString* folders[] = {&state.backsDirN, &state.backsDirR, &state.backsDirR2,
                                &state.backsDirR3};
    for (qint16 style = 0; style < 4; ++style) {
        if (state.backsDir == *folders[style])
            return style;
    }
    return 0;
}

// A turned card of a waiting step: on the board and of the kind the step says.
bool turned(const SavedGame& game, qint16 slot, bool (*kind)(CardCode)) {
    return slot >= 0 && slot < game.cardCount && game.onBoard[slot] && kind(game.deal[slot]);
}
bool isJoker(CardCode code) {
    return code == Card::Joker;
}
bool isBonus(CardCode code) {
    return code == Card::Bonus;
}

bool turnFits(const SavedGame& g) {
    using O = TurnOutcome;
    const bool noSecond = g.secondSlot == -1;
    const bool twoCards = g.firstSlot != g.secondSlot && turned(g, g.firstSlot, isPicture);
    switch (g.waiting) {
    case O::None: // at most a first picture, its second card not chosen yet
        return (g.firstSlot == -1 || turned(g, g.firstSlot, isPicture)) && noSecond;
    case O::JokerFirst:
        return turned(g, g.firstSlot, isJoker) && noSecond;
    case O::BonusFirst:
        return turned(g, g.firstSlot, isBonus) && noSecond;
    case O::JokerSecond:
        return twoCards && turned(g, g.secondSlot, isJoker);
    case O::BonusSecond:
        return twoCards && turned(g, g.secondSlot, isBonus);
    case O::Pair:
    case O::Unequal:
        return twoCards && turned(g, g.secondSlot, isPicture) &&
               (g.deal[g.firstSlot] == g.deal[g.secondSlot]) == (g.waiting == O::Pair);
    }
    return false;
}

// The deal holds the row's jokers and bonus cards and every picture twice; a pair leaves the
// board together, and a game without a card left is over, never saved.
bool dealFits(const SavedGame& g) {
    int jokers = 0;
    int bonus = 0;
    QHash<CardCode, int> copies;
    QHash<CardCode, bool> pictureOnBoard;
    for (int p = 0; p < g.cardCount; ++p) {
        const CardCode code = g.deal[p];
        if (code == Card::Joker) {
            ++jokers;
        } else if (code == Card::Bonus) {
            ++bonus;
        } else if (isPicture(code)) {
            if (++copies[code] == 2 && pictureOnBoard.value(code) != g.onBoard[p])
                return false;
            pictureOnBoard[code] = g.onBoard[p];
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

} // namespace

qint16 SavedGame::cardsLeft() const {
    return static_cast<qint16>(onBoard.count(true));
}

SavedGame captureGame(const GameState& state, const QVector<bool>& onBoard, TurnOutcome waiting,
                      const QString& message, const QString& nameDisplay, int openFirst) {
    SavedGame game;
    game.countChoice = state.countChoice;
    game.cardCount = state.cardCount;
    game.pairCount = state.pairCount;
    game.jokerCount = state.jokerCount;
    game.bonusCount = state.bonusCount;
    const int cards = qBound(0, int(state.deckSize), int(state.board.size()) - 1);
    game.deal = state.board.mid(1, cards);
    game.onBoard = onBoard.mid(0, cards);
    game.onBoard.resize(cards);
    game.jokerPicture = state.jokerPicture;

    if (state.catalogueSource == CatalogueSource::PictureSet) {
        game.pictures = SavedGame::Pictures::PictureSet;
        game.groupFolder = state.setFolder;
        game.setFile = state.setFilePath;
        game.setFolderPath = state.setFolderPath;
    } else {
        game.groupFolder = state.groupFolder.value(state.currentGroup);
    }
    game.group = state.currentGroup;
    game.backStyle = backStyleInForce(state);
    game.backNumber = state.backNumber;

    game.playerCount = state.playerCount;
    game.currentPlayer = state.currentPlayer;
    // With no player marked the points still go to player 1.
    const int players = qBound(1, int(state.playerCount), Card::MaxPlayers);
    for (int i = 1; i <= players; ++i) {
        game.names << state.playerNames.value(i);
        game.scores << state.playerScores.value(i);
    }

    game.waiting = waiting;
    if (waiting != TurnOutcome::None)
        game.firstSlot = state.firstCardSlot;
    else if (openFirst >= 0 && openFirst < cards)
        game.firstSlot = qint16(openFirst);
    if (waiting == TurnOutcome::JokerSecond || waiting == TurnOutcome::BonusSecond ||
        waiting == TurnOutcome::Pair || waiting == TurnOutcome::Unequal)
        game.secondSlot = state.secondCardSlot;
    game.message = message;
    game.nameDisplay = nameDisplay;
    return game;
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
    out.number(g.jokerPicture);
    out.text(kDealLabel);
    for (const CardCode code : g.deal)
        out.number(code);
    out.text(kBoardLabel);
    for (const bool on : g.onBoard)
        out.number(on ? 1 : 0);
    out.text(kPlayersLabel);
    out.number(g.playerCount);
    out.number(g.currentPlayer);
    for (qsizetype i = 0; i < g.names.size(); ++i) {
        out.text(g.names[i]);
        out.number(g.scores.value(i));
    }
    out.text(kTurnLabel);
    out.number(static_cast<int>(g.waiting));
    out.number(g.firstSlot);
    out.number(g.secondSlot);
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
    g.jokerPicture = in.number(1, 32767);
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

    in.label(kDealLabel);
    for (int p = 0; p < g.cardCount && in.ok(); ++p)
        g.deal << in.number(1, 32767);
    in.label(kBoardLabel);
    for (int p = 0; p < g.cardCount && in.ok(); ++p)
        g.onBoard << (in.number(0, 1) == 1);
    if (!in.ok() || !dealFits(g))
        return std::nullopt;

    in.label(kPlayersLabel);
    g.playerCount = in.number(0, Card::MaxPlayers);
    g.currentPlayer = in.number(1, qMax<int>(g.playerCount, 1));
    for (int i = 0; i < qMax<int>(g.playerCount, 1) && in.ok(); ++i) {
        g.names << in.text();
        g.scores << in.number(0, 32767);
    }

    in.label(kTurnLabel);
    g.waiting = static_cast<TurnOutcome>(in.number(0, int(TurnOutcome::Unequal)));
    g.firstSlot = in.number(-1, g.cardCount - 1);
    g.secondSlot = in.number(-1, g.cardCount - 1);
    g.message = in.text();
    g.nameDisplay = in.text();
    if (version >= 2) {
        in.label(kBarLabel);
        g.barShown = in.number(0, 1) == 1;
    }
    in.label(kEndLabel);
    if (!in.ok() || !in.atEnd() || !turnFits(g))
        return std::nullopt;
    return g;
}

QString savedGameFile(const GameState& state) {
    return state.dataDir + kFile;
}

bool applySavedGame(GameState& state, const SavedGame& game) {
    // The pictures, as the chooser or the open window leaves them.
    QString folder;
    if (game.pictures == SavedGame::Pictures::PictureSet) {
        state.setFilePath = game.setFile;
        state.setFolderPath = game.setFolderPath;
        state.setFileName = game.setFile.mid(game.setFolderPath.size());
        state.catalogueSource = CatalogueSource::PictureSet;
        state.currentGroup = 1;
        if (!QFileInfo(resolvePath(game.setFile)).isFile() || !readPictureSet(state) ||
            state.setFolder != game.groupFolder)
            return false;
        folder = state.setFolderPath + state.setFolder;
    } else {
        state.catalogueSource = CatalogueSource::Catalogue;
        if (game.groupFolder.startsWith(QLatin1String("PRI/")) && !readPrivatePictures(state))
            return false;
        if (game.group > state.groupCount ||
            state.groupFolder.value(game.group) != game.groupFolder)
            return false;
        state.currentGroup = game.group;
        folder = state.catalogueDir + game.groupFolder;
    }
    if (!QFileInfo(resolvePath(folder)).isDir())
        return false;
    const qint16 pictures = state.groupPictureCount.value(state.currentGroup);
    const qint16 jokerPictures = qMax<qint16>(1, state.groupJokerCount.value(state.currentGroup));
    for (const CardCode code : game.deal) {
        if (isPicture(code) && code > pictures)
            return false;
    }
    if (game.jokerPicture > jokerPictures || game.backNumber > state.backMax)
        return false;
    state.catalogueType = game.backStyle;
    applyBackStyle(state, game.backStyle);
    state.backNumber = game.backNumber;

    // The deal.
    applyCountRow(state,
                  static_cast<qint16>(dealtRow(game.countChoice, game.cardCount, game.pairCount,
                                               game.jokerCount, game.bonusCount)));
    state.countChoice = game.countChoice;
    state.board = QVector<CardCode>(Card::BoardSize, 0);
    state.cardsLeft = state.jokersLeft = state.bonusLeft = 0;
    for (int p = 0; p < game.cardCount; ++p) {
        const CardCode code = game.deal[p];
        state.board[p + 1] = code;
        if (!game.onBoard[p])
            continue;
        ++state.cardsLeft;
        state.jokersLeft += code == Card::Joker ? 1 : 0;
        state.bonusLeft += code == Card::Bonus ? 1 : 0;
    }
    state.jokerPicture = game.jokerPicture;

    // The players.
    state.playerNames = QVector<QString>(Card::MaxPlayers + 1);
    state.playerScores = QVector<qint16>(Card::MaxPlayers + 1, 0);
    for (qsizetype i = 0; i < game.names.size(); ++i) {
        state.playerNames[i + 1] = game.names[i];
        state.playerScores[i + 1] = game.scores[i];
    }
    state.playerCount = game.playerCount;
    state.currentPlayer = game.currentPlayer;

    // The cards of the waiting step.
    if (game.firstSlot >= 0) {
        state.firstCardSlot = game.firstSlot;
        state.firstCardCode = game.deal[game.firstSlot];
        state.clickedCardCode = state.firstCardCode;
    }
    if (game.secondSlot >= 0) {
        state.secondCardSlot = game.secondSlot;
        state.secondCardCode = game.deal[game.secondSlot];
        state.clickedCardCode = state.secondCardCode;
    }
    state.newGameRequested = 0;
    state.gameRunning = -1;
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
