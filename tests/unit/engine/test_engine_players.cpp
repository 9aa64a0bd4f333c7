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
};

// Equal draws exchange nothing but still count as a pass; no value beyond the 50 is drawn.
void TestPlayers::shuffleMakesExactly25Passes() {
    GameState state;
    FakePort port(state);
    ScriptedRandom random;
    QVector<QString> expected(Card::MaxPlayers + 1);
    const QStringList names{"A", "B", "C", "D", "E"};
    for (int i = 0; i < names.size(); ++i)
        state.playerNames[i + 1] = expected[i + 1] = names[i];
    state.playerCount = 5;
    state.playerScores[3] = 40;
    for (int pass = 0; pass < 25; ++pass) {
        const int a = pass % 5 + 1;
        const int b = pass % 3 == 0 ? a : (3 * pass + 1) % 5 + 1;
        random.queue(5, {a, b});
        std::swap(expected[a], expected[b]);
    }
    random.script << 0.0;
    Engine engine(state, port, random);
    engine.shufflePlayers();
    QCOMPARE(random.drawn, 50);
    QCOMPARE(state.playerNames, expected);
    QCOMPARE(state.playerScores, QVector<qint16>(Card::MaxPlayers + 1, 0));
    QVERIFY(port.log.isEmpty());
}

void TestPlayers::collect_data() {
    QTest::addColumn<QStringList>("players");
    QTest::addColumn<int>("draws");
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
    state.currentPlayer = 4;
    engine.gatherPlayers();

    QCOMPARE(random.drawn, draws);
    QCOMPARE(state.playerCount, players.size());
    QCOMPARE(state.currentPlayer, 1);
    QStringList order;
    for (int i = 1; i <= state.playerCount; ++i)
        order << state.playerNames[i];
    std::sort(order.begin(), order.end());
    std::sort(players.begin(), players.end());
    QCOMPARE(order, players);
    QCOMPARE(port.linesStartingWith("collectActivePlayers").size(), 1);
    QCOMPARE(port.nameDisplay, state.playerNames[1]); // empty with nobody marked
    QCOMPARE(port.pointer, QStringLiteral("pointerReady 1"));
}

void TestPlayers::turnWrapsRound_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<QString>("shown"); // name display after the last pass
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
    engine.gatherPlayers();
    for (int i = 1; i <= count; ++i) // undo the shuffle so the order reads as P1, P2, ...
        state.playerNames[i] = QStringLiteral("P%1").arg(i);
    if (count == 0)
        engine.addPoints(state.currentPlayer, 5);
    for (int expected : turns) {
        engine.nextPlayer();
        QCOMPARE(state.currentPlayer, expected);
    }
    QCOMPARE(port.nameDisplay, shown);
}

void TestPlayers::points_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("after");
    QTest::newRow("pair") << 0 << 5 << 5;
    QTest::newRow("unequal") << 12 << 0 << 12;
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
    state.playerScores[7] = static_cast<qint16>(before);
    state.playerScores[8] = 3;
    engine.addPoints(7, static_cast<qint16>(points));
    QCOMPARE(state.playerScores[7], after);
    QCOMPARE(state.playerScores[8], 3);
    QCOMPARE(port.log, QStringList{"showStatus"});
    state.playerNames[7] = QStringLiteral("Emil");
    state.currentPlayer = 7;
    engine.showCurrentPlayer();
    QCOMPARE(port.nameDisplay, QStringLiteral("Emil (%1)").arg(after));
}

void TestPlayers::wholeGame_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("mistakes");
    for (int row : {0, 21, 34, 56, 62, 64, 69}) {
        QTest::addRow("row %d, 3 players", row) << row << 3 << false;
        QTest::addRow("row %d, 4 players, mistakes", row) << row << 4 << true;
    }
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
        GameState state;
        giveGroups(state, 2, 60, 3);
        applyCountRow(state, static_cast<qint16>(row));
        FakePort port(state);
        for (int i = 1; i <= players; ++i)
            port.players << QStringLiteral("P%1").arg(i);
        ClockRandom random(seed);
        Engine engine(state, port, random);
        port.onShowCard = [&] { engine.playCardSound(); };
        QVector<int> tally(Card::MaxPlayers + 1, 0);
        QHash<QString, int> sounds;
        port.onCall = [&](const QString& line) {
            if (!line.startsWith(QLatin1String("playSound ")))
                return;
            const QString sound = line.mid(10);
            ++sounds[sound.startsWith(QLatin1String("Karte")) ? QStringLiteral("Karte") : sound];
            const int points = sound == QLatin1String("Joker")      ? -10
                               : sound == QLatin1String("APPLAUS1") ? 10
                               : sound == QLatin1String("APPLAUS2") ? 5
                                                                    : 0;
            int& score = tally[state.currentPlayer];
            score = qMax(0, score + points);
        };
        QVERIFY(startTestGame(engine));
        const int clicks = playWholeGame(engine, port, mistakes);
        QVERIFY(clicks > 0);

        QCOMPARE(state.gameRunning, 0);
        QCOMPARE(state.cardsLeft, 0);
        QCOMPARE(state.jokersLeft, 0);
        QCOMPARE(state.bonusLeft, 0);
        for (int p = 0; p < state.deckSize; ++p) {
            QVERIFY(!engine.isOnBoard(p));
            QVERIFY(port.hidden[p]);
        }
        QCOMPARE(sounds.value("APPLAUS2"), state.pairCount);
        QCOMPARE(sounds.value("Joker"), state.jokerCount);
        QCOMPARE(sounds.value("APPLAUS1"), state.bonusCount);
        QCOMPARE(sounds.value("Karte"), clicks);
        QCOMPARE(sounds.value("Ungleich") > 0, mistakes && state.pairCount > 1);
        if (mistakes && state.jokerCount + state.bonusCount >= 10) // jokers and bonus cards
            QVERIFY(!port.linesStartingWith("setMessage Zweite Karte").isEmpty()); // as second
        for (int p = 0; p <= Card::MaxPlayers; ++p)
            QCOMPARE(int(state.playerScores[p]), tally[p]);
        QCOMPARE(port.linesStartingWith("revealAll").size(), 1);
        QCOMPARE(port.linesStartingWith("showScoreList").size(), 1);
        QCOMPARE(port.message, QStringLiteral("Ende des Spiels."));
        if (players == 1)
            QCOMPARE(state.currentPlayer, 1);
    }
}

// The score list asks for a new game: it is dealt at once, and scores start again from 0.
void TestPlayers::newGameFromTheScoreList() {
    GameState state;
    giveGroups(state, 1, 40, 2);
    applyCountRow(state, 34);
    FakePort port(state);
    port.players = {"Anna", "Ben"};
    ClockRandom random(11);
    Engine engine(state, port, random);
    port.onNewGame = [&] { QVERIFY(startTestGame(engine)); };
    port.scoreListAnswer = 1;
    QVERIFY(startTestGame(engine));
    const QVector<CardCode> firstDeal = state.board.mid(1, state.deckSize);

    // play until the end sequence has dealt again
    while (port.linesStartingWith("startNewGame").isEmpty()) {
        QVERIFY(port.log.size() < 10000);
        for (int p = 0; p < state.deckSize && state.cardsLeft > 0; ++p) {
            if (!engine.isOnBoard(p))
                continue;
            engine.cardClicked(p);
            for (int q = p + 1; q < state.deckSize && engine.turnPhase() == 1; ++q)
                if (engine.board().face(q) == engine.board().face(p))
                    engine.cardClicked(q);
            engine.continueStep();
            break;
        }
    }
    QCOMPARE(state.gameRunning, -1);
    QCOMPARE(state.cardsLeft, state.deckSize);
    QCOMPARE(engine.waitingForClick(), 0);
    QCOMPARE(engine.turnPhase(), 0);
    QCOMPARE(state.playerScores, QVector<qint16>(Card::MaxPlayers + 1, 0));
    QVERIFY(state.board.mid(1, state.deckSize) != firstDeal);
    for (int p = 0; p < state.deckSize; ++p) {
        QCOMPARE(engine.board().face(p), state.board[p + 1]);
        QCOMPARE(engine.board().side(p), Board::Side::Down);
    }

    port.scoreListAnswer = 0;
    QVERIFY(playWholeGame(engine, port, true) > 0);
    QCOMPARE(state.gameRunning, 0);
}

QTEST_GUILESS_MAIN(TestPlayers)
#include "test_engine_players.moc"
