// The card-count window and its help: what a click on a button or a lamp shows, OK and the
// exit, and what the main window deals afterwards.
#include "dialogs/cardcountdialog.h"
#include "dialogs/infowindow.h"
#include "engine/cardcount.h"
#include "engine/random.h"
#include "mainwindow/cardplace.h"
#include "mainwindow/mainwindow.h"
#include "widgets/picturebox.h"

#include "dialogsupport.h"
#include "mainwindowsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// 60 cards need a larger screen than the offscreen default.
static const bool wideScreen = useOffscreenScreen(KLAPPIX_FIXTURES "/screens/1920x1080.json");

namespace {

// The lamp beside count button b is Schalter1_b; the file it shows tells lit ("Lampe_an.jpg") from
// unlit ("Lampe_aus.jpg").
QString lampFile(const CardCountDialog& window, int b) {
    return window.control<PictureBox>(QStringLiteral("Schalter1_%1").arg(b))->pictureFile();
}

// Returns the text of the QLabel with the given object name, found anywhere under the window.
QString text(const QWidget& window, const char* name) {
    return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

} // namespace

// init prepares a dialog folder with placeholder pictures and applies the count row in force, so
// tests that use m_state start from row 34: 15 cards, 1 joker and 2 bonus cards.
class TestKartenzahl : public QObject {
    Q_OBJECT

private slots:
    void init();

    void columnEnds_data();
    void columnEnds();
    void lampActsAsItsButton();
    void texts_data();
    void texts();
    void exitTakesNothing();
    void okTakesTheClickedRow();
    void keyboardStartsAtTheCountInForce_data();
    void keyboardStartsAtTheCountInForce();
    void enterTakesTheClickedCountWithoutFocusMarks();
    void choicesSpoken_data();
    void choicesSpoken();
    void helpWindow_data();
    void helpWindow();
    void helpShowsTheLampLit();
    void newGameAfterTheWindow_data();
    void newGameAfterTheWindow();

private:
    // The folder the dialog reads its pictures from; init prepares it into m_state.
    DialogFolder m_folder;
    GameState m_state;
};

void TestKartenzahl::init() {
    m_state = GameState();
    m_folder.prepare(m_state);
    // Each picture the window or its help loads is written as a plain blue image, so file names
    // can be checked without the real artwork.
    for (const char* name : {"Lampe_aus.jpg", "Lampe_an.jpg", "Pfeil_leer.jpg", "OK_N.jpg",
                             "OK_G.jpg", "Y_Kartenzahl_de.jpg", "Y_Kartenzahl_nl.jpg"})
        m_folder.writePicture(QString::fromLatin1(name), Qt::blue);
    // Fills cardCount and the other counts from countChoice, so they agree with the choice before
    // any window opens.
    applyCountRow(m_state.countRow, m_state.countRow.countChoice);
}

// Button numbers do not follow row order: button 56 is row 12 and button 13 is row 38. The line
// shows the cards without jokers and bonus cards, and half of that as pairs: 40:1:3 gives 40 - 1 -
// 3 = 36 cards and 18 pairs.
void TestKartenzahl::columnEnds_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    // First and last button of each of the five columns.
    QTest::newRow("0 D") << 0 << "D"
                         << " 10:0:0" << 0 << QStringList{"10", "0", "0"}
                         << "Karten:  10   Paare:  5";
    QTest::newRow("13 E") << 13 << "E"
                          << "40:1:3" << 38 << QStringList{"40", "1", "3"}
                          << "Cards:  36   Pairs:  18";
    QTest::newRow("14 S") << 14 << "S"
                          << " 40:2:4" << 39 << QStringList{"40", "2", "4"}
                          << "Naipes:  34   Parejas:  17";
    QTest::newRow("27 F") << 27 << "F"
                          << "60:2:0" << 22 << QStringList{"60", "2", "0"}
                          << "Cartes:  58   Paires:  29";
    QTest::newRow("28 NL") << 28 << "NL"
                           << "60:4:0" << 23 << QStringList{"60", "4", "0"}
                           << "Kaarten:  56   Paren:  28";
    QTest::newRow("41 D") << 41 << "D"
                          << "77:1:2" << 50 << QStringList{"77", "1", "2"}
                          << "Karten:  74   Paare:  37";
    QTest::newRow("42 E") << 42 << "E"
                          << "77:2:3" << 51 << QStringList{"77", "2", "3"}
                          << "Cards:  72   Pairs:  36";
    QTest::newRow("55 S") << 55 << "S"
                          << "91:3:8" << 56 << QStringList{"91", "3", "8"}
                          << "Naipes:  80   Parejas:  40";
    QTest::newRow("56 F") << 56 << "F"
                          << "98:0:0" << 12 << QStringList{"98", "0", "0"}
                          << "Cartes:  98   Paires:  49";
    QTest::newRow("69 NL") << 69 << "NL"
                           << "105:1:0" << 69 << QStringList{"105", "1", "0"}
                           << "Kaarten:  104   Paren:  52";
    // Button 29 of the example: 56 picture cards, 28 pairs.
    QTest::newRow("29 D") << 29 << "D"
                          << "60:1:3" << 44 << QStringList{"60", "1", "3"}
                          << "Karten:  56   Paare:  28";
    // An unknown language leaves the line at its designed "0"; the fields still follow.
    QTest::newRow("3 unknown") << 3 << "XX"
                               << " 15:1:2" << 34 << QStringList{"15", "1", "2"} << "0";
}

// Before a click, OK is hidden and the fields hold the counts in force. After the click, the
// selection, fields, line and lamps follow the button, while the applied counts stay where they
// were.
void TestKartenzahl::columnEnds() {
    QFETCH(int, button);
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(int, row);
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    CardCountDialog window(m_state, sound);
    window.show();
    // OK stays hidden until a count has been picked.
    QVERIFY(window.control(QStringLiteral("OKTaste"))->isHidden());
    // "0" is the designed text of the line before any pick.
    QCOMPARE(text(window, "Berechne_Karten_ohne_JB"), QString("0"));
    // The fields open with the counts in force (row 34: 15 cards, 1 joker, 2 bonus cards).
    QCOMPARE(text(window, "KartenFeld"), QString("15"));
    QCOMPARE(text(window, "JokerFeld"), QString("1"));
    QCOMPARE(text(window, "BonusFeld"), QString("2"));

    auto* schalter = window.control<QPushButton>(QStringLiteral("Schalter2_%1").arg(button));
    QCOMPARE(schalter->text(), caption);
    QTest::mouseClick(schalter, Qt::LeftButton);
    QVERIFY(!window.control(QStringLiteral("OKTaste"))->isHidden());
    // The click records the button's row only as countSelection.
    QCOMPARE(m_state.countRow.countSelection, qint16(row));
    QCOMPARE((QStringList{text(window, "KartenFeld"), text(window, "JokerFeld"),
                          text(window, "BonusFeld")}),
             fields);
    QCOMPARE(text(window, "Berechne_Karten_ohne_JB"), line);
    // Exactly one lamp is lit: the one beside the clicked button.
    for (int b = 0; b < CountChoiceRows; ++b)
        QVERIFY2(lampFile(window, b).endsWith(b == button ? "Lampe_an.jpg" : "Lampe_aus.jpg"),
                 qPrintable(QString::number(b)));
    // Choosing is not taking: nothing is applied before OK.
    QCOMPARE(m_state.countRow.countChoice, qint16(34));
    QCOMPARE(m_state.countRow.cardCount, qint16(15));
}

void TestKartenzahl::lampActsAsItsButton() {
    RecordingSound sound(m_state);
    CardCountDialog window(m_state, sound);
    window.show();
    // Button 5 is picked first, so the lamp click must also put out lamp 5.
    QTest::mouseClick(window.control(QStringLiteral("Schalter2_5")), Qt::LeftButton);
    QTest::mouseClick(window.control(QStringLiteral("Schalter1_64")), Qt::LeftButton);
    QCOMPARE(m_state.countRow.countSelection, qint16(64));
    QCOMPARE(text(window, "KartenFeld"), QString("105"));
    QCOMPARE(text(window, "JokerFeld"), QString("10"));
    QCOMPARE(text(window, "BonusFeld"), QString("11"));
    // 105 - 10 - 11 = 84 cards without jokers and bonus cards, which makes 42 pairs.
    QCOMPARE(text(window, "Berechne_Karten_ohne_JB"), QString("Karten:  84   Paare:  42"));
    QVERIFY(lampFile(window, 64).endsWith("Lampe_an.jpg"));
    QVERIFY(lampFile(window, 5).endsWith("Lampe_aus.jpg"));
    QVERIFY(!window.control(QStringLiteral("OKTaste"))->isHidden());
}

// An unknown code shows no heading picture, uses "Fertig!" as the OK tip and keeps the designed
// German captions. Dutch has an OK caption, "Kiezen", that differs from its tip.
void TestKartenzahl::texts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("okTip");
    QTest::addColumn<QString>("cardsTitle");
    QTest::addColumn<QString>("okCaption");
    QTest::newRow("D") << "D"
                       << "Y_Kartenzahl_de.jpg"
                       << " Auswahl annehmen "
                       << "Karten"
                       << "Auswahl annehmen";
    QTest::newRow("NL") << "NL"
                        << "Y_Kartenzahl_nl.jpg"
                        << " Keuze bevestigen "
                        << "Kaarten"
                        << "Kiezen";
    QTest::newRow("unknown") << "?"
                             << ""
                             << "Fertig!"
                             << "Karten"
                             << "Auswahl annehmen";
}

void TestKartenzahl::texts() {
    QFETCH(QString, language);
    QFETCH(QString, heading);
    QFETCH(QString, okTip);
    QFETCH(QString, cardsTitle);
    QFETCH(QString, okCaption);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    CardCountDialog window(m_state, sound);
    const QString shown = window.control<PictureBox>(QStringLiteral("Kopf"))->pictureFile();
    // An empty expected heading requires an empty picture file; otherwise the file name must end
    // in the language's heading picture.
    QVERIFY2(heading.isEmpty() ? shown.isEmpty() : shown.endsWith(heading), qPrintable(shown));
    QCOMPARE(window.control(QStringLiteral("OKTaste"))->toolTip(), okTip);
    QCOMPARE(text(window, "Label2_0"), cardsTitle);
    QCOMPARE(text(window, "Label2_1"), QString("Joker"));
    QCOMPARE(text(window, "Label2_2"), QString("Bonus"));
    QCOMPARE(text(window, "Label2_4"), okCaption);
    QVERIFY(sound.played.isEmpty());
}

void TestKartenzahl::exitTakesNothing() {
    RecordingSound sound(m_state);
    CardCountDialog window(m_state, sound);
    // A copy of the whole state taken before opening, for comparing each count afterwards.
    const GameState before = m_state;
    whenModalOpens([](QWidget* open) {
        clickChild(open, QStringLiteral("Schalter2_64"));
        clickChild(open, QStringLiteral("Verlassen"));
    });
    QCOMPARE(window.openModal(), int(QDialog::Rejected));
    // The click on Schalter2_64 set a selection; exiting resets it to 999, meaning no row is
    // picked.
    QCOMPARE(m_state.countRow.countSelection, qint16(999));
    QCOMPARE(m_state.countRow.countChoice, before.countRow.countChoice);
    QCOMPARE(m_state.countRow.cardCount, before.countRow.cardCount);
    QCOMPARE(m_state.countRow.pairCount, before.countRow.pairCount);
    QCOMPARE(m_state.countRow.jokerCount, before.countRow.jokerCount);
    QCOMPARE(m_state.countRow.bonusCount, before.countRow.bonusCount);
    QCOMPARE(m_state.countRow.deckSize, before.countRow.deckSize);
}

void TestKartenzahl::okTakesTheClickedRow() {
    RecordingSound sound(m_state);
    CardCountDialog window(m_state, sound);
    whenModalOpens([](QWidget* open) {
        // Button 29 is row 44: 60 cards, 1 joker and 3 bonus cards, and 60 - 1 - 3 = 56 picture
        // cards give 28 pairs.
        clickChild(open, QStringLiteral("Schalter2_29"));
        clickChild(open, QStringLiteral("OKTaste"));
    });
    QCOMPARE(window.openModal(), int(QDialog::Accepted));
    QCOMPARE(m_state.countRow.countChoice, qint16(44));
    QCOMPARE(m_state.countRow.cardCount, qint16(60));
    QCOMPARE(m_state.countRow.pairCount, qint16(28));
    QCOMPARE(m_state.countRow.jokerCount, qint16(1));
    QCOMPARE(m_state.countRow.bonusCount, qint16(3));
}

void TestKartenzahl::keyboardStartsAtTheCountInForce_data() {
    QTest::addColumn<int>("choice"); // countChoice when the window opens
    QTest::addColumn<int>("button"); // the count that has the focus then
    QTest::newRow("row 34 (start)") << 34 << 3;
    QTest::newRow("row 44") << 44 << 29;
    // 999 is no row, so the focus starts on the first count, button 0.
    QTest::newRow("no row: the first count") << 999 << 0;
}

void TestKartenzahl::keyboardStartsAtTheCountInForce() {
    QFETCH(int, choice);
    QFETCH(int, button);
    // Set directly so the window opens with this choice in force; the other counts stay as init
    // set them.
    m_state.countRow.countChoice = qint16(choice);
    RecordingSound sound(m_state);
    CardCountDialog window(m_state, sound);
    window.show();
    // The focus is only checked once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* ok = window.control(QStringLiteral("OKTaste"));
    QCOMPARE(QApplication::focusWidget(),
             window.control(QStringLiteral("Schalter2_%1").arg(button)));
    // Enter picks the count (the help stays shut), a second Enter takes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The key pick lights the lamp and passes the focus to OK.
    QVERIFY(lampFile(window, button).endsWith("Lampe_an.jpg"));
    QCOMPARE(QApplication::focusWidget(), ok);
    // Picked by key: the keyboard user sees where the next Enter acts.
    const QImage framed = ok->grab().toImage();
    QTest::keyClick(ok, Qt::Key_Return);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // rowOfButton maps the button back to its row: 3 gives 34, 29 gives 44, 0 gives 0.
    QCOMPARE(m_state.countRow.countChoice, qint16(CardCountDialog::rowOfButton(button)));
    // The picture of OK taken while it had the keyboard focus must differ from one taken after the
    // window closed, so a focus frame was drawn.
    QVERIFY(ok->grab().toImage() != framed);
}

void TestKartenzahl::enterTakesTheClickedCountWithoutFocusMarks() {
    RecordingSound sound(m_state);
    CardCountDialog window(m_state, sound);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The first focus is not seen by a player using the mouse.
    const QImage opened = window.grab().toImage();
    // Clearing the focus must leave the window's picture unchanged, so the first focus was never
    // drawn.
    QApplication::focusWidget()->clearFocus();
    QCOMPARE(window.grab().toImage(), opened);

    QTest::mouseClick(window.control(QStringLiteral("Schalter2_29")), Qt::LeftButton);
    QWidget* ok = window.control(QStringLiteral("OKTaste"));
    // A mouse pick also moves the focus to OK, so Enter acts on it.
    QCOMPARE(QApplication::focusWidget(), ok);
    const QImage okFocused = ok->grab().toImage();
    // Key_Enter is the keypad key, unlike the Key_Return used with keyboard picks.
    QTest::keyClick(ok, Qt::Key_Enter);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(m_state.countRow.countChoice, qint16(44));
    // Without the focus OK looks as it did: no frame for a mouse pick. And no count is ever
    // drawn as the window's default button.
    QCOMPARE(ok->grab().toImage(), okFocused);
    // Checked over every count button, so that none of them is ever drawn as the window's default.
    for (int b = 0; b < CountChoiceRows; ++b)
        QVERIFY(!window.control<QPushButton>(QStringLiteral("Schalter2_%1").arg(b))->isDefault());
}

void TestKartenzahl::choicesSpoken_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inForce"); // said of the count in force (row 34, button 3)
    // The rows pick buttons in different columns, from button 0, the smallest count, to button 64.
    QTest::newRow("D") << "D" << 3 << "15 Karten, 1 Joker, 2 Bonuskarten"
                       << "jetzt eingestellt";
    QTest::newRow("E") << "E" << 3 << "15 cards, 1 joker, 2 bonus cards"
                       << "current setting";
    QTest::newRow("S") << "S" << 64 << "105 naipes, 10 comodines, 11 naipes de bonificación"
                       << "configuración actual";
    QTest::newRow("F") << "F" << 0 << "10 cartes, 0 jokers, 0 cartes bonus"
                       << "réglage actuel";
    QTest::newRow("NL") << "NL" << 19 << "45 kaarten, 2 jokers, 3 bonuskaarten"
                        << "huidige instelling";
}

// A count is read in words, not as " 15:1:2", and says the same numbers as its caption; the
// count in force says so, and the lit one is the checked one.
void TestKartenzahl::choicesSpoken() {
    QFETCH(QString, language);
    QFETCH(int, button);
    QFETCH(QString, name);
    QFETCH(QString, inForce);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    CardCountDialog window(m_state, sound);
    // Returns the accessibility interface of count button b, as a screen reader sees it.
    const auto face = [&window](int b) {
        return QAccessible::queryAccessibleInterface(
            window.control(QStringLiteral("Schalter2_%1").arg(b)));
    };
    QCOMPARE(face(button)->text(QAccessible::Name), name);
    QCOMPARE(face(button)->role(), QAccessible::RadioButton);
    // Only the count in force carries a description; button 4 has none.
    QCOMPARE(face(3)->text(QAccessible::Description), inForce);
    QCOMPARE(face(4)->text(QAccessible::Description), QString());
    // Static, so the pattern is built once and reused for all 70 buttons.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    const auto numbers = [](const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& m : number.globalMatch(text))
            found << m.captured();
        return found;
    };
    // Each spoken name must carry the caption's numbers in the same order: " 15:1:2" gives 15, 1,
    // 2.
    for (int b = 0; b < 70; ++b)
        QCOMPARE(numbers(face(b)->text(QAccessible::Name)), numbers(CardCountDialog::caption(b)));
    clickChild(&window, QStringLiteral("Schalter2_%1").arg(button));
    // After the click, the picked button is checked and another button is not.
    QVERIFY(face(button)->state().checked);
    QVERIFY(!face(button == 3 ? 4 : 3)->state().checked);
}

// Only the Spanish help plays a sound, "Hallo"; an unknown code gives no exit tooltip.
void TestKartenzahl::helpWindow_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<QString>("exitTip");
    QTest::newRow("D") << "D" << QStringList() << " Verlassen ";
    QTest::newRow("E") << "E" << QStringList() << " Exit ";
    QTest::newRow("S") << "S" << QStringList{"Hallo"} << " Abandonar ";
    QTest::newRow("F") << "F" << QStringList() << " Quitter ";
    QTest::newRow("NL") << "NL" << QStringList() << " Exit ";
    QTest::newRow("unknown") << "x" << QStringList() << "";
}

// Q1 opens the help over the count window. The inner handler reads the help, then closes it and
// the count window, so openModal returns.
void TestKartenzahl::helpWindow() {
    QFETCH(QString, language);
    QFETCH(QStringList, sounds);
    QFETCH(QString, exitTip);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    CardCountDialog window(m_state, sound);
    QString opened;
    QStringList paragraphs;
    QString tip;
    bool inert = false;
    whenModalOpens([&](QWidget* open) {
        whenModalOpens(
            [&](QWidget* help) {
                opened = help->objectName();
                for (int i = 0; i < 4; ++i)
                    paragraphs
                        << help->findChild<QLabel*>(QStringLiteral("TextFeld_%1").arg(i))->text();
                tip = help->findChild<QWidget*>(QStringLiteral("Verlassen"))->toolTip();
                // The sample button copies button 0's caption but takes no mouse clicks and no
                // focus, so it cannot be picked from inside the help.
                auto* sample = help->findChild<QPushButton*>(QStringLiteral("Schalter2_0"));
                inert = sample->text() == QLatin1String(" 10:0:0") &&
                        sample->testAttribute(Qt::WA_TransparentForMouseEvents) &&
                        sample->focusPolicy() == Qt::NoFocus;
                clickChild(help, QStringLiteral("Verlassen"));
                clickChild(open, QStringLiteral("Verlassen"));
            },
            open);
        clickChild(open, QStringLiteral("Q1"));
    });
    window.openModal();
    QCOMPARE(opened, QString("Info09"));
    QCOMPARE(sound.played, sounds);
    QCOMPARE(tip, exitTip);
    QVERIFY(inert);
    QCOMPARE(paragraphs.size(), 4);
    for (const QString& paragraph : paragraphs) {
        // With the unknown code, each paragraph keeps its designed "Text"; in every other
        // language, each paragraph must be longer than 40 characters.
        if (language == "x")
            QCOMPARE(paragraph, QString("Text"));
        else
            QVERIFY(paragraph.size() > 40);
    }
}

// Its text says the blue light comes on beside the button clicked last: the sample beside it
// is that lamp lit, the very picture the window shows after a click.
void TestKartenzahl::helpShowsTheLampLit() {
    m_state.settings.language = QStringLiteral("D");
    RecordingSound sound(m_state);
    CardCountDialog window(m_state, sound);
    // Clicking button 0 lights lamp 0, whose file must differ from that of the unlit lamp 1.
    clickChild(&window, QStringLiteral("Schalter2_0"));
    const QString lit = lampFile(window, 0);
    QVERIFY(lit != lampFile(window, 1));
    // The help is built directly for the card-count topic, without opening it from the window.
    InfoWindow help(m_state, sound, InfoTopic::CardCount);
    auto* sample = help.control<PictureBox>(QStringLiteral("Schalter1_0"));
    QVERIFY(sample->hasPicture());
    QCOMPARE(sample->pictureFile(), lit);
}

void TestKartenzahl::newGameAfterTheWindow_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("places");
    // Exit keeps row 34, so the new game deals 15 cards; OK after button 29 deals 60.
    QTest::newRow("exit deals the previous row") << QStringList{"Schalter2_64", "Verlassen"} << 15;
    QTest::newRow("OK deals the chosen row") << QStringList{"Schalter2_29", "OKTaste"} << 60;
}

void TestKartenzahl::newGameAfterTheWindow() {
    QFETCH(QStringList, clicks);
    QFETCH(int, places);
    // 60 cards need the larger screen set up at start; the test stops here if that setup did not
    // take.
    QVERIFY(wideScreen);
    // The main window runs on a copy of the shipped data.
    DataCopy data{QStringLiteral(KLAPPIX_DATA_DIR)};
    GameState state;
    RecordingSound sound(state);
    // Seed 7 fixes the random source for the deal.
    ClockRandom random(7);
    MainWindow window(state, sound, random);
    window.startSequence();
    window.show();
    clickChild(&window, QStringLiteral("OKTaste")); // START: a first game of 15 cards
    QVERIFY(window.engine().game().running());
    window.flipBar();
    window.giveUpGame(); // no question in between
    QString opened;
    whenModalOpens([&](QWidget* open) {
        opened = open->objectName();
        for (const QString& click : clicks)
            clickChild(open, click);
    });
    // BilderZahl opens the count window; the handler records the window's name and makes the row's
    // clicks inside it.
    clickChild(&window, QStringLiteral("BilderZahl"));
    QCOMPARE(opened, QString("A3_Kartenzahl"));
    // Leaving the count window by either route leaves a new game running.
    QVERIFY(window.engine().game().running());
    QCOMPARE(state.countRow.cardCount, qint16(places));
    int shown = 0;
    // Counts the visible card places out of all Card::Places; the total must equal the number of
    // cards dealt.
    for (int i = 0; i < Card::Places; ++i)
        shown += window.card(i)->isHidden() ? 0 : 1;
    QCOMPARE(shown, places);
}

QTEST_MAIN(TestKartenzahl)
#include "test_cardcount.moc"
