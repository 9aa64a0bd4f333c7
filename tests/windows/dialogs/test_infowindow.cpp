/*
 * Drives InfoWindow through Qt Test data-driven slots. Each test starts from a fresh GameState
 * reset by init, sets a language, and builds an InfoWindow for a topic number with a
 * RecordingSound that records each sound played. The checks find widgets by object name (Kopf,
 * Label1, Verlassen, TextFeld_n, Webseite) and compare their pictures, texts, tooltips and
 * geometry against the table rows. closing answers the modal loop through a whenModalOpens
 * callback registered before openModal runs. ownPicturesLink shows the window and catches the help
 * pages that a click and a key press open.
 */
#include "dialogs/infowindow.h"
#include "widgets/picturebox.h"
#include "widgets/units.h"

#include "dialogsupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

class TestInfoWindow : public QObject {
    Q_OBJECT

private slots:
    void init();

    void texts_data();
    void texts();
    void paragraphsDifferPerLanguageAndFit_data();
    void paragraphsDifferPerLanguageAndFit();
    void closing_data();
    void closing();
    void ownPicturesLink_data();
    void ownPicturesLink();

private:
    // prepare receives m_state, so init resets the state before calling it and the folder is
    // prepared against clean settings.
    DialogFolder m_folder;
    GameState m_state;
};

// Qt Test runs init before every data row, so a language or folder set by one row never reaches
// the next.
void TestInfoWindow::init() {
    m_state = GameState();
    m_folder.prepare(m_state);
}

// Each row pairs a topic number and language code with the expected heading picture suffix, Label1
// title and exit tooltip. An empty heading marks a language the window does not know, and for such
// a language the tooltip is Klick OK.
void TestInfoWindow::texts_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("title"); // Label1
    QTest::addColumn<QString>("exitTip");
    QTest::newRow("04 D") << 4 << "D"
                          << "Y_Infos_de.jpg"
                          << "Wie die Punkte berechnet werden:"
                          << " Verlassen ";
    QTest::newRow("04 S") << 4 << "S"
                          << "Y_Infos_es.jpg"
                          << "Cómo calcular los puntos:"
                          << " Abandonar ";
    // For an unknown code Info04 falls back to the placeholder title Text, while the 07 and 08
    // unknown rows below keep the German title.
    QTest::newRow("04 unknown") << 4 << "X"
                                << ""
                                << "Text"
                                << "Klick OK";
    const QString noPlayer = QStringLiteral("Keine Spieler bestimmt");
    QTest::newRow("07 D") << 7 << "D"
                          << "Y_Infos_de.jpg" << noPlayer << " Verlassen ";
    QTest::newRow("07 E") << 7 << "E"
                          << "Y_Infos_en.jpg"
                          << "No players chosen"
                          << " Exit ";
    QTest::newRow("07 S") << 7 << "S"
                          << "Y_Infos_es.jpg"
                          << "Ningún jugador elegido"
                          << " Abandonar ";
    QTest::newRow("07 F") << 7 << "F"
                          << "Y_Infos_fr.jpg"
                          << "Aucun joueur choisi"
                          << " Quitter ";
    QTest::newRow("07 NL") << 7 << "NL"
                           << "Y_Infos_nl.jpg"
                           << "Geen spelers gekozen"
                           << " Exit ";
    // An empty language code is handled like an unknown one: no heading picture and the Klick OK
    // tip.
    QTest::newRow("07 unknown") << 7 << ""
                                << "" << noPlayer << "Klick OK";
    QTest::newRow("08 D") << 8 << "D"
                          << "Y_Infos_de.jpg"
                          << "Nur 1 Spieler wurde markiert."
                          << " Verlassen ";
    QTest::newRow("08 E") << 8 << "E"
                          << "Y_Infos_en.jpg"
                          << "Just one player marked."
                          << " Exit";
    QTest::newRow("08 S") << 8 << "S"
                          << "Y_Infos_es.jpg"
                          << "Solo 1 jugador ha sido marcado."
                          << " Abandonar ";
    QTest::newRow("08 F") << 8 << "F"
                          << "Y_Infos_fr.jpg"
                          << "Un seul joueur a été marqué."
                          << " Quitter ";
    QTest::newRow("08 NL") << 8 << "NL"
                           << "Y_Infos_nl.jpg"
                           << "Er is slechts één speler getagd!"
                           << " Exit ";
    // DE is not one of the codes the other rows use, so it gets no heading and the Klick OK tip,
    // though the title stays German.
    QTest::newRow("08 unknown") << 8 << "DE"
                                << ""
                                << "Nur 1 Spieler wurde markiert."
                                << "Klick OK";
}

void TestInfoWindow::texts() {
    QFETCH(int, number);
    QFETCH(QString, language);
    QFETCH(QString, heading);
    QFETCH(QString, title);
    QFETCH(QString, exitTip);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    InfoWindow info(m_state, sound, InfoTopic(number));
    // The pattern inserts the number after a literal 0, so topic 4 gives Info04; it fits only the
    // single-digit topics used here.
    QCOMPARE(info.objectName(), QStringLiteral("Info0%1").arg(number));
    // The width argument is the same for all three topics, while Info04 gets a different height
    // argument (7155) than Info07 and Info08 (6330).
    QCOMPARE(info.size(), QSize(lu(10275, 100), lu(number == 4 ? 7155 : 6330, 100)));
    auto* kopf = info.findChild<PictureBox*>("Kopf");
    // hasPicture must be false exactly when the row has no heading, so an unknown language leaves
    // Kopf empty.
    QCOMPARE(kopf->hasPicture(), !heading.isEmpty());
    if (!heading.isEmpty())
        QVERIFY(kopf->pictureFile().endsWith(heading));
    QCOMPARE(info.findChild<QLabel*>("Label1")->text(), title);
    QCOMPARE(info.findChild<QWidget*>("Verlassen")->toolTip(), exitTip);
    // A row counts as a known language exactly when it names a heading picture.
    const bool known = !heading.isEmpty();
    // The anchored pattern matches TextFeld_ followed only by digits, so labels with any other
    // suffix are not counted.
    const QList<QLabel*> paragraphs =
        info.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^TextFeld_\\d+$")));
    // Info04 holds five paragraphs, Info07 and Info08 two each.
    QCOMPARE(paragraphs.size(), number == 4 ? 5 : 2);
    // Each paragraph reads the placeholder Text when the language is unknown, and never when it is
    // known.
    for (QLabel* paragraph : paragraphs)
        QCOMPARE(paragraph->text() == QLatin1String("Text"), !known);
    // Info07 and Info08 play it before the language is looked at, Info04 after its texts or
    // instead of them: once in every case.
    QCOMPARE(sound.played, QStringList{QStringLiteral("Hallo")});
}

void TestInfoWindow::paragraphsDifferPerLanguageAndFit_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("Info04") << 4;
    QTest::newRow("Info07") << 7;
    QTest::newRow("Info08") << 8;
}

// Every language has its own paragraphs, and none is cut off by its label or the window.
void TestInfoWindow::paragraphsDifferPerLanguageAndFit() {
    QFETCH(int, number);
    // seen collects paragraph texts across all five languages of one topic, so a text repeated in
    // two languages, or twice in one language, fails.
    QSet<QString> seen;
    for (const char* language : {"D", "E", "S", "F", "NL"}) {
        m_state.settings.language = QString::fromLatin1(language);
        RecordingSound sound(m_state);
        InfoWindow info(m_state, sound, InfoTopic(number));
        // Every QLabel is checked, not only the paragraphs, and where names the language and label
        // in any failure message.
        for (QLabel* label : info.findChildren<QLabel*>()) {
            const QString name = label->objectName();
            const QString where = QStringLiteral("%1 %2").arg(language, name);
            // A label passes if its current height is at least what it needs at its width, or if
            // it does not wrap and its preferred width fits.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height() ||
                         (!label->wordWrap() && label->sizeHint().width() <= label->width()),
                     qPrintable(where));
            // The label's geometry must lie wholly inside the window's rect.
            QVERIFY2(info.rect().contains(label->geometry()), qPrintable(where));
            if (name.startsWith(QLatin1String("TextFeld"))) {
                QVERIFY2(!seen.contains(label->text()), qPrintable(where));
                seen.insert(label->text());
            }
        }
    }
}

// Info08 is also closed through the window manager's close, in addition to the exit picture used
// for every topic.
void TestInfoWindow::closing_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("how");
    QTest::newRow("04 exit picture") << 4 << "Verlassen";
    QTest::newRow("07 exit picture") << 7 << "Verlassen";
    QTest::newRow("08 exit picture") << 8 << "Verlassen";
    QTest::newRow("08 window manager") << 8 << "close";
}

// The callback is registered before openModal, so it answers the window once it is shown modally
// and openModal can return.
void TestInfoWindow::closing() {
    QFETCH(int, number);
    QFETCH(QString, how);
    RecordingSound sound(m_state);
    InfoWindow info(m_state, sound, InfoTopic(number));
    whenModalOpens([&](QWidget* modal) {
        // The modal that opens must be this InfoWindow and not another dialog.
        QCOMPARE(modal, &info);
        answerModal(modal, how);
    });
    info.openModal();
    QVERIFY(!info.isVisible());
    // overrideCursor is null only when no override cursor is left on the stack, so any cursor set
    // while the window was open must have been restored.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// Each known language maps to its own help page; the unknown code X falls back to the German page.
void TestInfoWindow::ownPicturesLink_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::newRow("D") << "D"
                       << "help-de.html";
    QTest::newRow("E") << "E"
                       << "help-en.html";
    QTest::newRow("S") << "S"
                       << "help-es.html";
    QTest::newRow("F") << "F"
                       << "help-fr.html";
    QTest::newRow("NL") << "NL"
                        << "help-nl.html";
    QTest::newRow("unknown") << "X"
                             << "help-de.html";
}

// Info11 names the folder own pictures are read from, and a button opens the help page on
// them, by mouse and by keyboard, in the language; a screen reader reads its caption.
void TestInfoWindow::ownPicturesLink() {
    QFETCH(QString, language);
    QFETCH(QString, page);
    m_state.settings.language = language;
    m_state.folders.programDir =
        QStringLiteral(KLAPPIX_DATA_DIR "/"); // the site as the build writes it
    RecordingSound sound(m_state);
    InfoWindow info(m_state, sound, InfoTopic::OwnPictures);
    QCOMPARE(info.objectName(), QStringLiteral("Info11"));
    // Among these rows only X is unknown.
    const bool known = language != QLatin1String("X");
    const QString text = info.control<QLabel>(QStringLiteral("TextFeld_1"))->text();
    // The folder path and the PRI/ and Private.dat names must appear in the text for a known
    // language and must not appear for X.
    for (const char* name : {"~/.local/share/superklappix", "PRI/", "Private.dat"})
        QCOMPARE(text.contains(QLatin1String(name)), known);
    auto* link = info.control<QPushButton>(QStringLiteral("Webseite"));
    // The caption must be non-empty, serve as the accessible name, fit inside the window, be
    // narrower than the button, and the button must be among liveControls and reachable by Tab.
    QVERIFY(!link->text().isEmpty());
    QCOMPARE(link->accessibleName(), link->text());
    QVERIFY(info.rect().contains(link->geometry()));
    QVERIFY(link->fontMetrics().horizontalAdvance(link->text()) < link->width());
    QVERIFY(info.liveControls().contains(link));
    QVERIFY(link->focusPolicy() & Qt::TabFocus);

    // catcher records every page the window asks to open while catcher exists.
    CaughtPages catcher;
    // The window is shown and waited on until exposed, so the mouse click and the key press reach
    // a visible button.
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    QTest::mouseClick(link, Qt::LeftButton);
    // Space on a focused push button clicks it, which gives the second opened page.
    link->setFocus(Qt::TabFocusReason);
    QTest::keyClick(link, Qt::Key_Space);
    // Exactly one page per activation: one for the click and one for Space.
    QCOMPARE(catcher.opened.size(), 2);
    for (const QString& opened : catcher.opened) {
        // Each opened path must end in /Web/ followed by the language's page and exist on disk,
        // which rests on programDir set above.
        QVERIFY2(opened.endsWith(QStringLiteral("/Web/") + page), qPrintable(opened));
        QVERIFY2(QFileInfo::exists(opened), qPrintable(opened));
    }
    QVERIFY(info.isVisible()); // the help stays open beside the browser
}

// QTEST_MAIN creates the application that the widgets need and runs each private slot, with init
// before each one.
QTEST_MAIN(TestInfoWindow)
#include "test_infowindow.moc"
