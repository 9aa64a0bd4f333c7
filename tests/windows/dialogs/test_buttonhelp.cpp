// The button help: the name plate and the labels per language, the designed captions with an
// unknown code, the bar's own pictures that do nothing, and every text fits its label.
#include "dialogs/buttonhelp.h"
#include "engine/random.h"
#include "mainwindow/commands.h"
#include "mainwindow/mainwindow.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include "dialogsupport.h"
#include "mainwindowsupport.h" // DataCopy

#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QTest>

// Each test builds its own ButtonHelp from m_state; init only resets the state and points it at
// the shipped pictures and sounds.
class TestC2Hilfe : public QObject {
    Q_OBJECT

private slots:
    void init();
    void texts_data();
    void texts();
    void labelsFitInEveryLanguage();
    void zoomKeysTold_data();
    void zoomKeysTold();
    void picturesAreTheBarsOwn();
    void clickOnAPictureDoesNothing();

private:
    GameState m_state;
};

void TestC2Hilfe::init() {
    m_state = GameState();
    // The pictures as the build draws them.
    m_state.folders.graphicsDir = QStringLiteral(KLAPPIX_DATA_DIR "/KXX/Gra/");
    m_state.folders.soundDir = QStringLiteral(KLAPPIX_DATA_DIR "/KXX/Ton/");
}

// Language codes are compared as written: "NL" is Dutch, but "nl" counts as unknown. An unknown
// code leaves the designed captions ("Name", "Text2", "Label3") and gives no exit tooltip. Dutch
// reuses the English " Exit ".
void TestC2Hilfe::texts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("plate");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("label3");
    QTest::addColumn<QString>("exitTip");
    QTest::newRow("D") << "D"
                       << "Spieler-Name"
                       << "Sprache / Language"
                       << "Programm verlassen"
                       << " Verlassen ";
    QTest::newRow("E") << "E"
                       << "Player's Name"
                       << "Language / Sprache"
                       << "Leave program / Exit."
                       << " Exit ";
    QTest::newRow("S") << "S"
                       << "Nombre"
                       << "Idioma / Sprache / Language"
                       << "Salir del programa."
                       << " Abandonar ";
    QTest::newRow("F") << "F"
                       << "Nom du joueur"
                       << "Langue / Sprache / Language / Idioma"
                       << "Quitter le programme."
                       << " Quitter ";
    QTest::newRow("NL") << "NL"
                        << "Naam van de speler"
                        << "Sprache / Language / Taal"
                        << "Programma verlaten."
                        << " Exit ";
    QTest::newRow("unknown") << "nl"
                             << "Name"
                             << "Text2"
                             << "Label3"
                             << "";
}

// Compares the name plate, two fixed labels and the exit tooltip of one language row against the
// built window, then checks every other label against its designed caption.
void TestC2Hilfe::texts() {
    QFETCH(QString, language);
    QFETCH(QString, plate);
    QFETCH(QString, text2);
    QFETCH(QString, label3);
    QFETCH(QString, exitTip);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    ButtonHelp help(m_state, sound, helpedButtons());
    // The window keeps its designed size of 913 x 625 in every language.
    QCOMPARE(help.size(), QSize(913, 625));
    QCOMPARE(help.control<QLabel>(QStringLiteral("NamenAnzeigeFeld"))->text(), plate);
    QCOMPARE(help.control<QLabel>(QStringLiteral("Text2"))->text(), text2);
    QCOMPARE(help.control<QLabel>(QStringLiteral("Label3"))->text(), label3);
    QCOMPARE(help.control(QStringLiteral("Verlassen"))->toolTip(), exitTip);
    // Every explanation in the language, or every designed caption ("Text1" …) with an unknown
    // code.
    const bool known = language != QLatin1String("nl");
    for (QLabel* label : help.findChildren<QLabel*>()) {
        const QString name = label->objectName();
        // The name plate is skipped because its designed caption, "Name", differs from its object
        // name.
        if (name == QLatin1String("NamenAnzeigeFeld"))
            continue;
        QCOMPARE(label->text() == name, !known);
    }
    // Building the window plays nothing.
    QVERIFY(sound.played.isEmpty());
}

// No explanation is cut off by its label, and none leaves the window.
void TestC2Hilfe::labelsFitInEveryLanguage() {
    QSet<QString> seen;
    for (const char* language : {"D", "E", "S", "F", "NL"}) {
        // Each language gets a new window and a new sound recorder, while seen carries over
        // between them.
        m_state.settings.language = QString::fromLatin1(language);
        RecordingSound sound(m_state);
        ButtonHelp help(m_state, sound, helpedButtons());
        for (QLabel* label : help.findChildren<QLabel*>()) {
            const QString where = QStringLiteral("%1 %2").arg(language, label->objectName());
            // A wrapping label fits when the height it needs at its own width is no more than its
            // height; a single-line label fits when its preferred width is no more than its width.
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : label->sizeHint().width() <= label->width();
            QVERIFY2(fits, qPrintable(where));
            // The label's whole rectangle must lie inside the window's rectangle.
            QVERIFY2(help.rect().contains(label->geometry()), qPrintable(where));
            // Our own sentences are of the promised length.
            if (label->objectName().startsWith(QLatin1String("Text")) &&
                !QStringList{"Text2", "Text4", "Text15", "Text16"}.contains(label->objectName())) {
                // Each remaining explanation is between 60 and 170 characters long, inclusive.
                QVERIFY2(label->text().size() >= 60 && label->text().size() <= 170,
                         qPrintable(where));
                // seen spans all five languages, so a sentence left untranslated, or copied to a
                // second label, fails here.
                QVERIFY2(!seen.contains(label->text()), qPrintable(where));
                seen.insert(label->text());
            }
        }
    }
}

void TestC2Hilfe::zoomKeysTold_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words"); // null: no tip
    QTest::newRow("de") << "D" << QStringList{"Strg+Plus", "Strg+Minus", "Strg+0", "F11", "größer"};
    QTest::newRow("en") << "E" << QStringList{"Ctrl+Plus", "Ctrl+Minus", "Ctrl+0", "F11", "larger"};
    QTest::newRow("es") << "S"
                        << QStringList{"Ctrl+Más", "Ctrl+Menos", "Ctrl+0", "F11", "más grande"};
    QTest::newRow("fr") << "F"
                        << QStringList{"Ctrl+Plus", "Ctrl+Moins", "Ctrl+0", "F11", "plus grand"};
    QTest::newRow("nl") << "NL" << QStringList{"Ctrl+Plus", "Ctrl+Min", "Ctrl+0", "F11", "groter"};
    // An unknown code gives an empty list, which the test reads as no window tooltip at all.
    QTest::newRow("unknown language") << "X" << QStringList();
}

// The zoom keys have no button: the window tells all four wherever no button is.
void TestC2Hilfe::zoomKeysTold() {
    QFETCH(QString, language);
    QFETCH(QStringList, words);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    ButtonHelp help(m_state, sound, helpedButtons());
    const QString tip = help.toolTip();
    // An empty list demands an empty tip, and a non-empty list demands a non-empty one; after
    // that, each word must appear somewhere in the tip.
    QCOMPARE(tip.isEmpty(), words.isEmpty());
    for (const QString& word : words)
        QVERIFY2(tip.contains(word), qPrintable(word + QStringLiteral(" not in ") + tip));
}

// Each help picture shows the very file its button shows in the main window's bar.
void TestC2Hilfe::picturesAreTheBarsOwn() {
    // The main window reads a copy of the shipped data; isValid stops the test before anything is
    // built if the copy failed.
    DataCopy data(QStringLiteral(KLAPPIX_DATA_DIR));
    QVERIFY(data.isValid());
    RecordingSound sound(m_state);
    ClockRandom random(1);
    // Seed 1 fixes the random source; startSequence builds the bar whose buttons are compared.
    MainWindow main(m_state, sound, random);
    main.startSequence();
    ButtonHelp help(m_state, sound, helpedButtons());
    QList<std::pair<QString, QString>> pairs; // help picture, bar button
    // These eleven pictures share their object name with their bar button; the two pairs added
    // below are named differently.
    for (const char* same :
         {"Umschalter", "H1", "Home", "Punkte1", "Einstellungen_Taste", "NamenWahl", "BilderZahl",
          "RückenTaste", "SpielBeginn", "BilderGruppenTaste", "OpenButton"})
        pairs.append({QString::fromUtf8(same), QString::fromUtf8(same)});
    pairs.append({QStringLiteral("Image3"), QStringLiteral("PrivatButton")});
    pairs.append({QStringLiteral("ExitProg"), QStringLiteral("Verlassen")});
    for (const auto& [picture, barButton] : pairs) {
        auto* shown = help.control<PictureBox>(picture);
        // A help picture must be a plain PictureBox and never a PictureButton, so it cannot act as
        // the bar button does.
        QVERIFY2(qobject_cast<PictureButton*>(shown) == nullptr, qPrintable(picture));
        QVERIFY2(shown->hasPicture(), qPrintable(picture));
        auto* bar = main.findChild<PictureButton*>(barButton);
        QVERIFY2(bar, qPrintable(barButton));
        // The leading '/' forces a match on the whole file name, so a bar file "OK.jpg" would not
        // match a picture named "XOK.jpg".
        QVERIFY2(shown->pictureFile().endsWith(QLatin1Char('/') + bar->normalFile()),
                 qPrintable(picture + QLatin1Char(' ') + shown->pictureFile()));
    }
}

// Only the exit picture is live: clicking any picture changes nothing and opens nothing.
void TestC2Hilfe::clickOnAPictureDoesNothing() {
    RecordingSound sound(m_state);
    ButtonHelp help(m_state, sound, helpedButtons());
    // liveControls must report the exit and nothing else.
    QCOMPARE(help.liveControls(), QList<QWidget*>{help.control(QStringLiteral("Verlassen"))});
    help.show();
    // Waiting for the window to be exposed makes the clicks reach a window that is actually shown.
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QList<PictureBox*> pictures = help.findChildren<PictureBox*>();
    // The lower bound keeps the loop from passing by finding no pictures.
    QVERIFY(pictures.size() >= 24);
    for (PictureBox* picture : pictures) {
        // The exit is skipped because a click on it would close the window.
        if (picture->objectName() == QLatin1String("Verlassen"))
            continue;
        const QString before = picture->pictureFile();
        QTest::mouseClick(picture, Qt::LeftButton);
        QCOMPARE(picture->pictureFile(), before);
        QVERIFY(help.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), &help); // nothing opened over it
        // No picture shows a pointer other than the arrow.
        QCOMPARE(picture->cursor().shape(), Qt::ArrowCursor);
    }
    // None of the clicks played a sound.
    QVERIFY(sound.played.isEmpty());
}

QTEST_MAIN(TestC2Hilfe)
#include "test_buttonhelp.moc"
