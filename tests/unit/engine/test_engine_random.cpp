#include "fakeport.h"

#include "engine/random.h"

#include <QTest>

#include <cmath>

class TestRandom : public QObject {
    Q_OBJECT

private slots:
    void drawJustBelowOne_data();
    void drawJustBelowOne();
    void drawEachValue();
    void drawFromNothing();
    void clockRandomStaysInRange();
};

void TestRandom::drawJustBelowOne_data() {
    QTest::addColumn<int>("m");
    for (int m : {1, 2, 3, 5, 7, 8, 18, 52, 105, 1000, 9999, 32767})
        QTest::addRow("m=%d", m) << m;
}

// float(r) of the largest double below 1 is 1.0f, so r x m in single precision is m itself
// and the unclamped draw would read one past the candidate list.
void TestRandom::drawJustBelowOne() {
    QFETCH(int, m);
    ScriptedRandom random;
    random.script = {std::nextafter(1.0, 0.0), double(std::nextafter(1.0f, 0.0f)), 0.0};
    QCOMPARE(drawFrom(random, m), m);
    QCOMPARE(drawFrom(random, m), m);
    QCOMPARE(drawFrom(random, m), 1);
}

void TestRandom::drawEachValue() {
    ScriptedRandom random;
    for (int m : {1, 6, 8, 105}) {
        for (int k = 1; k <= m; ++k) {
            random.script = {ScriptedRandom::valueFor(k, m)};
            QCOMPARE(drawFrom(random, m), k);
        }
        // the lower edge of each value's interval belongs to it
        random.script = {double(float(m - 1) / float(m))};
        QCOMPARE(drawFrom(random, m), m);
    }
}

// An empty range gives 1 and still uses up one value, so later draws do not shift.
void TestRandom::drawFromNothing() {
    ScriptedRandom random;
    random.script = {0.9, 0.9, std::nan(""), -0.5};
    QCOMPARE(drawFrom(random, 0), 1);
    QCOMPARE(drawFrom(random, -3), 1);
    QCOMPARE(drawFrom(random, 10), 1);
    QCOMPARE(drawFrom(random, 10), 1);
    QCOMPARE(random.drawn, 4);
}

void TestRandom::clockRandomStaysInRange() {
    ClockRandom a(0), b(0), c(1);
    QVector<int> counts(9, 0);
    bool differs = false;
    const int n = 80000;
    for (int i = 0; i < n; ++i) {
        const double r = a.next();
        QVERIFY(r >= 0.0 && r < 1.0);
        QCOMPARE(b.next(), r); // the same seed gives the same game
        differs |= c.next() != r;
        ClockRandom one(static_cast<quint32>(i));
        ++counts[drawFrom(one, 8)];
    }
    QVERIFY(differs);
    QCOMPARE(counts[0], 0);
    for (int d = 1; d <= 8; ++d) // first draws of consecutive seeds: 10000 expected, 5 % slack
        QVERIFY2(qAbs(counts[d] - n / 8) < n / 8 / 20, qPrintable(QString::number(counts[d])));
    ClockRandom clock;
    const double r = clock.next();
    QVERIFY(r >= 0.0 && r < 1.0);
}

QTEST_GUILESS_MAIN(TestRandom)
#include "test_engine_random.moc"
