#include "mainwindowsupport.h"

#include "engine/cardcount.h"
#include "engine/random.h"
#include "mainwindow/cardplace.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/screenfit.h"
#include "widgets/units.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

// A screen too small for the widest boards even at the smallest zoom; the others fit it smaller.
static const bool smallScreen = useOffscreenScreen(KLAPPIX_FIXTURES "/screens/800x600.json");

class TestSmallScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tooLargeBoardFallsBackToTenCards_data();
    void tooLargeBoardFallsBackToTenCards();
    void boardThatFitsIsDealt();
    void fitCountsTheRealFrame_data();
    void fitCountsTheRealFrame();
    void zoomLoweredToFit_data();
    void zoomLoweredToFit();
    void everyCountFitsALaptop_data();
    void everyCountFitsALaptop();
};

namespace {

struct Program : GameProgram {
    Program() : GameProgram(17) { load(); }
    int visibleCards() const {
        int n = 0;
        for (int i = 0; i < Card::Places; ++i)
            n += window->card(i)->isHidden() ? 0 : 1;
        return n;
    }
};

} // namespace

void TestSmallScreen::initTestCase() {
    QVERIFY(smallScreen);
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 600));
}

void TestSmallScreen::tooLargeBoardFallsBackToTenCards_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("notice");
    QTest::newRow("de") << "D"
                        << "Bildschirm ist zu klein.";
    QTest::newRow("en") << "E"
                        << "Screen size too small.";
    QTest::newRow("es") << "S"
                        << "La pantalla es muy pequeña.";
    QTest::newRow("fr") << "F"
                        << "L'écran est trop petit.";
    QTest::newRow("nl") << "NL"
                        << "Scherm is te klein.";
}

void TestSmallScreen::tooLargeBoardFallsBackToTenCards() {
    QFETCH(QString, language);
    QFETCH(QString, notice);
    Program p;
    QVERIFY(p.data.isValid());
    p.state.settings.language = language;
    // Row 63: 105 cards, a window of 23760 x 14910 (1584 x 994 pixels; 950 x 596 at 60 %).
    p.state.countRow.countChoice = 63;
    QString shown;
    whenModalOpens([&shown](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            shown = box->text();
        modal->close();
    });
    QVERIFY(clickChild(p.window.get(), "OKTaste"));
    QCOMPARE(shown, notice);
    QCOMPARE(p.state.countRow.countChoice, qint16(63)); // the chosen row stays
    QCOMPARE(p.state.countRow.cardCount, qint16(10));
    QCOMPARE(p.visibleCards(), 0);
    // The fallback window: 12795 x 9120, centred, at the largest zoom the screen holds it (93 %:
    // 788 + 6 px of frame wide).
    QCOMPARE(p.state.zoom.percent, qint16(93));
    QCOMPARE(p.window->width(), lu(12795 - 90, 93));
    QCOMPARE(p.window->pos().x(), 800 / 2 - p.window->width() / 2);
    QCOMPARE(p.state.zoom.wanted, qint16(100)); // the choice stays
    // The next new game deals 10 cards.
    p.window->flipBar();
    whenModalOpens([](QWidget* modal) { clickChild(modal, "ja1"); });
    QVERIFY(clickChild(p.window.get(), "SpielBeginn"));
    QCOMPARE(p.visibleCards(), 10);
    QVERIFY(p.window->engine().game().running());
}

void TestSmallScreen::boardThatFitsIsDealt() {
    Program p;
    bool noticeShown = false;
    p.state.countRow.countChoice = 37; // 32 cards: 12840 x 9120, 850 x 600 pixels at 100 %
    whenModalOpens([&noticeShown](QWidget* modal) {
        noticeShown = true;
        modal->close();
    });
    QVERIFY(clickChild(p.window.get(), "OKTaste"));
    QCOMPARE(p.visibleCards(), 32);
    QCOMPARE(p.state.countRow.cardCount, qint16(32));
    QVERIFY(!noticeShown);
    // Drawn smaller, whole on the screen: 93 % (791 + 6 by 558 + 8 px).
    QCOMPARE(p.state.zoom.percent, qint16(93));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(p.window->width() + 6 <= screen.width());
    QVERIFY(p.window->height() + 8 <= screen.height());
    QVERIFY(p.window->rect().contains(p.window->card(31)->geometry()));
}

void TestSmallScreen::fitCountsTheRealFrame_data() {
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<bool>("fits");
    // The board of 12795 x 9120 units: client 847 x 600, designed frame 6 x 8.
    QTest::newRow("no frame yet, whole screen") << QSize() << QRect(0, 0, 1024, 768) << true;
    QTest::newRow("no frame yet, just enough") << QSize() << QRect(0, 0, 853, 608) << true;
    QTest::newRow("no frame yet, a pixel short") << QSize() << QRect(0, 0, 853, 607) << false;
    // A title bar of 30 px and a bottom panel of 40 px: the last card row would sit under it.
    QTest::newRow("real frame over a panel") << QSize(10, 40) << QRect(0, 0, 1024, 620) << false;
    QTest::newRow("real frame, room enough") << QSize(10, 40) << QRect(0, 0, 1024, 728) << true;
}

void TestSmallScreen::fitCountsTheRealFrame() {
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(bool, fits);
    QCOMPARE(windowFits(QSize(847, 600), frame, QSize(6, 8), available), fits);
}

void TestSmallScreen::zoomLoweredToFit_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("row"); // of the card-count table
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("zoom"); // 0: not even at the smallest
    const QRect laptop(0, 0, 1366, 768);
    const QRect fullHd(0, 0, 1920, 1080);
    const QRect uhd(0, 0, 3840, 2160);
    // 105 cards: a client area of 23670 x 14790 units, 1578 x 986 pixels at 100 %.
    QTest::newRow("laptop, 105 cards") << laptop << QSize() << 63 << 100 << 77;
    QTest::newRow("laptop, 105 cards, title bar and panel")
        << QRect(0, 0, 1366, 736) << QSize(4, 30) << 63 << 100 << 71;
    QTest::newRow("laptop, 10 cards") << laptop << QSize() << 0 << 100 << 100;
    QTest::newRow("laptop, 10 cards at 200 %") << laptop << QSize() << 0 << 200 << 160;
    QTest::newRow("1024 x 768, 105 cards") << QRect(0, 0, 1024, 768) << QSize() << 63 << 100 << 64;
    QTest::newRow("800 x 600, 105 cards: none")
        << QRect(0, 0, 800, 600) << QSize() << 63 << 100 << 0;
    QTest::newRow("full HD, 105 cards at 200 %") << fullHd << QSize() << 63 << 200 << 108;
    QTest::newRow("full HD, 105 cards at 100 %") << fullHd << QSize() << 63 << 100 << 100;
    QTest::newRow("4K, 105 cards at 300 %") << uhd << QSize() << 63 << 300 << 218;
    QTest::newRow("4K, 10 cards at 300 %") << uhd << QSize() << 0 << 300 << 300;
    QTest::newRow("4K, row 37 at 90 %") << uhd << QSize() << 37 << 90 << 90;
}

// A zoom the screen cannot hold is lowered to the largest that it can, down to 60 %.
void TestSmallScreen::zoomLoweredToFit() {
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QFETCH(int, row);
    QFETCH(int, wanted);
    QFETCH(int, zoom);
    GameState state;
    applyCountRow(state.countRow, qint16(row));
    const QSize client(state.countRow.mainWidth - 90, state.countRow.mainHeight - 120);
    QCOMPARE(fittingZoom(wanted, client, frame, QSize(6, 8), available), zoom);
    if (zoom == 0)
        return;
    QVERIFY(windowFits(QSize(lu(client.width(), zoom), lu(client.height(), zoom)), frame,
                       QSize(6, 8), available));
    if (zoom < wanted)
        QVERIFY(!windowFits(QSize(lu(client.width(), zoom + 1), lu(client.height(), zoom + 1)),
                            frame, QSize(6, 8), available));
}

void TestSmallScreen::everyCountFitsALaptop_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < CountChoiceRows; ++row)
        QTest::addRow("%d cards, row %d", countChoiceTable()[std::size_t(row)].cards, row) << row;
}

// 1366 x 768 with a title bar and a panel: every card count is dealt, none below 60 %.
void TestSmallScreen::everyCountFitsALaptop() {
    QFETCH(int, row);
    GameState state;
    applyCountRow(state.countRow, qint16(row));
    const QSize client(state.countRow.mainWidth - 90, state.countRow.mainHeight - 120);
    QVERIFY(fittingZoom(100, client, QSize(4, 30), QSize(6, 8), QRect(0, 0, 1366, 736)) >= 60);
}

QTEST_MAIN(TestSmallScreen)
#include "test_smallscreen.moc"
