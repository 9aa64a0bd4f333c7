/*
 * Tests the saved-game file. savedGameRecords writes a SavedGame as labelled record sections, and
 * parseSavedGame reads it back or refuses it. captureGame builds one from the running state, and
 * applySavedGame puts one in force against the catalogue on disk. The helpers build one sample
 * game and its expected lines; edited() derives damaged variants by changing the line a fixed
 * offset from a section label, and writeTree with startState give a program folder and its
 * starting state. Later tests cover finding the file at start, setting a bad file aside, and
 * SavedGameWriter's queued writes and removals.
 */
#include "files/catalogue.h"
#include "files/savedgame.h"
#include "files/settings.h"
#include "filesupport.h"

#include <QDir>
#include <QtTest>

namespace {

// The turn of a game: what waits for the continuing click, and the cards of the step face up.
void setTurn(SavedGame& g, TurnOutcome waiting, int first, int second) {
    Game& game = g.game;
    // Every face-up card is turned down first, so afterwards only the places the turn names lie
    // face up.
    for (int p = 0; p < game.board.size(); ++p) {
        if (game.board.side(p) == Board::Side::Up)
            game.board.turnDown(p);
    }
    game.waiting = waiting;
    game.firstPlace = first;
    game.secondPlace = second;
    // The phase follows from the turn: Waiting when an outcome waits, SecondCard when a first card
    // is named, and FirstCard otherwise. For example, setTurn(g, None, 3, -1) gives SecondCard
    // with place 3 up.
    game.phase = waiting != TurnOutcome::None ? TurnPhase::Waiting
                 : first >= 0                 ? TurnPhase::SecondCard
                                              : TurnPhase::FirstCard;
    // A place of -1 names no card and is skipped.
    for (const int place : {first, second}) {
        if (place >= 0)
            game.board.turnUp(place);
    }
}

// Row 34 (15 cards, 6 pairs, 1 joker, 2 bonus cards) of group 1, "Tiere": the pair 7 and a
// bonus card are taken, Ben's pair 3 waits for the continuing click.
SavedGame sampleGame() {
    SavedGame g;
    g.countChoice = 34;
    g.cardCount = 15;
    g.pairCount = 6;
    g.jokerCount = 1;
    g.bonusCount = 2;
    // Place 2 holds 10000, the card the rows treat as a joker, and places 4 and 10 hold 20000, the
    // bonus cards. Every other number is a picture laid twice.
    g.game.board.lay({3, 3, 10000, 5, 20000, 5, 7, 8, 7, 8, 20000, 1, 1, 2, 2});
    // Places 6 and 8 hold picture 7 and place 10 a bonus card, so twelve cards remain, the count
    // find() checks with cardsLeft().
    for (const int gone : {6, 8, 10})
        g.game.board.take(gone);
    g.game.jokerPicture = 2;
    g.group = 1;
    g.groupFolder = QStringLiteral("KXP/Tiere/");
    g.backStyle = 1;
    g.backNumber = 3;
    g.game.players = {{"Anna", 15}, {"Ben", 5}, {"Zoë", 10}};
    g.game.current = 1;
    // Places 1 and 0 both hold picture 3, so they form the pair that waits.
    setTurn(g, TurnOutcome::Pair, 1, 0);
    g.message = QStringLiteral("Die Karten sind gleich.");
    g.nameDisplay = QStringLiteral("Ben (5)");
    return g;
}

// The sample's file, line by line ("T:" a quoted text, "N:" a bare number).
QStringList sampleLines() {
    // The second line is the format version, 3. The lines after [Kartenzahl] are the count row's
    // choice, cards, pairs, jokers and bonus cards. [Bilder] holds, in order, the pictures kind,
    // group, group folder, set file, set folder, back style, back number and joker picture; both
    // set paths are empty for a catalogue game.
    QStringList lines{"T:Super Klappix Spielstand",
                      "N:3",
                      "T:[Kartenzahl]",
                      "N:34",
                      "N:15",
                      "N:6",
                      "N:1",
                      "N:2",
                      "T:[Bilder]",
                      "N:1",
                      "N:1",
                      "T:KXP/Tiere/",
                      "T:",
                      "T:",
                      "N:1",
                      "N:3",
                      "N:2",
                      "T:[Karten]"};
    for (const char* code :
         {"3", "3", "10000", "5", "20000", "5", "7", "8", "7", "8", "20000", "1", "1", "2", "2"})
        lines << QStringLiteral("N:") + QLatin1String(code);
    // Places 0 and 1 are face up for the waiting pair, and places 6, 8 and 10 are gone.
    lines << "T:[Auf dem Tisch]";
    // 0 gone, 1 face down, 2 face up
    for (const char* side :
         {"2", "2", "1", "1", "1", "1", "0", "1", "0", "1", "0", "1", "1", "1", "1"})
        lines << QStringLiteral("N:") + QLatin1String(side);
    // After the player count comes 2 for the sample's current index 1, then each name with its
    // score. [Zug] holds the waiting outcome (5 for Pair), the first and second place, the message
    // and the name display. [Leiste] holds 0 for a hidden bar.
    lines << "T:[Spieler]"
          << "N:3"
          << "N:2"
          << "T:Anna"
          << "N:15"
          << "T:Ben"
          << "N:5"
          << "T:Zoë"
          << "N:10"
          << "T:[Zug]"
          << "N:5"
          << "N:1"
          << "N:0"
          << "T:Die Karten sind gleich."
          << "T:Ben (5)"
          << "T:[Leiste]"
          << "N:0"
          << "T:[Ende]";
    return lines;
}

// The sample's lines with the field `offset` lines after `label` replaced (or removed when
// `by` is empty, or a field inserted before it when `insert`).
QStringList edited(const QString& label, int offset, const QString& by, bool insert = false) {
    QStringList lines = sampleLines();
    // The offset counts from the label line, so -1 is the last field before the section;
    // edited(count, -1, ...) therefore changes the version.
    const qsizetype at = lines.indexOf(QStringLiteral("T:") + label) + offset;
    // Inserting at offset 0 puts the new field just before the label, at the end of the previous
    // section.
    if (insert)
        lines.insert(at, by);
    else if (by.isEmpty())
        lines.removeAt(at);
    else
        lines[at] = by;
    return lines;
}

// A program folder with two standard groups (Tiere: 20 pictures, 2 jokers; Haus), four backs,
// the private group Familie and the picture set DLO/Hof.kxd; each group's folder exists.
void writeTree(const TempProgram& program) {
    // KX_Max.ini carries fileHeader(), the header a saved game is refused for, and declares 2
    // groups and 4 backs, which the apply rows "group 3" and "back 5" exceed.
    program.write(QStringLiteral("KXX/KX_Max.ini"),
                  recordLines({"T:" + fileHeader(), "T:[Gruppen]", "N:2", "T:[Rücken]", "N:4"}));
    program.write(QStringLiteral("KXX/KX_KDaten.dat"),
                  recordLines({"T:Katalog", "T:Tiere", "T:Tiere", "N:2", "N:20", "N:1", "T:Haus",
                               "T:Haus", "N:1", "N:12", "N:0"}));
    program.write(
        QStringLiteral("Private.dat"),
        recordLines({"T:Private", "T:Bilder", "N:1", "T:Familie", "T:Familie", "N:3", "N:9"}));
    program.write(QStringLiteral("DLO/Hof.kxd"),
                  recordLines({"T:Set", "T:Hof", "N:1", "N:8", "N:2"}));
    // Each picture folder is made empty; IgnoreFailure lets the catalogue still be read without
    // picture files.
    for (const char* folder : {"KXP/Tiere", "KXP/Haus", "PRI/Familie", "DLO/Hof"})
        program.makeDir(QLatin1String(folder));
}

class IgnoreFailure : public CatalogueFailure {
public:
    void picturesMissing() override {}
};

// The state as the start leaves it: the standard catalogue in force, group 1.
GameState startState(const TempProgram& program) {
    GameState state;
    program.prepare(state);
    IgnoreFailure failure;
    // readLimits runs before readCatalogue.
    readLimits(state);
    readCatalogue(state, failure);
    return state;
}

} // namespace

class TestSavedGame : public QObject {
    Q_OBJECT

private slots:
    void bytes();
    void roundTrip_data();
    void roundTrip();
    void olderVersion();
    void refused_data();
    void refused();
    void cutAnywhere();
    void capture();
    void apply_data();
    void apply();
    void applyPrivateAndSet();
    void find();
    void setAsideTwice();
    void writerKeepsTheNewest();
};

// The file reads like the game's other files: a header, a version, labelled sections,
// CR LF, Windows-1252.
void TestSavedGame::bytes() {
    // The writer's bytes must equal the expected lines exactly, so the field order and every label
    // are fixed by sampleLines.
    QCOMPARE(savedGameRecords(sampleGame()).bytes(), recordLines(sampleLines()));
    // ë is stored as the single byte EB, so texts are written in Windows-1252.
    QVERIFY(recordLines(sampleLines()).contains("\"Zo\xeb\"\r\n"));
}

void TestSavedGame::roundTrip_data() {
    QTest::addColumn<int>("variant");
    QTest::newRow("pair waiting") << 0;
    QTest::newRow("ready, nothing waits") << 1;
    QTest::newRow("joker as first card") << 2;
    QTest::newRow("bonus as second card") << 3;
    QTest::newRow("no player marked") << 4;
    QTest::newRow("picture set with any path") << 5;
    QTest::newRow("private group") << 6;
    QTest::newRow("a first picture open") << 7;
    QTest::newRow("the bar shown") << 8;
}

void TestSavedGame::roundTrip() {
    QFETCH(int, variant);
    SavedGame g = sampleGame();
    switch (variant) {
    case 1:
        setTurn(g, TurnOutcome::None, -1, -1);
        break;
    case 2:
        setTurn(g, TurnOutcome::JokerFirst, 2, -1);
        break;
    case 3:
        setTurn(g, TurnOutcome::BonusSecond, 3, 4);
        break;
    case 4:
        g.game.players = {{QString(), 10}};
        g.game.current = 0;
        break;
    case 5:
        g.pictures = SavedGame::Pictures::PictureSet;
        g.setFolderPath = QStringLiteral("/home/anna/Bilder 100%/Höfe \"neu\" 🐄/");
        g.setFile = g.setFolderPath + QStringLiteral("Хутір.kxd");
        g.groupFolder = QStringLiteral("Kühe, Schafe/");
        break;
    case 6:
        g.groupFolder = QStringLiteral("PRI/Oma Käthe/");
        break;
    case 7:
        setTurn(g, TurnOutcome::None, 3, -1);
        break;
    case 8:
        g.barShown = true;
        break;
    }
    // For variant 5 the path escapes '%' as %25 and the quote as %22, writes ö as its UTF-8 bytes
    // C3 B6 and the emoji as four bytes, and keeps the space as it is.
    const QByteArray bytes = savedGameRecords(g).bytes();
    const std::optional<SavedGame> back = parseSavedGame(bytes);
    QVERIFY(back);
    // Comparing the whole SavedGame shows that every field, including board sides, phase and
    // paths, survives writing and reading.
    QCOMPARE(*back, g);
    // Paths are stored as printable ASCII whatever they hold, so the code page loses nothing.
    if (variant == 5)
        QVERIFY(bytes.contains("\"/home/anna/Bilder 100%25/H%C3%B6fe %22neu%22 %F0%9F%90%84/\""));
}

void TestSavedGame::refused_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QString deal = QStringLiteral("[Karten]");
    const QString board = QStringLiteral("[Auf dem Tisch]");
    const QString players = QStringLiteral("[Spieler]");
    const QString turn = QStringLiteral("[Zug]");
    const QString pictures = QStringLiteral("[Bilder]");
    const QString count = QStringLiteral("[Kartenzahl]");
    auto row = [](const char* name, const QStringList& lines) {
        QTest::newRow(name) << recordLines(lines);
    };
    // Each file from garbageFiles() is refused as well.
    for (const auto& [name, bytes] : garbageFiles())
        QTest::newRow(qPrintable(name)) << bytes;
    QStringList lines = sampleLines();
    // The settings' header in place of the saved game's one is refused, even though everything
    // after it matches.
    lines[0] = QStringLiteral("T:") + fileHeader();
    row("the settings' header", lines);
    row("a later version", edited(count, -1, "N:4"));
    row("version 0", edited(count, -1, "N:0"));
    row("a bar neither shown nor hidden", edited(QStringLiteral("[Leiste]"), 1, "N:2"));
    // Version 1 files had no [Leiste] section, so one that carries it is not taken as version 1.
    row("version 1 with the bar of version 2", edited(count, -1, "N:1"));
    row("a number that is none", edited(count, 1, "N:vier"));
    row("a section label missing", edited(deal, 0, ""));
    row("a section label misspelt", edited(board, 0, "T:[Auf dem Tische]"));
    row("a field after the end", sampleLines() << "N:1");
    // Changing the pairs from 6 to 7 gives counts that match no row of the card-count table.
    row("counts of no card-count row", edited(count, 3, "N:7"));
    row("row number beyond the table", edited(count, 1, "N:70"));
    // Inserted before [Auf dem Tisch], the extra code lands at the end of [Karten], giving 16
    // cards for a count of 15.
    row("more places than the card count", edited(board, 0, "N:4", true));
    row("fewer places than the card count", edited(board, -1, ""));
    // Offset 4 is place 3; changing its 5 to 3 leaves picture 3 on three places and picture 5 on
    // one.
    row("a picture three times", edited(deal, 4, "N:3"));
    row("an empty place dealt", edited(deal, 1, "N:30000"));
    row("picture number 0", edited(deal, 12, "N:0"));
    // Place 0 is marked gone while its partner at place 1 stays, so only half the pair is taken.
    row("half a pair taken", edited(board, 1, "N:0"));
    row("no card left", [&] {
        QStringList l = sampleLines();
        const qsizetype at = l.indexOf("T:" + board);
        for (int i = 1; i <= 15; ++i)
            l[at + i] = QStringLiteral("N:0");
        return l;
    }());
    row("a side that is none", edited(board, 3, "N:3"));
    // Offset 6 is place 5, which is not among the turn's places 1 and 0.
    row("a card face up that the turn does not name", edited(board, 6, "N:2"));
    // Place 0 is the waiting step's second card, so it must lie face up.
    row("a card of the waiting step face down", edited(board, 1, "N:1"));
    // Version 2 knew only 0 and 1 as sides, so the 2 left on places 0 and 1 is refused.
    row("a side of version 3 in a file of version 2", [&] {
        QStringList l = edited(count, -1, "N:2");
        return l; // places 0 and 1 say 2
    }());
    row("pictures neither catalogue nor set", edited(pictures, 1, "N:3"));
    // Group folders must lie under KXP or PRI, so a climb out with ".." is refused.
    row("a group folder outside KXP and PRI", edited(pictures, 3, "T:../../etc/"));
    row("a group folder without its slash", edited(pictures, 3, "T:KXP/Tiere"));
    // The writer would escape ö, so an unescaped non-ASCII path is not one it wrote. In the next
    // row, %C3 alone is not whole UTF-8.
    row("a path not written as the writer writes it", edited(pictures, 3, "T:KXP/Höfe/"));
    row("a path of broken UTF-8", edited(pictures, 3, "T:KXP/H%C3/"));
    // The set file lies under /tmp/other while the set folder is /tmp/DLO/, so the file is outside
    // its folder.
    row("a set file outside its folder", [&] {
        QStringList l = edited(pictures, 1, "N:2");
        const qsizetype at = l.indexOf("T:" + pictures);
        l[at + 3] = QStringLiteral("T:Hof/");
        l[at + 4] = QStringLiteral("T:/tmp/other/Hof.kxd");
        l[at + 5] = QStringLiteral("T:/tmp/DLO/");
        return l;
    }());
    row("back style 4", edited(pictures, 6, "N:4"));
    row("back 0", edited(pictures, 7, "N:0"));
    row("no player and a current player 2", [&] {
        QStringList l = edited(players, 1, "N:0");
        return l;
    }());
    row("current player beyond the players", edited(players, 2, "N:4"));
    row("a negative score", edited(players, 4, "N:-5"));
    row("a text with a quote in it", edited(turn, 4, "i\"Die Karten sind gleich.\""));
    row("outcome 7", edited(turn, 1, "N:7"));
    // Places run from 0 to 14, so 15 is beyond the deal.
    row("a turned card beyond the card count", edited(turn, 2, "N:15"));
    // Places 6 and 8 hold the pair of picture 7 that was already taken.
    row("a turned card that was taken", [&] {
        QStringList l = edited(turn, 2, "N:6");
        l[l.indexOf("T:" + turn) + 3] = QStringLiteral("N:8");
        return l;
    }());
    // Second place 3 holds picture 5, against the first place's picture 3.
    row("a pair of different pictures", edited(turn, 3, "N:3"));
    row("one card turned twice", edited(turn, 3, "N:1"));
    // Outcome 1 names a joker as the first card, but place 1 holds a picture.
    row("a joker as first card that is a picture", [&] {
        QStringList l = edited(turn, 1, "N:1");
        l[l.indexOf("T:" + turn) + 3] = QStringLiteral("N:-1");
        return l;
    }());
    row("nothing waits but two cards are named", edited(turn, 1, "N:0"));
    // open sets nothing waiting, puts the given place as the first card and no second card, the
    // shape of an open first picture.
    const auto open = [&](const char* place) {
        QStringList l = edited(turn, 1, "N:0");
        l[l.indexOf("T:" + turn) + 2] = QLatin1String(place);
        l[l.indexOf("T:" + turn) + 3] = QStringLiteral("N:-1");
        return l;
    };
    // Place 2 holds the joker and place 6 a taken card, so neither can be an open first picture.
    row("nothing waits but a joker is open", open("N:2"));
    row("nothing waits but a taken card is open", open("N:6"));
}

// Games kept by the versions before are read as they were kept: the board said only which
// cards were on the table, the turn which of them lay face up; version 1 had no bar section
// (the bar hidden).
void TestSavedGame::olderVersion() {
    struct Turn {
        TurnOutcome waiting;
        int first;
        int second;
    };
    for (const int version : {1, 2}) {
        for (const Turn turn : {Turn{TurnOutcome::Pair, 1, 0}, Turn{TurnOutcome::None, -1, -1},
                                Turn{TurnOutcome::None, 3, -1}, // a first picture open
                                Turn{TurnOutcome::JokerFirst, 2, -1}}) {
            SavedGame expected = sampleGame();
            setTurn(expected, turn.waiting, turn.first, turn.second);
            QStringList lines = sampleLines();
            lines[1] = QStringLiteral("N:%1").arg(version);
            const qsizetype board = lines.indexOf(QStringLiteral("T:[Auf dem Tisch]"));
            // Older boards marked a card only as on the table (1) or gone (0), so every 2 becomes
            // 1 and the face-up cards must come from the turn alone.
            for (int p = 1; p <= 15; ++p)
                lines[board + p].replace(QStringLiteral("N:2"), QStringLiteral("N:1"));
            const qsizetype at = lines.indexOf(QStringLiteral("T:[Zug]"));
            // The turn fields are written from the Turn, and parseSavedGame must turn up exactly
            // these places, as setTurn does for expected.
            lines[at + 1] = QStringLiteral("N:%1").arg(int(turn.waiting));
            lines[at + 2] = QStringLiteral("N:%1").arg(turn.first);
            lines[at + 3] = QStringLiteral("N:%1").arg(turn.second);
            if (version == 1) {
                // The value line is removed through the label's index first, and only then the
                // label, which could no longer be found afterwards.
                lines.removeAt(lines.indexOf(QStringLiteral("T:[Leiste]")) + 1);
                lines.removeAll(QStringLiteral("T:[Leiste]"));
            }
            const std::optional<SavedGame> game = parseSavedGame(recordLines(lines));
            QVERIFY2(game, qPrintable(QStringLiteral("version %1, waiting %2, first %3")
                                          .arg(version)
                                          .arg(int(turn.waiting))
                                          .arg(turn.first)));
            QCOMPARE(*game, expected);
            // A game without the bar section reads as having the bar hidden.
            QVERIFY(!game->barShown);
        }
    }
}

// A damaged, foreign or inconsistent file is never taken for a game.
void TestSavedGame::refused() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!parseSavedGame(bytes));
}

// A file cut off anywhere is refused.
void TestSavedGame::cutAnywhere() {
    const QByteArray whole = savedGameRecords(sampleGame()).bytes();
    QVERIFY(parseSavedGame(whole));
    // Every proper prefix, from the empty file up to one byte short, must be refused; the size is
    // given in the failure message.
    for (qsizetype size = 0; size < whole.size(); ++size)
        QVERIFY2(!parseSavedGame(whole.left(size)), qPrintable(QString::number(size)));
}

// The game on the table with the state's card-count row, group and backs.
void TestSavedGame::capture() {
    const SavedGame g = sampleGame();
    GameState state;
    // deckSize is set equal to cardCount, as in the count row of a dealt game.
    state.countRow.countChoice = g.countChoice;
    state.countRow.cardCount = state.countRow.deckSize = g.cardCount;
    state.countRow.pairCount = g.pairCount;
    state.countRow.jokerCount = g.jokerCount;
    state.countRow.bonusCount = g.bonusCount;
    state.catalogue.currentGroup = 1;
    state.catalogue.groupFolder = {QString(), QStringLiteral("KXP/Tiere/")};
    state.pictureSet.setFilePath = QStringLiteral("/old/set.kxd"); // an earlier set, not in force
    // With backsDir equal to backsDirR, the capture gives back style 1, the sample's value.
    state.backs.backsDirR = QStringLiteral("/t/KXX/XRr/");
    state.backs.backsDir = state.backs.backsDirR;
    state.catalogue.catalogueType = 77; // a set's unknown style left the backs as they were
    state.settings.backNumber = g.backNumber;
    // Neither the earlier set path nor the unknown catalogueType changes the result, which must
    // equal the sample in every field.
    QCOMPARE(captureGame(state, g.game, g.message, g.nameDisplay), g);
}

void TestSavedGame::apply_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("applies");
    QTest::newRow("as saved") << "" << true;
    QTest::newRow("group folder removed") << "folder gone" << false;
    QTest::newRow("catalogue names another folder for the group") << "other folder" << false;
    QTest::newRow("group beyond the catalogue") << "group 3" << false;
    QTest::newRow("group with fewer pictures than the deal") << "picture 21" << false;
    QTest::newRow("joker picture beyond the group's") << "joker picture 3" << false;
    QTest::newRow("back beyond the backs") << "back 5" << false;
}

void TestSavedGame::apply() {
    QFETCH(QString, damage);
    QFETCH(bool, applies);
    TempProgram program;
    writeTree(program);
    SavedGame g = sampleGame();
    // Each damage changes one thing. Joker picture 3 exceeds the two jokers of Tiere, back 5
    // exceeds the four backs, and each such case makes applySavedGame return false.
    if (damage == QLatin1String("folder gone"))
        program.remove(QStringLiteral("KXP/Tiere"));
    else if (damage == QLatin1String("other folder"))
        g.groupFolder = QStringLiteral("KXP/Haus/");
    else if (damage == QLatin1String("group 3"))
        g.group = 3;
    else if (damage == QLatin1String("picture 21")) {
        QVector<CardCode> faces = g.game.board.faces();
        // Picture 8 on places 7 and 9 becomes 21, one beyond the 20 pictures of Tiere.
        std::replace(faces.begin(), faces.end(), CardCode(8), CardCode(21));
        g.game.board.lay(faces);
    } else if (damage == QLatin1String("joker picture 3"))
        g.game.jokerPicture = 3;
    else if (damage == QLatin1String("back 5"))
        g.backNumber = 5;

    GameState state = startState(program);
    QCOMPARE(applySavedGame(state, g), applies);
    if (!applies)
        return;
    QCOMPARE(state.catalogue.currentGroup, 1);
    QCOMPARE(state.catalogue.catalogueSource, CatalogueSource::Catalogue);
    QCOMPARE(state.catalogue.catalogueType, 1);
    // Back style 1 selects backsDirR.
    QCOMPARE(state.backs.backsDir, state.backs.backsDirR);
    QCOMPARE(state.settings.backNumber, 3);
    QCOMPARE(state.countRow.countChoice, 34);
    QCOMPARE(state.countRow.cardCount, 15);
    QCOMPARE(state.countRow.deckSize, 15);
    QCOMPARE(state.countRow.mainWidth, 12795);
    QCOMPARE(state.countRow.mainHeight, 7200);
}

// A private group puts the private catalogue in force, a picture set the set, as their windows
// would; a set whose file or folder has gone is refused.
void TestSavedGame::applyPrivateAndSet() {
    TempProgram program;
    writeTree(program);
    SavedGame g = sampleGame();
    g.groupFolder = QStringLiteral("PRI/Familie/");
    g.game.jokerPicture = 3;
    g.backStyle = 0;
    GameState state = startState(program);
    // Familie is listed with 3 jokers and 9 pictures, so joker picture 3, which Tiere refuses, is
    // accepted here.
    QVERIFY(applySavedGame(state, g));
    // The private catalogue replaces the standard one: one group, counted as private.
    QCOMPARE(state.catalogue.groupCount, 1);
    QCOMPARE(state.catalogue.privateGroupCount, 1);
    QCOMPARE(state.catalogue.groupPictureCount.value(1), 9);
    // Back style 0 selects backsDirN.
    QCOMPARE(state.backs.backsDir, state.backs.backsDirN);

    g.pictures = SavedGame::Pictures::PictureSet;
    g.groupFolder = QStringLiteral("Hof/");
    g.setFolderPath = program.path(QStringLiteral("DLO/"));
    g.setFile = g.setFolderPath + QStringLiteral("Hof.kxd");
    g.game.jokerPicture = 1;
    // Hof lists 8 pictures, enough for the sample's pictures 1 to 8, and back style 3 selects
    // backsDirR3.
    g.backStyle = 3;
    state = startState(program);
    QVERIFY(applySavedGame(state, g));
    QCOMPARE(state.catalogue.catalogueSource, CatalogueSource::PictureSet);
    QCOMPARE(state.pictureSet.setFileName, QStringLiteral("Hof.kxd"));
    QCOMPARE(state.pictureSet.setFolder, QStringLiteral("Hof/"));
    QCOMPARE(state.backs.backsDir, state.backs.backsDirR3);

    // Removing the set's folder, and then its file with the folder back, each makes the apply
    // fail; a fresh startState is used every time.
    program.remove(QStringLiteral("DLO/Hof"));
    state = startState(program);
    QVERIFY(!applySavedGame(state, g));
    program.makeDir(QStringLiteral("DLO/Hof"));
    program.remove(QStringLiteral("DLO/Hof.kxd"));
    state = startState(program);
    QVERIFY(!applySavedGame(state, g));
}

// At start: nothing, a game to offer (the state passed in untouched), or a file set aside.
void TestSavedGame::find() {
    TempProgram program;
    writeTree(program);
    const GameState state = startState(program);
    const QString file = QStringLiteral("KXX/KX_Spielstand.dat");
    // The saved game lives at KXX/KX_Spielstand.dat under the program folder.
    QCOMPARE(savedGameFile(state), program.path(file));
    QCOMPARE(findSavedGame(state).kind, SavedGameFound::Kind::None);

    const QByteArray bytes = savedGameRecords(sampleGame()).bytes();
    program.write(file, bytes);
    // A whole file that applies is offered together with its parsed game.
    const SavedGameFound found = findSavedGame(state);
    QCOMPARE(found.kind, SavedGameFound::Kind::Usable);
    QCOMPARE(found.game, sampleGame());
    QCOMPARE(found.game.cardsLeft(), 12);
    QCOMPARE(program.read(file), bytes); // offered, not yet used or removed

    // Half the file fails to parse, so it is renamed to the file name plus a suffix ending in
    // .bad, freeing the original name.
    program.write(file, bytes.left(bytes.size() / 2));
    const SavedGameFound damaged = findSavedGame(state);
    QCOMPARE(damaged.kind, SavedGameFound::Kind::SetAside);
    QVERIFY(!program.exists(file));
    QVERIFY(damaged.setAsideAs.startsWith(program.path(file) + QLatin1Char('.')));
    QVERIFY(damaged.setAsideAs.endsWith(QLatin1String(".bad")));
    QFile aside(damaged.setAsideAs);
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), bytes.left(bytes.size() / 2)); // renamed, never changed
    // Once the file is set aside, the next search finds nothing.
    QCOMPARE(findSavedGame(state).kind, SavedGameFound::Kind::None);

    // Whole, but its group has gone since.
    program.write(file, bytes);
    program.remove(QStringLiteral("KXP/Tiere"));
    // A file that parses is still set aside when its group folder has gone, so finding also checks
    // the game against the folders on disk.
    QCOMPARE(findSavedGame(state).kind, SavedGameFound::Kind::SetAside);
    QVERIFY(!program.exists(file));
}

// A second file set aside within the same second keeps the first one.
void TestSavedGame::setAsideTwice() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    const QString file = QStringLiteral("KXX/KX_Spielstand.dat");
    program.write(file, "eins");
    // Each call renames the current file and returns its new name.
    const QString first = setSavedGameAside(state);
    program.write(file, "zwei");
    const QString second = setSavedGameAside(state);
    QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
    QCOMPARE(QDir(program.path(QStringLiteral("KXX"))).entryList({"*.bad"}).size(), 2);
    // With no file left, setting aside returns an empty string.
    QCOMPARE(setSavedGameAside(state), QString()); // nothing left to set aside
}

// Wishes handed over quickly one after another: the file ends as the last one says, removed
// or written, never as an older one.
void TestSavedGame::writerKeepsTheNewest() {
    TempProgram program;
    const QString path = program.path(QStringLiteral("KXX/KX_Spielstand.dat"));
    SavedGameWriter writer;
    SavedGame g = sampleGame();
    // 200 writes are queued back to back, each with a higher score for the first player; only the
    // last, score 199, may end up on disk.
    for (qint16 score = 0; score < 200; ++score) {
        g.game.players[0].score = score;
        writer.write(path, savedGameRecords(g));
    }
    writer.waitUntilDone();
    QCOMPARE(program.read(QStringLiteral("KXX/KX_Spielstand.dat")), savedGameRecords(g).bytes());
    // A removal queued after the writes ends with no file.
    writer.remove(path);
    writer.waitUntilDone();
    QVERIFY(!QFileInfo::exists(path));
    // A removal queued right after a write still wins over it.
    writer.write(path, savedGameRecords(g));
    writer.remove(path);
    writer.waitUntilDone();
    QVERIFY(!QFileInfo::exists(path));
    {
        SavedGameWriter closing;
        closing.write(path, savedGameRecords(g));
    } // the destructor finishes the write
    QCOMPARE(program.read(QStringLiteral("KXX/KX_Spielstand.dat")), savedGameRecords(g).bytes());
    // Exactly one file is left in KXX, so the queued writes left no temporary files behind.
    QCOMPARE(QDir(program.path(QStringLiteral("KXX"))).entryList(QDir::Files).size(), 1);
}

QTEST_GUILESS_MAIN(TestSavedGame)
#include "test_savedgame.moc"
