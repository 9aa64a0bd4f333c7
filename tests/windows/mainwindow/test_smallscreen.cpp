#include "mainwindow.h"

#include "engine/cardcount.h"
#include "engine/random.h"
#include "mainwindow/a1_main.h"
#include "mainwindow/cardplace.h"
#include "mainwindow/screenfit.h"
#include "widgets/units.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

// A screen that holds the start window but not the widest boards.
static const bool smallScreen = useOffscreenScreen(KLAPPIX_FIXTURES "/screens/1024x768.json");

class TestSmallScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tooLargeBoardFallsBackToTenCards_data();
    void tooLargeBoardFallsBackToTenCards();
    void boardThatFitsIsDealt();
    void fitCountsTheRealFrame_data();
    void fitCountsTheRealFrame();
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
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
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
    p.state.language = language;
    // Row 63: 105 cards, a window of 23760 x 14910 (1584 x 994 pixels).
    p.state.countChoice = 63;
    QString shown;
    whenModalOpens([&shown](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            shown = box->text();
        modal->close();
    });
    QVERIFY(clickChild(p.window.get(), "OKTaste"));
    QCOMPARE(shown, notice);
    QCOMPARE(p.state.countChoice, qint16(63)); // the chosen row stays
    QCOMPARE(p.state.cardCount, qint16(10));
    QCOMPARE(p.visibleCards(), 0);
    // The fallback window: 12795 x 9120, centred.
    QCOMPARE(p.window->width(), lu(12795 - 90));
    QCOMPARE(p.window->pos().x(), 1024 / 2 - p.window->width() / 2);
    // The next new game deals 10 cards.
    p.window->UmSchalten();
    whenModalOpens([](QWidget* modal) { clickChild(modal, "ja1"); });
    QVERIFY(clickChild(p.window.get(), "SpielBeginn"));
    QCOMPARE(p.visibleCards(), 10);
    QCOMPARE(p.state.gameRunning, qint16(-1));
}

void TestSmallScreen::boardThatFitsIsDealt() {
    Program p;
    bool noticeShown = false;
    p.state.countChoice = 37; // 32 cards: 12840 x 9120
    whenModalOpens([&noticeShown](QWidget* modal) {
        noticeShown = true;
        modal->close();
    });
    QVERIFY(clickChild(p.window.get(), "OKTaste"));
    QCOMPARE(p.visibleCards(), 32);
    QCOMPARE(p.state.cardCount, qint16(32));
    QVERIFY(!noticeShown);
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

QTEST_MAIN(TestSmallScreen)
#include "test_smallscreen.moc"
