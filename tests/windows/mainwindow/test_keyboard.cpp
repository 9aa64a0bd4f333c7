// The main window without a mouse and for screen readers: the start frame opens on START, the
// bar's keys open their windows, the arrows move over the places that still hold a card, Space
// and Enter turn a card and carry out the judged step, every card place says its number and
// what it shows, the message line and the player are announced, and no focus frame shows
// before a key is pressed.
#include "mainwindowsupport.h"

#include "engine/cardcount.h"
#include "files/settings.h"
#include "mainwindow/boardlayout.h"
#include "mainwindow/cardplace.h"
#include "mainwindow/mainwindow.h"
#include "widgets/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>

static const bool wideScreen = useOffscreenScreen(KLAPPIX_FIXTURES "/screens/1920x1080.json");

namespace {

struct Program : GameProgram {
    explicit Program(const QString& language = QStringLiteral("D")) {
        GameState settings;
        settings.folders.dataDir = data.file(QStringLiteral("KXX/"));
        settings.settings.language = language;
        settings.settings.startWithQuestions = 0;
        writeStartSettings(settings);
    }
    // The program started and shown, with START holding the keyboard; false if it never does.
    bool loadToStart() {
        load();
        window->activateWindow();
        return QTest::qWaitFor([this] { return focusName() == QLatin1String("OKTaste"); });
    }
    // The program started and START pressed: a card holds the keyboard; false if none does.
    bool startByKeys() {
        if (!loadToStart())
            return false;
        key(Qt::Key_Return);
        return QTest::qWaitFor([this] { return focusedCard() != nullptr; });
    }
    // The keyboard on a card place, from the first by the arrows.
    bool goTo(int place) {
        key(Qt::Key_Home);
        for (int i = 0; i < Card::Places && focusedCard()->index() != place; ++i)
            key(Qt::Key_Right);
        return focusedCard()->index() == place;
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    QString focusName() const { return focus() ? focus()->objectName() : QString(); }
    void key(Qt::Key key) { QTest::keyClick(focus() ? focus() : window.get(), key); }
    QString message() const {
        return window->findChild<QLabel*>(QStringLiteral("Nachricht"))->text();
    }
    CardPlace* focusedCard() const { return qobject_cast<CardPlace*>(focus()); }
    bool anyFrame() const {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (keyFrameShown(widget))
                return true;
        }
        return false;
    }
};

QString accessibleText(QWidget* widget, QAccessible::Text which = QAccessible::Name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(which) : QString();
}

// Every place of a deal holds a card.
bool dealt(int place, int count) {
    return place >= 0 && place < count;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(wideScreen); }

    void boardMoves_data();
    void boardMoves();
    void readingNumbers();
    void startFrameAndGameByKeys();
    void startFrameAloneForTheKeyboard();
    void wholeTurnByKeys_data();
    void wholeTurnByKeys();
    void jokerNamesWhoTurnedIt();
    void takenCardsAreSkippedAndEmpty();
    void mouseShowsNoFrame();
    void barKeys_data();
    void barKeys();
    void pictureWithoutName();
    void keyHintsInTheLanguage_data();
    void keyHintsInTheLanguage();
    void spokenInTheLanguage_data();
    void spokenInTheLanguage();
};

void TestKeyboard::boardMoves_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    using L = QList<int>;
    // 15 cards stand in 5 x 3; 18 cards in 6 x 3 (15, 16, 17 in column 6).
    QTest::newRow("right in the row") << 15 << L{} << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("right on into the next row") << 15 << L{} << 4 << int(Qt::Key_Right) << 5;
    QTest::newRow("right along a wider row") << 18 << L{} << 4 << int(Qt::Key_Right) << 15;
    QTest::newRow("right after the last card") << 15 << L{} << 14 << int(Qt::Key_Right) << -1;
    QTest::newRow("left back into the row above") << 15 << L{} << 5 << int(Qt::Key_Left) << 4;
    QTest::newRow("down the column") << 15 << L{} << 2 << int(Qt::Key_Down) << 7;
    QTest::newRow("up from the top row") << 15 << L{} << 2 << int(Qt::Key_Up) << -1;
    QTest::newRow("down below the deal") << 15 << L{} << 12 << int(Qt::Key_Down) << -1;
    QTest::newRow("home") << 15 << L{} << 9 << int(Qt::Key_Home) << 0;
    QTest::newRow("end of a wider block") << 18 << L{} << 0 << int(Qt::Key_End) << 17;
    QTest::newRow("right skips taken cards") << 15 << L{1, 2} << 0 << int(Qt::Key_Right) << 3;
    QTest::newRow("down skips a taken card") << 15 << L{7} << 2 << int(Qt::Key_Down) << 12;
    QTest::newRow("home skips taken cards") << 15 << L{0, 1} << 9 << int(Qt::Key_Home) << 2;
    QTest::newRow("end skips taken cards") << 15 << L{14, 13} << 0 << int(Qt::Key_End) << 12;
    QTest::newRow("no card left in the column") << 15 << L{5, 10} << 0 << int(Qt::Key_Down) << -1;
}

void TestKeyboard::boardMoves() {
    QFETCH(int, count);
    QFETCH(QList<int>, taken);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QCOMPARE(boardMove(from, key,
                       [&](int place) { return dealt(place, count) && !taken.contains(place); }),
             to);
}

void TestKeyboard::readingNumbers() {
    // 18 cards: the top row reads 0 1 2 3 4 15, so place 15 is card 6 and place 5 card 7.
    QCOMPARE(readingNumber(0, 18), 1);
    QCOMPARE(readingNumber(15, 18), 6);
    QCOMPARE(readingNumber(5, 18), 7);
    QCOMPARE(readingNumber(17, 18), 18);
    QCOMPARE(readingNumber(18, 18), 0);
}

void TestKeyboard::startFrameAndGameByKeys() {
    Program p;
    p.load();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    p.window->activateWindow();
    QTRY_COMPARE(p.focusName(), QStringLiteral("OKTaste"));
    QVERIFY(!p.anyFrame());
    QCOMPARE(accessibleText(p.focus()), QStringLiteral("Programm starten"));
    p.key(Qt::Key_Tab);
    QCOMPARE(p.focusName(), QStringLiteral("Starte_nicht"));
    QVERIFY(keyFrameShown(p.focus()));
    p.key(Qt::Key_Backtab);
    p.key(Qt::Key_Return);
    // START deals at once (no questions): the keyboard is on the first card, with its frame.
    QTRY_VERIFY(p.window->engine().game().running());
    QCOMPARE(p.focusName(), QStringLiteral("Karte_0"));
    QVERIFY(keyFrameShown(p.focus()));
    QCOMPARE(accessibleText(p.focus()), QStringLiteral("Karte 1 von 15, verdeckt"));
    QCOMPARE(QAccessible::queryAccessibleInterface(p.focus())->role(), QAccessible::Button);
}

// Before START, Tab goes round the start frame's own controls only: the bar under it opened
// windows unseen (Space on its first button hid the whole game) and its last button ended the
// program. Once the frame goes, the bar is back as before; screen readers read the group that
// holds START and EXIT by its name, and hear no empty notification.
void TestKeyboard::startFrameAloneForTheKeyboard() {
    Program p;
    QVERIFY(p.loadToStart());
    QWidget* frame = p.window->findChild<QWidget*>(QStringLiteral("AnfangsFenster"));
    QStringList reached;
    for (int i = 0; i < 30 && !reached.contains(p.focusName()); ++i) {
        reached << p.focusName();
        QVERIFY2(frame->isAncestorOf(p.focus()), qPrintable(p.focusName()));
        p.key(Qt::Key_Tab);
    }
    QCOMPARE(reached,
             QStringList({"OKTaste", "Starte_nicht", "Optionen_normal", "WebTaste", "Command1"}));
    for (const char* name : {"SpielBeginn", "Verlassen", "Umschalter", "Ansage"})
        QVERIFY2(!p.window->findChild<QWidget*>(name)->isVisible(), name);
    QWidget* group = p.window->findChild<QWidget*>(QStringLiteral("Picture1"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(group);
    QCOMPARE(face->role(), QAccessible::Grouping);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Spiel starten oder beenden"));

    // Space on the settings button opens its window and leaves the game as it was.
    whenModalOpens([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    for (int i = 0; i < 5 && p.focusName() != QLatin1String("Optionen_normal"); ++i)
        p.key(Qt::Key_Tab);
    QCOMPARE(p.focusName(), QStringLiteral("Optionen_normal"));
    p.key(Qt::Key_Space);
    QCOMPARE(p.window->openedWindows(), QStringList({"B1_Optionen"}));
    QVERIFY(p.window->isVisible());
    QVERIFY(p.window->startFrameShown());
    p.window->activateWindow(); // back from the settings window
    QTRY_COMPARE(p.focusName(), QStringLiteral("Optionen_normal"));
    for (int i = 0; i < 5 && p.focusName() != QLatin1String("OKTaste"); ++i)
        p.key(Qt::Key_Tab);
    QCOMPARE(p.focusName(), QStringLiteral("OKTaste"));
    p.key(Qt::Key_Space);
    QTRY_VERIFY(p.window->engine().game().running());
    for (const char* name : {"Umschalter", "Nachricht", "NamenAnzeigeFeld"})
        QVERIFY2(p.window->findChild<QWidget*>(name)->isVisible(), name);
    QVERIFY(!p.window->barShown());
    p.key(Qt::Key_F9);
    QVERIFY(p.window->barShown());
    QVERIFY(p.window->findChild<QWidget*>(QStringLiteral("SpielBeginn"))->isVisible());
}

void TestKeyboard::wholeTurnByKeys_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cardWord");     // a turned card reads "<cardWord> 3, <picture>"
    QTest::addColumn<QStringList>("messages"); // first card, unequal, continued
    QTest::addColumn<QString>("turned");       // said for the first card, %1 its picture
    QTest::addColumn<QString>("whoseTurn");    // %1 the player
    QTest::newRow("D") << "D"
                       << "Karte"
                       << QStringList{"2. Karte wählen.", "Ungleiche Karten.",
                                      "Die Karten waren ungleich."}
                       << "%1. Zweite Karte wählen."
                       << "%1 ist dran und hat 0 Punkte.";
    QTest::newRow("E") << "E"
                       << "card"
                       << QStringList{"Choose second card.", "Different cards.",
                                      "Cards are different!"}
                       << "%1. Choose the second card."
                       << "It is %1's turn, with 0 points.";
}

void TestKeyboard::wholeTurnByKeys() {
    QFETCH(QString, language);
    QFETCH(QString, cardWord);
    QFETCH(QStringList, messages);
    QFETCH(QString, turned);
    QFETCH(QString, whoseTurn);
    Program p(language);
    QVERIFY(p.startByKeys());
    // The game says who begins.
    QTRY_VERIFY(p.window->lastAnnouncement().endsWith(
        whoseTurn.arg(p.window->engine().game().players.value(0).name)));
    // Two different pictures: the first card, then one with another code.
    auto isPicture = [&](int place) {
        const int code = faceAt(*p.window, place);
        return code > 0 && code < Card::Joker;
    };
    int first = 0;
    while (!isPicture(first))
        ++first;
    int second = first + 1;
    while (!isPicture(second) || faceAt(*p.window, second) == faceAt(*p.window, first))
        ++second;
    // What a turned card shows, by its name on the bus, with a capital as a sentence begins.
    auto picture = [&](int place) {
        const QString prefix = cardWord + QStringLiteral(" %1, ").arg(
                                              readingNumber(place, p.state.countRow.cardCount));
        const QString name = accessibleText(p.window->card(place));
        if (!name.startsWith(prefix))
            return QString();
        QString face = name.mid(prefix.size());
        face[0] = face[0].toUpper();
        return face;
    };
    QVERIFY(p.goTo(first));
    p.key(Qt::Key_Space);
    const QString firstFace = picture(first);
    QVERIFY2(!firstFace.isEmpty(), qPrintable(accessibleText(p.focus())));
    QVERIFY(!firstFace.contains(QLatin1String("Bild "))); // the group names its pictures
    QCOMPARE(p.message(), messages[0]);
    // The turned card is said with its picture, not only by its own changed name.
    QTRY_COMPARE(p.window->lastAnnouncement(), turned.arg(firstFace));
    QVERIFY(p.goTo(second));
    p.key(Qt::Key_Return);
    QCOMPARE(p.message(), messages[1]);
    QCOMPARE(p.window->engine().game().phase, TurnPhase::Waiting);
    // The judged step is announced with the second picture, once the step is done.
    QTRY_COMPARE(p.window->lastAnnouncement(),
                 picture(second) + QStringLiteral(". ") + messages[1]);
    // Enter again is the continuing click: both cards turn back, and the next player is named.
    p.key(Qt::Key_Return);
    QCOMPARE(p.window->engine().game().phase, TurnPhase::FirstCard);
    QCOMPARE(p.message(), messages[2]);
    QVERIFY(picture(first).isEmpty());
    QVERIFY(picture(second).isEmpty());
    QTRY_COMPARE(p.window->lastAnnouncement(),
                 messages[2] + QLatin1Char(' ') +
                     whoseTurn.arg(p.window->engine().game().players.value(1).name));
}

// A joker costs the player who turned it, and that player is named; then the next one.
void TestKeyboard::jokerNamesWhoTurnedIt() {
    Program p;
    QVERIFY(p.startByKeys());
    int joker = 0;
    while (joker < p.state.countRow.cardCount && faceAt(*p.window, joker) != Card::Joker)
        ++joker;
    QVERIFY(joker < p.state.countRow.cardCount);
    Game scored = p.window->engine().game();
    scored.players[0].score = 25; // the joker costs 10 of them
    p.window->engine().resumeGame(scored, QString());
    QVERIFY(p.goTo(joker));
    p.key(Qt::Key_Return);
    const QString turner = p.window->engine().game().players.value(0).name;
    QTRY_COMPARE(p.window->lastAnnouncement(),
                 p.message() +
                     QStringLiteral(" Minus 10 Punkte für %1, jetzt 15 Punkte.").arg(turner));
    p.key(Qt::Key_Return);
    QTRY_COMPARE(p.window->lastAnnouncement(),
                 p.message() + QStringLiteral(" %1 ist dran und hat 0 Punkte.")
                                   .arg(p.window->engine().game().players.value(1).name));
}

void TestKeyboard::takenCardsAreSkippedAndEmpty() {
    Program p;
    QVERIFY(p.startByKeys());
    // A pair, taken by keys: the keyboard stays on the board, on a card still there.
    const CardCode face = faceAt(*p.window, 0);
    int partner = 1;
    while (faceAt(*p.window, partner) != face)
        ++partner;
    if (face >= Card::Joker)
        QSKIP("the seed puts a joker or bonus card first");
    p.key(Qt::Key_Return); // card 0
    for (int i = 0; i < 20 && p.focusedCard()->index() != partner; ++i)
        p.key(Qt::Key_Right);
    p.key(Qt::Key_Return);
    QCOMPARE(p.message(), QStringLiteral("Die Karten sind gleich."));
    p.key(Qt::Key_Return);
    QVERIFY(p.window->card(0)->isHidden());
    QVERIFY(p.window->card(partner)->isHidden());
    QVERIFY(p.focusedCard());
    QVERIFY(!p.focusedCard()->isHidden());
    QCOMPARE(accessibleText(p.window->card(0)), QStringLiteral("leer"));
    p.key(Qt::Key_Home);
    QCOMPARE(p.focusedCard()->index(), 1 == partner ? 2 : 1);
    QCOMPARE(p.window->boardEntry(), p.focusedCard()->index());
}

void TestKeyboard::mouseShowsNoFrame() {
    Program p;
    p.load();
    QVERIFY(QTest::qWaitForWindowExposed(p.window.get()));
    clickChild(p.window.get(), QStringLiteral("OKTaste"));
    QTRY_VERIFY(p.window->engine().game().running());
    const QImage before = p.window->card(0)->grab().toImage();
    clickWidget(p.window->card(0));
    clickWidget(p.window->card(1));
    QTest::mouseClick(p.window.get(), Qt::LeftButton, {},
                      QPoint(p.window->width() - 10, p.window->height() - 10));
    QVERIFY(!p.anyFrame());
    // The first key shows the frame where the keyboard is, drawn thick on the card.
    QTest::keyClick(p.window->card(p.window->boardEntry()), Qt::Key_Right);
    QVERIFY(p.focusedCard());
    QVERIFY(p.focusedCard()->keyFrame());
    p.key(Qt::Key_Left);
    QCOMPARE(p.focusedCard()->index(), 0);
    QVERIFY(p.window->card(0)->grab().toImage() != before);
}

void TestKeyboard::barKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window");
    QTest::newRow("F1 button help") << int(Qt::Key_F1) << "C2_Hilfe";
    QTest::newRow("F2 new game") << int(Qt::Key_F2) << ""; // a new deal, no window
    QTest::newRow("F3 card count") << int(Qt::Key_F3) << "A3_Kartenzahl";
    QTest::newRow("F4 names") << int(Qt::Key_F4) << "A2_Namen";
    QTest::newRow("F5 picture groups") << int(Qt::Key_F5) << "BilderWahl1";
    QTest::newRow("F7 card backs") << int(Qt::Key_F7) << "B2_RueckenKarte";
    QTest::newRow("F8 settings") << int(Qt::Key_F8) << "B1_Optionen";
}

void TestKeyboard::barKeys() {
    QFETCH(int, key);
    QFETCH(QString, window);
    Program p;
    p.load();
    p.window->activateWindow();
    QTRY_COMPARE(p.focusName(), QStringLiteral("OKTaste"));
    // The start frame has no bar: its keys do nothing there.
    QTest::keyClick(p.window.get(), Qt::Key(key));
    QVERIFY(p.window->openedWindows().isEmpty());
    p.key(Qt::Key_Return);
    QTRY_VERIFY(p.window->engine().game().running());
    // In a game the settings ask first, the help does not. The question opens on "nein":
    // Enter out of habit keeps the game.
    QString seen;
    QString name;
    QString focused;
    whenModalOpens([&](QWidget* modal) {
        seen = modal->objectName();
        name = modal->accessibleName();
        focused = modal->focusWidget() ? modal->focusWidget()->objectName() : QString();
        const bool onNo = focused == QLatin1String("nein1");
        answerModal(modal, onNo ? QStringLiteral("Enter") : QStringLiteral("Escape"));
    });
    QTest::keyClick(p.window.get(), Qt::Key(key));
    QTRY_VERIFY(!seen.isEmpty());
    // A screen reader hears the window's heading as its name (the button help, without one, by
    // its title).
    if (window == QLatin1String("C2_Hilfe") || window == QLatin1String("B1_Optionen")) {
        QCOMPARE(seen, window);
        QCOMPARE(name, window == QLatin1String("B1_Optionen")
                           ? QStringLiteral("Einstellungen")
                           : QStringLiteral("Hilfe zu den Tasten"));
    } else {
        QCOMPARE(seen, QStringLiteral("C4_Verlassen_Spiel"));
        QCOMPARE(name, QStringLiteral("Spiel abbrechen?"));
        QCOMPARE(focused, QStringLiteral("nein1"));
        QCOMPARE(p.window->openedWindows(), QStringList());
    }
    QVERIFY(p.window->engine().game().running());
}

void TestKeyboard::pictureWithoutName() {
    // Own photos name nothing: the card says the picture's number.
    Program p;
    p.load();
    for (const char* suffix : {"de", "en", "es", "fr", "nl"})
        QFile::remove(p.data.file(QStringLiteral("KXP/Tiere/Namen_%1.dat").arg(suffix)));
    p.window->activateWindow();
    QTRY_COMPARE(p.focusName(), QStringLiteral("OKTaste"));
    p.key(Qt::Key_Return);
    QTRY_VERIFY(p.focusedCard());
    int place = 0;
    while (faceAt(*p.window, place) >= Card::Joker)
        ++place;
    p.window->engine().cardClicked(place);
    QCOMPARE(accessibleText(p.window->card(place)),
             QStringLiteral("Karte %1, Bild %2")
                 .arg(readingNumber(place, p.state.countRow.cardCount))
                 .arg(faceAt(*p.window, place)));
}

void TestKeyboard::keyHintsInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("newGame");
    QTest::addColumn<QString>("hint");
    QTest::newRow("de") << "D"
                        << "Neues Spiel"
                        << "Taste F2";
    QTest::newRow("en") << "E"
                        << "New game"
                        << "Key F2";
    QTest::newRow("nl") << "NL"
                        << "Nieuw spel"
                        << "Toets F2";
}

void TestKeyboard::keyHintsInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, newGame);
    QFETCH(QString, hint);
    Program p(language);
    p.load();
    clickChild(p.window.get(), QStringLiteral("OKTaste"));
    QTRY_VERIFY(p.window->engine().game().running());
    QWidget* button = p.window->findChild<QWidget*>(QStringLiteral("SpielBeginn"));
    QCOMPARE(accessibleText(button), newGame);
    QCOMPARE(accessibleText(button, QAccessible::Description), hint);
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::Button);
}

void TestKeyboard::spokenInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"D", "E", "S", "F", "NL"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The start frame, the board after START and the bar are read in the language in force: what
// takes the focus has a name, and no name or description outside German is the German one.
void TestKeyboard::spokenInTheLanguage() {
    QFETCH(QString, language);
    const auto read = [](const QString& code) {
        QMap<QString, SpokenTexts> texts;
        Program p(code);
        p.load();
        const auto take = [&](const char* stage) {
            const QMap<QString, SpokenTexts> now = spokenTexts(p.window.get());
            for (auto it = now.begin(); it != now.end(); ++it)
                texts.insert(it.key() + QLatin1String(stage), it.value());
        };
        take(" (start)");
        clickChild(p.window.get(), QStringLiteral("OKTaste"));
        if (!QTest::qWaitFor([&p] { return p.window->engine().game().running(); }))
            return QMap<QString, SpokenTexts>();
        take(" (game)");
        p.window->flipBar();
        take(" (bar)");
        return texts;
    };
    const QMap<QString, SpokenTexts> german = read(QStringLiteral("D"));
    const QMap<QString, SpokenTexts> spoken = read(language);
    QVERIFY(!german.isEmpty() && !spoken.isEmpty());
    // The web button is captioned with the site's name.
    const QStringList faults = spokenFaults(german, spoken, language, {QStringLiteral("WebTaste")});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
