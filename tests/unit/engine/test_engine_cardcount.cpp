/*
 * Checks applyCountRow and countChoiceTable against a table typed into the test: each of its 70
 * rows must set the card, pair, joker and bonus counts, the deck size and the window size, and map
 * to its button. Further cases set the card count by hand with index -1 to reach each window-size
 * range at both ends, pass indexes outside the table to see that counts set earlier stay, and
 * check that the buttons are a permutation ordered by card count.
 */
#include "engine/cardcount.h"

#include <QTest>

class TestCardCount : public QObject {
    Q_OBJECT

private slots:
    void everyRow_data();
    void everyRow();
    void windowRanges_data();
    void windowRanges();
    void indexOutsideKeepsCounts_data();
    void indexOutsideKeepsCounts();
    void buttonsAreAPermutation();
};

struct Row {
    int row, cards, pairs, jokers, bonus, width, height, button;
};

// The published table, typed in again rather than read from the code under test.
static const Row rows[] = {
    {0, 10, 5, 0, 0, 12795, 5310, 0},        {1, 14, 7, 0, 0, 12795, 7200, 1},
    {2, 18, 9, 0, 0, 12795, 7200, 5},        {3, 32, 16, 0, 0, 12840, 9120, 8},
    {4, 40, 20, 0, 0, 12840, 11055, 11},     {5, 44, 22, 0, 0, 14385, 11055, 15},
    {6, 50, 25, 0, 0, 16005, 11055, 20},     {7, 60, 30, 0, 0, 16005, 12990, 26},
    {8, 66, 33, 0, 0, 17520, 12990, 31},     {9, 76, 38, 0, 0, 17520, 14910, 38},
    {10, 84, 42, 0, 0, 19080, 14910, 45},    {11, 90, 45, 0, 0, 20655, 14910, 51},
    {12, 98, 49, 0, 0, 22185, 14910, 56},    {13, 15, 7, 1, 0, 12795, 7200, 2},
    {14, 20, 9, 2, 0, 12795, 7200, 7},       {15, 32, 15, 2, 0, 12840, 9120, 9},
    {16, 40, 19, 2, 0, 12840, 11055, 12},    {17, 44, 21, 2, 0, 14385, 11055, 16},
    {18, 45, 22, 1, 0, 14385, 11055, 17},    {19, 50, 24, 2, 0, 16005, 11055, 21},
    {20, 50, 23, 3, 1, 16005, 11055, 22},    {21, 50, 22, 4, 2, 16005, 11055, 23},
    {22, 60, 29, 2, 0, 16005, 12990, 27},    {23, 60, 28, 4, 0, 16005, 12990, 28},
    {24, 66, 32, 2, 0, 17520, 12990, 32},    {25, 66, 31, 3, 1, 17520, 12990, 33},
    {26, 77, 38, 1, 0, 17520, 14910, 39},    {27, 77, 37, 3, 0, 17520, 14910, 40},
    {28, 84, 41, 2, 0, 19080, 14910, 46},    {29, 84, 40, 3, 1, 19080, 14910, 47},
    {30, 91, 45, 1, 0, 20655, 14910, 52},    {31, 91, 43, 4, 1, 20655, 14910, 53},
    {32, 98, 48, 2, 0, 22185, 14910, 57},    {33, 98, 47, 3, 1, 22185, 14910, 58},
    {34, 15, 6, 1, 2, 12795, 7200, 3},       {35, 15, 7, 0, 1, 12795, 7200, 4},
    {36, 18, 8, 1, 1, 12795, 7200, 6},       {37, 32, 15, 1, 1, 12840, 9120, 10},
    {38, 40, 18, 1, 3, 12840, 11055, 13},    {39, 40, 17, 2, 4, 12840, 11055, 14},
    {40, 45, 21, 1, 2, 14385, 11055, 18},    {41, 45, 20, 2, 3, 14385, 11055, 19},
    {42, 50, 24, 1, 1, 16005, 11055, 24},    {43, 50, 23, 2, 2, 16005, 11055, 25},
    {44, 60, 28, 1, 3, 16005, 12990, 29},    {45, 60, 26, 3, 5, 16005, 12990, 30},
    {46, 66, 32, 1, 1, 17520, 12990, 34},    {47, 66, 31, 2, 2, 17520, 12990, 35},
    {48, 66, 30, 3, 3, 17520, 12990, 36},    {49, 66, 30, 2, 4, 17520, 12990, 37},
    {50, 77, 37, 1, 2, 17520, 14910, 41},    {51, 77, 36, 2, 3, 17520, 14910, 42},
    {52, 77, 35, 2, 5, 17520, 14910, 43},    {53, 84, 40, 2, 2, 19080, 14910, 48},
    {54, 84, 39, 2, 4, 19080, 14910, 49},    {55, 91, 43, 2, 3, 20655, 14910, 54},
    {56, 91, 40, 3, 8, 20655, 14910, 55},    {57, 98, 47, 1, 3, 22185, 14910, 59},
    {58, 98, 45, 3, 5, 22185, 14910, 60},    {59, 98, 44, 3, 7, 22185, 14910, 61},
    {60, 77, 33, 1, 10, 17520, 14910, 44},   {61, 84, 36, 2, 10, 19080, 14910, 50},
    {62, 98, 41, 5, 11, 22185, 14910, 62},   {63, 105, 50, 2, 3, 23760, 14910, 63},
    {64, 105, 42, 10, 11, 23760, 14910, 64}, {65, 105, 44, 8, 9, 23760, 14910, 65},
    {66, 105, 47, 5, 6, 23760, 14910, 66},   {67, 105, 48, 4, 5, 23760, 14910, 67},
    {68, 105, 49, 3, 4, 23760, 14910, 68},   {69, 105, 52, 1, 0, 23760, 14910, 69},
};

void TestCardCount::everyRow_data() {
    QTest::addColumn<Row>("expected");
    for (const Row& r : rows)
        QTest::addRow("row %d", r.row) << r;
}

void TestCardCount::everyRow() {
    QFETCH(Row, expected);
    CardCountRow counts;
    counts.countChoice = 7;
    applyCountRow(counts, static_cast<qint16>(expected.row));
    QCOMPARE(counts.cardCount, expected.cards);
    QCOMPARE(counts.pairCount, expected.pairs);
    QCOMPARE(counts.jokerCount, expected.jokers);
    QCOMPARE(counts.bonusCount, expected.bonus);
    // Every table row has cards = 2 x pairs + jokers + bonus: row 20 is 2 x 23 + 3 + 1 = 50.
    QCOMPARE(counts.deckSize, counts.cardCount);
    QCOMPARE(counts.mainWidth, expected.width);
    QCOMPARE(counts.mainHeight, expected.height);
    QCOMPARE(countChoiceTable()[expected.row].button, expected.button);
    QCOMPARE(counts.countChoice, 7); // the caller sets the choice, never the routine
}

// The size follows the card count alone; counts off the table reach every range and both
// ends of the "any other value" rule.
void TestCardCount::windowRanges_data() {
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const int ranges[][4] = {
        {1, 10, 12795, 5310},   {11, 21, 12795, 7200},  {22, 28, 12795, 9120},
        {29, 32, 12840, 9120},  {33, 40, 12840, 11055}, {41, 45, 14385, 11055},
        {46, 50, 16005, 11055}, {51, 60, 16005, 12990}, {61, 66, 17520, 12990},
        {67, 77, 17520, 14910}, {78, 84, 19080, 14910}, {85, 91, 20655, 14910},
        {92, 98, 22185, 14910},
    };
    for (const auto& r : ranges) {
        // Each row sets cardCount to n + 1: n = 10 means 11 cards, still 12795 x 5310, and n = 11
        // means 12 cards, the first of 12795 x 7200. Both ends of every range are checked.
        QTest::addRow("n=%d", r[0]) << r[0] + 1 << r[2] << r[3];
        QTest::addRow("n=%d", r[1]) << r[1] + 1 << r[2] << r[3];
    }
    // n above 98 and n of 0 or below all fall to 23760 x 14910, the size of the 105-card rows (n =
    // 104).
    QTest::newRow("n=99") << 100 << 23760 << 14910;
    QTest::newRow("n=104") << 105 << 23760 << 14910;
    QTest::newRow("n=0") << 1 << 23760 << 14910;
    QTest::newRow("n=-1") << 0 << 23760 << 14910;
}

void TestCardCount::windowRanges() {
    QFETCH(int, cards);
    QFETCH(int, width);
    QFETCH(int, height);
    CardCountRow counts;
    counts.cardCount = static_cast<qint16>(cards);
    // With index -1 no row applies, so only the card count set above decides the window.
    applyCountRow(counts, -1);
    QCOMPARE(counts.mainWidth, width);
    QCOMPARE(counts.mainHeight, height);
}

void TestCardCount::indexOutsideKeepsCounts_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("70") << 70;
    QTest::newRow("32767") << 32767;
    QTest::newRow("-32768") << -32768;
}

void TestCardCount::indexOutsideKeepsCounts() {
    QFETCH(int, index);
    CardCountRow counts;
    // Row 64 sets jokers 10 and bonus 11; pairs and cards are then changed by hand so the checks
    // can tell kept counts from reloaded ones.
    applyCountRow(counts, 64);
    // deckSize and the window are recomputed from the counts in force, even hand-set ones
    counts.pairCount = 10;
    counts.cardCount = 30;
    applyCountRow(counts, static_cast<qint16>(index));
    QCOMPARE(counts.cardCount, 30);
    QCOMPARE(counts.pairCount, 10);
    QCOMPARE(counts.jokerCount, 10);
    QCOMPARE(counts.bonusCount, 11);
    // 41 differs from cardCount 30, so the sum is computed, not copied.
    QCOMPARE(counts.deckSize, 2 * 10 + 10 + 11);
    // 30 cards is n = 29, inside 29 .. 32, hence 12840 x 9120.
    QCOMPARE(counts.mainWidth, 12840);
    QCOMPARE(counts.mainHeight, 9120);
    // Unlike a row index, which leaves countChoice as the caller set it (see everyRow), an index
    // outside the table sets it to 34.
    QCOMPARE(counts.countChoice, 34);
}

void TestCardCount::buttonsAreAPermutation() {
    QVector<int> seen(CountChoiceRows, 0);
    int previousCards = 0;
    // Buttons run in card order: walking them by index never meets fewer cards.
    QVector<int> rowOfButton(CountChoiceRows, -1);
    // First pass: each button must lie in range and the seen check below proves each is used
    // exactly once; rowOfButton inverts the mapping.
    for (int row = 0; row < CountChoiceRows; ++row) {
        const int button = countChoiceTable()[row].button;
        QVERIFY(button >= 0 && button < CountChoiceRows);
        ++seen[button];
        rowOfButton[button] = row;
    }
    QCOMPARE(seen, QVector<int>(CountChoiceRows, 1));
    // In the typed table buttons 2, 3 and 4 are rows 13, 34 and 35, all 15 cards, and button 5 is
    // row 2 with 18, so equal counts pass.
    for (int button = 0; button < CountChoiceRows; ++button) {
        const int cards = countChoiceTable()[rowOfButton[button]].cards;
        QVERIFY2(cards >= previousCards, qPrintable(QString::number(button)));
        previousCards = cards;
    }
}

// Runs the slots with a core application only, as none of them needs widgets.
QTEST_GUILESS_MAIN(TestCardCount)
#include "test_engine_cardcount.moc"
