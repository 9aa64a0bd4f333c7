/*
 * Tests the engine's dealing. A deal draws as many pictures from the current group as the count
 * row wants pairs, and lays each picture twice alongside the row's jokers and bonus cards. It then
 * shuffles by exchanging pairs of places, draws the joker picture last, and lays the backs face
 * down before showing the status. Scripted random sources feed exact values so each draw can be
 * traced, while clock-seeded ones check the counts over several seeds. A deal the group cannot
 * supply is refused without touching the port, the random source or the game already running.
 */
#include "fakeport.h"

#include "engine/cardcount.h"

#include <QTest>

// Dealing: the drawn pictures, jokers and bonus cards, the shuffle, the board of the card
// places, and the refusal when the group is too small.
class TestDeal : public QObject {
    Q_OBJECT

private slots:
    void deal_data();
    void deal();
    void drawsPicturesWithoutRepetition();
    void shuffleCountsOnlyDistinctExchanges_data();
    void shuffleCountsOnlyDistinctExchanges();
    void jokerPictureIsDrawnLast_data();
    void jokerPictureIsDrawnLast();
    void smallerDealLeavesTheRest();
    void smallScreenDealsRowZero();
    void refusesTooSmallGroup_data();
    void refusesTooSmallGroup();
    void cardSound();
};

void TestDeal::deal_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("pictures");
    // Row 0 needs five pairs and the group has exactly five pictures, so every picture of the
    // group must end up as a pair.
    QTest::newRow("row 0, exactly 5 pictures") << 0 << 5;
    QTest::newRow("row 12, no jokers or bonus") << 12 << 60;
    QTest::newRow("row 34, start row") << 34 << 30;
    QTest::newRow("row 56, 8 bonus cards") << 56 << 43;
    QTest::newRow("row 64, 105 cards") << 64 << 42;
    // Row 69 draws its 52 pairs from 200 pictures, so most pictures stay unused and must show zero
    // copies below.
    QTest::newRow("row 69, 52 pairs of 200") << 69 << 200;
}

void TestDeal::deal() {
    QFETCH(int, row);
    QFETCH(int, pictures);
    // Three seeds give three different deals; every count below must hold for each of them.
    for (quint32 seed : {1u, 2u, 3u}) {
        GameState state;
        giveGroups(state, 3, pictures, 4);
        state.catalogue.currentGroup = 2;
        applyCountRow(state.countRow, static_cast<qint16>(row));
        FakePort port(state);
        ClockRandom random(seed);
        Engine engine(state, port, random);
        port.engine = &engine;
        QVERIFY(engine.deal());

        const int deck = state.countRow.deckSize;
        // Indexed by picture code, so slot 0 is never a picture and must stay at zero; that is why
        // the size is pictures + 1.
        QVector<int> copies(pictures + 1, 0);
        int jokers = 0, bonus = 0;
        const Board& board = engine.game().board;
        for (int p = 0; p < deck; ++p) {
            const CardCode c = board.face(p);
            // Anything that is not a joker, a bonus card or a picture of the group fails the test,
            // naming the code and the place.
            if (c == Card::Joker)
                ++jokers;
            else if (c == Card::Bonus)
                ++bonus;
            else if (c >= 1 && c <= pictures)
                ++copies[c];
            else
                QFAIL(qPrintable(QStringLiteral("code %1 at %2").arg(c).arg(p)));
            QCOMPARE(board.side(p), Board::Side::Down);
        }
        QCOMPARE(jokers, state.countRow.jokerCount);
        QCOMPARE(bonus, state.countRow.bonusCount);
        // Exactly pairCount pictures appear twice, and every other slot, slot 0 included, appears
        // zero times, so no picture appears once or three times. For example, row 34 with 30
        // pictures has 6 slots at 2 and 31 - 6 = 25 at 0.
        QCOMPARE(copies.count(2), state.countRow.pairCount);
        QCOMPARE(copies.count(0), pictures + 1 - state.countRow.pairCount);
        QCOMPARE(board.size(), deck);
        // The place one past the deck is not on the board, so nothing lies beyond the new deal.
        QVERIFY(!engine.isOnBoard(deck));
        // dealt, not begun: no card counts before the players are gathered
        QCOMPARE(engine.game().phase, TurnPhase::NoGame);

        // the backs first, then the status line
        QCOMPARE(port.names(),
                 (QStringList{QStringLiteral("layBacks"), QStringLiteral("showStatus")}));

        // The status carries the deck size, the joker count and the bonus count in that order; row
        // 0, for example, shows "10 0 0".
        QCOMPARE(port.status, QStringLiteral("%1 %2 %3")
                                  .arg(deck)
                                  .arg(state.countRow.jokerCount)
                                  .arg(state.countRow.bonusCount));
        // The joker picture lies within the four joker pictures given to giveGroups above,
        // whatever the seed.
        QVERIFY(engine.game().jokerPicture >= 1 && engine.game().jokerPicture <= 4);
    }
}

// Candidates are taken out of the list, the rest moving down: draws 3, 3, 1, 5, 2, 3 from
// 1 .. 8, 7, 6, 5, 4, 3 give pictures 3, 4, 1, 8, 5, 7.
void TestDeal::drawsPicturesWithoutRepetition() {
    GameState state;
    giveGroups(state, 1, 8, 1);
    applyCountRow(state.countRow, 34); // 6 pairs, 1 joker, 2 bonus
    FakePort port(state);
    ScriptedRandom random;
    // Each queued value is meant for a draw over the named number of candidates, one fewer each
    // time as the list shrinks; six draws serve row 34's six pairs.
    random.queue(8, {3});
    random.queue(7, {3});
    random.queue(6, {1});
    random.queue(5, {5});
    random.queue(4, {2});
    random.queue(3, {3});
    Engine engine(state, port, random);
    port.engine = &engine;
    // orderedDeck alone gives the pictures in draw order, the same order again for the second
    // copies, then the special cards; nothing is shuffled, so exactly the six scripted draws are
    // used.
    const QVector<CardCode> deck = engine.orderedDeck();
    QVERIFY(random.scriptUsedUp());
    QCOMPARE(random.drawn, 6);
    const QVector<CardCode> expected{3, 4, 1, 8, 5, 7, 3, 4, 1, 8, 5, 7, 10000, 20000, 20000};
    QCOMPARE(deck, expected);
    // Building the ordered deck makes no calls on the port.
    QVERIFY(port.log.isEmpty());
}

void TestDeal::shuffleCountsOnlyDistinctExchanges_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("10 cards") << 0;
    QTest::newRow("15 cards") << 34;
    QTest::newRow("105 cards") << 64;
}

// Equal draws are drawn again and not counted; exactly deckSize exchanges happen, and not
// one value more is drawn.
void TestDeal::shuffleCountsOnlyDistinctExchanges() {
    QFETCH(int, row);
    GameState state;
    applyCountRow(state.countRow, static_cast<qint16>(row));
    const int n = state.countRow.deckSize;
    QVector<CardCode> deck(n);
    for (int p = 0; p < n; ++p)
        deck[p] = static_cast<CardCode>(p);
    QVector<CardCode> expected = deck;

    ScriptedRandom random;
    int exchanges = 0;
    int equal = 0;
    // Builds the script and the expected deck together: each pair of draws picks places a and b in
    // 1 .. n, and only when they differ is it counted and exchanged. For n = 10, i = 0 exchanges
    // places 1 and 4 (indices 0 and 3), while i = 3 draws 4 and 4, which must be drawn again.
    for (int i = 0; exchanges < n; ++i) {
        const int a = i % n + 1;
        const int b = i % 4 == 3 ? a : (7 * i + 3) % n + 1;
        random.queue(n, {a, b});
        if (a == b) {
            ++equal;
            continue;
        }
        std::swap(expected[a - 1], expected[b - 1]);
        ++exchanges;
    }
    // Guards the script itself: without at least one equal draw the test would not show that such
    // draws go uncounted.
    QVERIFY(equal > 0);
    const int scripted = random.script.size();
    // A trailing value shuffleDeck must not draw; drawn equal to the scripted count shows it
    // stopped right after the n-th exchange.
    random.script << 0.5; // must be left alone

    Engine::shuffleDeck(deck, random);
    QCOMPARE(random.drawn, scripted);
    QCOMPARE(deck, expected);
}

void TestDeal::jokerPictureIsDrawnLast_data() {
    QTest::addColumn<int>("jokerPictures");
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("expected");
    QTest::newRow("none gives 1") << 0 << 1 << 1;
    QTest::newRow("1 of 1") << 1 << 1 << 1;
    QTest::newRow("4 of 6") << 6 << 4 << 4;
    QTest::newRow("6 of 6") << 6 << 6 << 6;
}

void TestDeal::jokerPictureIsDrawnLast() {
    QFETCH(int, jokerPictures);
    QFETCH(int, draw);
    QFETCH(int, expected);
    GameState state;
    giveGroups(state, 1, 5, jokerPictures);
    applyCountRow(state.countRow, 0);
    ScriptedRandom random;
    // Five draws give the five pictures that row 0's five pairs need; with exactly five in the
    // group, every picture is used whatever the draws.
    random.queue(5, {1, 1, 1, 1, 1});
    // Ten exchanges of places 1 and 2, one for each card of the 10-card deck, each distinct so
    // each one counts.
    for (int i = 0; i < state.countRow.deckSize; ++i)
        random.queue(state.countRow.deckSize, {1, 2});
    // The last raw value sits in the middle of the draw-th of max(jokerPictures, 1) equal slices,
    // e.g. 4 of 6 gives 3.5 / 6; with no joker pictures it is 0.5 and the picture is still 1.
    random.script << (draw - 0.5) / qMax(jokerPictures, 1);
    FakePort port(state);
    Engine engine(state, port, random);
    port.engine = &engine;
    QVERIFY(engine.deal());
    QVERIFY(random.scriptUsedUp());
    // 5 picture draws, 2 per exchange for 10 exchanges, then 1 joker draw make 26; the joker
    // value, last in the script, yields the expected picture only because it is read after the
    // shuffle.
    QCOMPARE(random.drawn, 5 + 2 * 10 + 1);
    QCOMPARE(engine.game().jokerPicture, expected);
}

void TestDeal::smallerDealLeavesTheRest() {
    GameState state;
    giveGroups(state, 1, 60, 2);
    FakePort port(state);
    ClockRandom random(9);
    Engine engine(state, port, random);
    port.engine = &engine;
    // Applied after the engine is built, so deal reads the count row as it stands at call time.
    applyCountRow(state.countRow, 64);
    QVERIFY(engine.deal());
    port.log.clear();

    applyCountRow(state.countRow, 0);
    // A deal of 10 cards over the 105 just dealt.
    QVERIFY(engine.deal());
    // The board holds the new deal alone.
    QCOMPARE(engine.game().board.size(), 10);
    QVERIFY(!engine.isOnBoard(10));
    // cardsLeft counts only the ten new cards, none from the larger deal.
    QCOMPARE(engine.game().board.cardsLeft(), 10);
}

// A screen too small for the row makes the board apply row 0: the deal follows it, while the
// player's choice stays.
void TestDeal::smallScreenDealsRowZero() {
    GameState state;
    giveGroups(state, 1, 60, 2);
    state.countRow.countChoice = 64;
    applyCountRow(state.countRow, state.countRow.countChoice);
    FakePort port(state);
    // The fake reports a screen too small for the chosen row.
    port.screenTooSmall = true;
    ClockRandom random(5);
    Engine engine(state, port, random);
    port.engine = &engine;
    QVERIFY(engine.deal());
    QCOMPARE(state.countRow.deckSize, 10);
    // The status follows the applied row 0: 10 cards, no jokers, no bonus cards.
    QCOMPARE(port.status, QStringLiteral("10 0 0"));
    QCOMPARE(state.countRow.countChoice, 64);
    QCOMPARE(engine.game().board.size(), 10);
}

void TestDeal::refusesTooSmallGroup_data() {
    QTest::addColumn<int>("groups"); // -1: no tables at all
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<bool>("deals");
    // row 64 needs 42 pairs
    QTest::newRow("exactly enough") << 2 << 2 << 42 << true;
    QTest::newRow("one picture short") << 2 << 2 << 41 << false;
    // Both groups hold no pictures at all.
    QTest::newRow("empty group") << 2 << 1 << 0 << false;
    // Groups are numbered from 1: 0, 3 with only two tables, and -1 are all refused, as is having
    // no tables.
    QTest::newRow("group 0") << 2 << 0 << 100 << false;
    QTest::newRow("group past the tables") << 2 << 3 << 100 << false;
    QTest::newRow("negative group") << 2 << -1 << 100 << false;
    QTest::newRow("no tables") << -1 << 1 << 100 << false;
}

void TestDeal::refusesTooSmallGroup() {
    QFETCH(int, groups);
    QFETCH(int, current);
    QFETCH(int, pictures);
    QFETCH(bool, deals);
    GameState state;
    // With -1 no groups are given at all.
    if (groups >= 0)
        giveGroups(state, groups, pictures, 3);
    state.catalogue.currentGroup = static_cast<qint16>(current);
    // Applied before the check, so a refused deal must leave deckSize at this 105.
    applyCountRow(state.countRow, 64);
    FakePort port(state);
    ScriptedRandom random;
    Engine engine(state, port, random);
    port.engine = &engine;
    // a game on the table that a refused deal must leave as it is
    Game game;
    // Three cards with two places taken, so the running game differs from any fresh deal in its
    // board, players, phase and joker picture.
    game.board.lay({4, 4, 9});
    game.board.take(0);
    game.board.take(1);
    game.players = {{QStringLiteral("Anna"), 5}};
    game.phase = TurnPhase::FirstCard;
    game.jokerPicture = 9;
    engine.resumeGame(game, QString());
    port.log.clear();

    // canDeal gives the same answer as deal without dealing anything.
    QCOMPARE(engine.canDeal(), deals);
    QCOMPARE(engine.deal(), deals);
    if (deals) {
        // A successful deal replaces the running board with the full 105 cards.
        QCOMPARE(engine.game().board.cardsLeft(), 105);
        return;
    }
    QVERIFY(port.log.isEmpty());
    QCOMPARE(random.drawn, 0);
    // Compares equal to the game handed to resumeGame, so neither resuming nor the refused deal
    // changed it.
    QCOMPARE(engine.game(), game);
    QCOMPARE(state.countRow.deckSize, 105);

    // the single steps refuse too, instead of reading past the candidates
    QVERIFY(engine.orderedDeck().isEmpty());
    QCOMPARE(random.drawn, 0);
}

void TestDeal::cardSound() {
    GameState state;
    FakePort port(state);
    ScriptedRandom random;
    random.queue(8, {1, 2, 3, 4, 5, 6, 7, 8});
    // The largest double below 1.0, so the ninth draw lands at the very top of the range.
    random.script << std::nextafter(1.0, 0.0);
    Engine engine(state, port, random);
    port.engine = &engine;
    for (int i = 0; i < 9; ++i)
        engine.playCardSound();
    // Eight sounds in order, then the value just below 1 still gives Karte8, never a ninth sound.
    QCOMPARE(port.log, QStringList({"playSound Karte1", "playSound Karte2", "playSound Karte3",
                                    "playSound Karte4", "playSound Karte5", "playSound Karte6",
                                    "playSound Karte7", "playSound Karte8", "playSound Karte8"}));
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TestDeal)
#include "test_engine_deal.moc"
