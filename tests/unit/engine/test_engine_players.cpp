/*
 * Tests the engine's handling of players: gathering the active players and shuffling their order
 * in 25 exchange passes, passing the turn round the table, adding points within 0 .. 32767, and
 * playing whole games through the recording fake port. The seat helper puts a chosen order on a
 * running game through resumeGame, and SeededGame builds a clock-seeded engine over 60-picture
 * groups with players P1 .. Pn. Whole games are checked two ways: against a tally kept from the
 * sounds the port records, and step by step against a model of the rules kept in the test and
 * clicked at random from a second seeded source.
 */
#include "fakeport.h"

#include "engine/cardcount.h"

#include <QTest>

// Who plays in which order, scoring with its floor, and whole games driven through the fake.
class TestPlayers : public QObject {
    Q_OBJECT

private slots:
    void shuffleMakesExactly25Passes();
    void collect_data();
    void collect();
    void turnWrapsRound_data();
    void turnWrapsRound();
    void points_data();
    void points();
    void wholeGame_data();
    void wholeGame();
    void newGameFromTheScoreList();
    void stepByStep_data();
    void stepByStep();
};

namespace {

// A game of these players, in this order, on a board of one pair.
void seat(Engine& engine, FakePort& port, const QStringList& names) {
    Game game;
    game.board.lay({1, 1});
    for (const QString& name : names)
        game.players.append({name, 0});
    // An empty list still seats one default player, so the game always has someone whose turn it
    // is.
    if (game.players.isEmpty())
        game.players.append(Player{});
    game.phase = TurnPhase::FirstCard;
    // resumeGame takes the prepared game as it stands; the log is cleared afterwards so each test
    // sees only its own calls.
    engine.resumeGame(game, QString());
    port.log.clear();
}

// A seeded engine over a recording port: a row of a group of 60 pictures, players P1 .. Pn.
struct SeededGame {
    // Members are built in declaration order: the state first, then the port over it, then the
    // random seeded by the constructor, then the engine over all three.
    GameState state;
    FakePort port{state};
    ClockRandom random;
    Engine engine{state, port, random};

    SeededGame(int row, int players, quint32 seed) : random(seed) {
        // Two groups of 60 pictures, enough for row 69's 52 pairs, the largest row played below.
        giveGroups(state, 2, 60, 3);
        applyCountRow(state.countRow, static_cast<qint16>(row));
        for (int i = 1; i <= players; ++i)
            port.players << QStringLiteral("P%1").arg(i);
        port.engine = &engine;
    }
};

// Names in seating order, for comparing orders after a shuffle or a seat.
QStringList namesOf(const Game& game) {
    QStringList names;
    for (const Player& player : game.players)
        names << player.name;
    return names;
}

} // namespace

// Equal draws exchange nothing but still count as a pass; no value beyond the 50 is drawn.
void TestPlayers::shuffleMakesExactly25Passes() {
    GameState state;
    FakePort port(state);
    ScriptedRandom random;
    // Scripts 25 passes of two draws from 1 .. 5 and applies each to the expected order; every
    // pass with pass % 3 == 0 draws the same name twice. Pass 1, for example, draws 2 and 5 and
    // exchanges B and E.
    QStringList expected{"A", "B", "C", "D", "E"};
    for (int pass = 0; pass < 25; ++pass) {
        const int a = pass % 5 + 1;
        const int b = pass % 3 == 0 ? a : (3 * pass + 1) % 5 + 1;
        random.queue(5, {a, b});
        expected.swapItemsAt(a - 1, b - 1);
    }
    // A value the shuffle must leave undrawn: the 25 passes use exactly 50.
    random.script << 0.0;
    Engine engine(state, port, random);
    port.engine = &engine;
    // Seated before shuffling, so the passes start from the order A .. E.
    seat(engine, port, {"A", "B", "C", "D", "E"});
    engine.shufflePlayers();
    QCOMPARE(random.drawn, 50);
    QCOMPARE(namesOf(engine.game()), expected);
    // Shuffling the players makes no calls on the port.
    QVERIFY(port.log.isEmpty());
}

void TestPlayers::collect_data() {
    QTest::addColumn<QStringList>("players");
    QTest::addColumn<int>("draws");
    // With fewer than two players nothing is shuffled and nothing drawn; with two or more the 25
    // passes draw 50 values.
    QTest::newRow("none") << QStringList{} << 0;
    QTest::newRow("one") << QStringList{"Anna"} << 0;
    QTest::newRow("two") << QStringList{"Anna", "Ben"} << 50;
    QTest::newRow("eighteen") << QStringList{"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                                             "10", "11", "12", "13", "14", "15", "16", "17", "18"}
                              << 50;
}

void TestPlayers::collect() {
    QFETCH(QStringList, players);
    QFETCH(int, draws);
    GameState state;
    FakePort port(state);
    port.players = players;
    ScriptedRandom random;
    Engine engine(state, port, random);
    port.engine = &engine;
    // A game of four, with the turn moved on and 5 points given, so gathering has both a turn and
    // scores to reset.
    seat(engine, port, {"X", "Y", "Z", "W"});
    engine.nextPlayer();
    engine.addPoints(5);
    engine.gatherPlayers();

    const Game& game = engine.game();
    QCOMPARE(random.drawn, draws);
    // namedPlayers counts only the names gathered from the port.
    QCOMPARE(game.namedPlayers(), players.size());
    QCOMPARE(game.current, 0);
    // Compared as sorted lists, since gathering shuffles the order; with nobody, the game's own
    // entries are left out of the comparison.
    QStringList order = players.isEmpty() ? QStringList{} : namesOf(game);
    std::sort(order.begin(), order.end());
    std::sort(players.begin(), players.end());
    QCOMPARE(order, players);
    for (const Player& player : game.players)
        QCOMPARE(player.score, 0);
    QCOMPARE(port.linesStartingWith("collectActivePlayers").size(), 1);
    // After gathering, the display holds the first player's bare name, without the score that
    // showCurrentPlayer adds.
    QCOMPARE(port.nameDisplay, game.players[0].name); // empty with nobody marked
    // The pointer is readied for player 1.
    QCOMPARE(port.pointer, QStringLiteral("pointerReady 1"));
}

void TestPlayers::turnWrapsRound_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<QString>("shown"); // name display after the last pass
    // From P1, three passes go round to 1 and then on to 2; the last display shows P2 with score
    // 0.
    QTest::newRow("three") << 3 << QList<int>{2, 3, 1, 2} << "P2 (0)";
    QTest::newRow("one") << 1 << QList<int>{1, 1} << "P1 (0)";
    // nobody marked: every point goes to index 1, under an empty name
    QTest::newRow("none") << 0 << QList<int>{1, 1} << " (5)";
}

void TestPlayers::turnWrapsRound() {
    QFETCH(int, count);
    QFETCH(QList<int>, turns);
    QFETCH(QString, shown);
    GameState state;
    FakePort port(state);
    for (int i = 1; i <= count; ++i)
        port.players << QStringLiteral("P%1").arg(i);
    ClockRandom random(3);
    Engine engine(state, port, random);
    port.engine = &engine;
    // Gathering shuffles the players, so the seat afterwards puts them back into a known order.
    engine.gatherPlayers();
    seat(engine, port, port.players); // in the order P1, P2, ...
    if (count == 0)
        engine.addPoints(5);
    for (int expected : turns) {
        engine.nextPlayer();
        // current counts from 0 while the expected turns count from 1.
        QCOMPARE(engine.game().current + 1, expected);
    }
    QCOMPARE(port.nameDisplay, shown);
}

void TestPlayers::points_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("after");
    QTest::newRow("pair") << 0 << 5 << 5;
    QTest::newRow("unequal") << 12 << 0 << 12;
    // Scores stay within 0 .. 32767: 15 - 10 gives 5, 5 - 10 floors at 0, 32765 + 10 caps at
    // 32767, and 100 - 32768 floors at 0 without wrapping.
    QTest::newRow("joker on 15") << 15 << -10 << 5;
    QTest::newRow("joker on 5") << 5 << -10 << 0;
    QTest::newRow("joker on 0") << 0 << -10 << 0;
    QTest::newRow("bonus below the top") << 32757 << 10 << 32767;
    QTest::newRow("bonus at the top") << 32765 << 10 << 32767;
    QTest::newRow("lowest points") << 100 << -32768 << 0;
}

void TestPlayers::points() {
    QFETCH(int, before);
    QFETCH(int, points);
    QFETCH(int, after);
    GameState state;
    FakePort port(state);
    ScriptedRandom random;
    Engine engine(state, port, random);
    port.engine = &engine;
    Game game;
    game.board.lay({1, 1});
    game.players = {{QStringLiteral("Dora"), 1},
                    {QStringLiteral("Emil"), qint16(before)},
                    {QStringLiteral("Fritz"), 3}};
    // Only the current player, index 1, may change; the others must keep 1 and 3.
    game.current = 1;
    game.phase = TurnPhase::FirstCard;
    engine.resumeGame(game, QString());
    port.log.clear();
    engine.addPoints(static_cast<qint16>(points));
    QCOMPARE(engine.game().players[1].score, after);
    QCOMPARE(engine.game().players[0].score, 1);
    QCOMPARE(engine.game().players[2].score, 3);
    // Adding points shows the status and makes no other call on the port.
    QCOMPARE(port.log, QStringList{"showStatus"});
    engine.showCurrentPlayer();
    // The display reads the name followed by the new score in parentheses.
    QCOMPARE(port.nameDisplay, QStringLiteral("Emil (%1)").arg(after));
}

void TestPlayers::wholeGame_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("mistakes");
    // Seven rows, each played cleanly by three players and with mistakes by four.
    for (int row : {0, 21, 34, 56, 62, 64, 69}) {
        QTest::addRow("row %d, 3 players", row) << row << 3 << false;
        QTest::addRow("row %d, 4 players, mistakes", row) << row << 4 << true;
    }
    // One player and nobody: the turn never passes, so current must end at 0.
    QTest::newRow("row 64, 1 player, mistakes") << 64 << 1 << true;
    QTest::newRow("row 64, nobody, mistakes") << 64 << 0 << true;
}

// Whole games through the engine, with the card sound requested by the board as the main
// window does. The scores are checked against an independent tally kept from the sounds.
void TestPlayers::wholeGame() {
    QFETCH(int, row);
    QFETCH(int, players);
    QFETCH(bool, mistakes);
    for (quint32 seed = 1; seed <= 5; ++seed) {
        SeededGame seeded(row, players, seed);
        GameState& state = seeded.state;
        FakePort& port = seeded.port;
        Engine& engine = seeded.engine;
        // Each shown card asks for the card sound, so each click yields exactly one Karte sound.
        port.onShowCard = [&] { engine.playCardSound(); };
        QHash<QString, int> tally;
        QHash<QString, int> sounds;
        // Scores each sound the moment it plays, for the player current at that moment: -10 for
        // Joker, +10 for APPLAUS1, +5 for APPLAUS2, 0 otherwise, floored at 0. It only matches the
        // engine if every sound plays before the turn passes.
        port.onCall = [&](const QString& line) {
            if (!line.startsWith(QLatin1String("playSound ")))
                return;
            const QString sound = line.mid(10);
            // Karte1 .. Karte8 are counted under one key, since which one sounds depends on the
            // draw.
            ++sounds[sound.startsWith(QLatin1String("Karte")) ? QStringLiteral("Karte") : sound];
            const int points = sound == QLatin1String("Joker")      ? -10
                               : sound == QLatin1String("APPLAUS1") ? 10
                               : sound == QLatin1String("APPLAUS2") ? 5
                                                                    : 0;
            // With nobody seated the current name is empty, which is also the key of the game's
            // unnamed entry.
            int& score = tally[engine.game().currentName()];
            score = qMax(0, score + points);
        };
        QVERIFY(startTestGame(engine));
        // playWholeGame returns the number of clicks, which the Karte count must equal below.
        const int clicks = playWholeGame(engine, port, mistakes);
        QVERIFY(clicks > 0);

        QCOMPARE(engine.game().phase, TurnPhase::Over);
        // Status 0 0 0: no cards, jokers or bonus cards remain.
        QCOMPARE(port.status, QStringLiteral("0 0 0"));
        for (int p = 0; p < state.countRow.deckSize; ++p) {
            QVERIFY(!engine.isOnBoard(p));
            QVERIFY(port.hidden[p]);
        }
        // Each pair, joker and bonus card gives its sound exactly once.
        QCOMPARE(sounds.value("APPLAUS2"), state.countRow.pairCount);
        QCOMPARE(sounds.value("Joker"), state.countRow.jokerCount);
        QCOMPARE(sounds.value("APPLAUS1"), state.countRow.bonusCount);
        QCOMPARE(sounds.value("Karte"), clicks);
        // Ungleich sounds occur exactly when mistakes are made and the row has more than one pair.
        QCOMPARE(sounds.value("Ungleich") > 0, mistakes && state.countRow.pairCount > 1);
        if (mistakes &&
            state.countRow.jokerCount + state.countRow.bonusCount >= 10) // jokers and bonus cards
            QVERIFY(!port.linesStartingWith("setMessage Zweite Karte").isEmpty()); // as second
        // Every final score equals the tally kept from the sounds.
        for (const Player& player : engine.game().players)
            QCOMPARE(int(player.score), tally.value(player.name));
        QCOMPARE(port.linesStartingWith("revealAll").size(), 1);
        QCOMPARE(port.linesStartingWith("showScoreList").size(), 1);
        QCOMPARE(port.message, QStringLiteral("Ende des Spiels."));
        if (players <= 1)
            QCOMPARE(engine.game().current, 0);
    }
}

// The score list asks for a new game: it is dealt at once, and scores start again from 0.
void TestPlayers::newGameFromTheScoreList() {
    GameState state;
    giveGroups(state, 1, 40, 2);
    applyCountRow(state.countRow, 34);
    FakePort port(state);
    port.players = {"Anna", "Ben"};
    ClockRandom random(11);
    Engine engine(state, port, random);
    port.engine = &engine;
    // When the score list asks for a new game, the fake deals one at once through startTestGame.
    port.onNewGame = [&] { QVERIFY(startTestGame(engine)); };
    // The fake answers yes when the score list asks whether to play again.
    port.scoreListAnswer = true;
    QVERIFY(startTestGame(engine));
    const QVector<CardCode> firstDeal = engine.game().board.faces();
    // Taken once and kept: the checks after the second deal read the new board through this same
    // reference.
    const Board& board = engine.game().board;

    // play until the end sequence has dealt again
    while (port.linesStartingWith("startNewGame").isEmpty()) {
        // Bounds the loop in case the game never reaches its end.
        QVERIFY(port.log.size() < 10000);
        for (int p = 0; p < state.countRow.deckSize && board.cardsLeft() > 0; ++p) {
            if (!engine.isOnBoard(p))
                continue;
            engine.cardClicked(p);
            for (int q = p + 1;
                 q < state.countRow.deckSize && engine.game().phase == TurnPhase::SecondCard; ++q)
                if (board.face(q) == board.face(p))
                    engine.cardClicked(q);
            engine.continueStep();
            break;
        }
    }
    const Game& game = engine.game();
    QCOMPARE(game.phase, TurnPhase::FirstCard);
    QCOMPARE(board.cardsLeft(), state.countRow.deckSize);
    for (const Player& player : game.players)
        QCOMPARE(player.score, 0);
    // The second seeded deal differs from the first.
    QVERIFY(board.faces() != firstDeal);
    for (int p = 0; p < state.countRow.deckSize; ++p)
        QCOMPARE(board.side(p), Board::Side::Down);

    port.scoreListAnswer = false;
    // With the answer now no, a second game is played through to its end.
    QVERIFY(playWholeGame(engine, port, true) > 0);
    QCOMPARE(game.phase, TurnPhase::Over);
}

void TestPlayers::stepByStep_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("players");
    QTest::newRow("10 cards, 2 players") << 0 << 2;
    QTest::newRow("15 cards with jokers and bonus, 3 players") << 34 << 3;
    QTest::newRow("105 cards, 5 players") << 64 << 5;
}

// Seeded games of clicks at random, the model alone: after every click and every continuing
// click the board, the scores, whose turn it is and the phase are what the rules make of them,
// kept here independently of the engine.
void TestPlayers::stepByStep() {
    QFETCH(int, row);
    QFETCH(int, players);
    for (quint32 seed = 1; seed <= 20; ++seed) {
        SeededGame seeded(row, players, seed);
        const GameState& state = seeded.state;
        Engine& engine = seeded.engine;
        QVERIFY(startTestGame(engine));
        const Game& game = engine.game();
        const QVector<CardCode> faces = game.board.faces();
        const int n = int(faces.size());

        // what the rules say
        QVector<Board::Side> sides(n, Board::Side::Down);
        QVector<int> scores(players, 0);
        int current = 0;
        QList<int> open;
        auto check = [&](const char* when) {
            const QByteArray where = QByteArray(when) + " (seed " + QByteArray::number(seed) + ")";
            for (int p = 0; p < n; ++p)
                QVERIFY2(game.board.side(p) == sides[p], where.constData());
            for (int i = 0; i < players; ++i)
                QVERIFY2(game.players[i].score == scores[i], where.constData());
            QVERIFY2(game.current == current, where.constData());
            // Besides the model, the engine's own turnFits check must hold.
            QVERIFY2(game.turnFits(), where.constData());
        };

        ClockRandom choice(seed + 1000);
        // Bounded at 20000 steps in case the game never ends.
        for (int step = 0; game.running() && step < 20000; ++step) {
            QList<int> clickable;
            for (int p = 0; p < n; ++p)
                if (sides[p] != Board::Side::Gone)
                    clickable << p;
            // drawFrom gives 1 .. k, so one is subtracted; places that are up stay clickable, so
            // the open card can be chosen again.
            const int place = clickable[drawFrom(choice, int(clickable.size())) - 1];
            const bool sameCard = open.size() == 1 && open[0] == place;
            engine.cardClicked(place);
            // Clicking the single open card again must change nothing.
            if (sameCard) {
                check("the open card again");
                continue;
            }
            sides[place] = Board::Side::Up;
            open << place;
            const CardCode face = faces[place];
            const bool special = face == Card::Joker || face == Card::Bonus;
            // A first picture waits for a second one; a joker or bonus card is judged at once,
            // even as the first card.
            if (!special && open.size() == 1) {
                QCOMPARE(game.phase, TurnPhase::SecondCard);
                check("a first picture");
                continue;
            }
            int points = 0;
            if (face == Card::Joker)
                points = state.scoring.joker;
            else if (face == Card::Bonus)
                points = state.scoring.bonus;
            else
                points = faces[open[0]] == face ? state.scoring.pair : state.scoring.unequal;
            // Floored at 0, as the engine does.
            scores[current] = qMax(0, scores[current] + points);
            QCOMPARE(game.phase, TurnPhase::Waiting);
            check("judged");

            engine.continueStep();
            // The turn passes after a joker or two unequal pictures; a bonus card or a found pair
            // keeps it.
            const bool passes = face == Card::Joker || (!special && faces[open[0]] != face);
            // A special card leaves the board; if it came second, the first picture turns back
            // down.
            if (special) {
                sides[place] = Board::Side::Gone;
                if (open.size() == 2)
                    sides[open[0]] = Board::Side::Down;
            } else {
                // Two equal pictures leave the board; two unequal ones turn back down.
                for (int p : open)
                    sides[p] = faces[open[0]] == face ? Board::Side::Gone : Board::Side::Down;
            }
            // With a single player, the turn stays at index 0.
            if (passes && players > 1)
                current = (current + 1) % players;
            open.clear();
            check("carried out");
        }
        QCOMPARE(game.phase, TurnPhase::Over);
        // Every card has left the board.
        QCOMPARE(game.board.cardsLeft(), 0);
    }
}

QTEST_GUILESS_MAIN(TestPlayers)
#include "test_engine_players.moc"
