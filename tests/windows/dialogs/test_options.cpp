// The options window: language (texts, heading, group texts at once), sound, the start
// questions, the pages and the rules it opens, and the settings it writes when it closes.
#include "dialogs/optionsdialog.h"
#include "files/catalogue.h"
#include "files/records.h"
#include "files/settings.h"
#include "platform/document.h"
#include "platform/website.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"
#include "widgets/qttexts.h"

#include "dialogsupport.h"
#include "mainwindowsupport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

// Records what the window hands the desktop instead of starting a browser or a word processor.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // Every URL handed over, in the order the window asked for them.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this slot by the name given to setUrlHandler, so the name must stay
    // "open".
    void open(const QUrl& url) { opened << url; }
};

namespace {

// Reads the text of a QLabel, or else of a QPushButton, found by object name.
QString caption(const QWidget& window, const char* name) {
    auto* widget = window.findChild<QWidget*>(QString::fromUtf8(name));
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    return qobject_cast<QPushButton*>(widget)->text();
}

QString tip(const QWidget& window, const char* name) {
    return window.findChild<QWidget*>(QString::fromUtf8(name))->toolTip();
}

// Keeps only the last path segment, so comparisons do not depend on the temporary folder; a widget
// showing no picture gives an empty string.
QString pictureOf(const QWidget& window, const char* name) {
    return window.findChild<PictureBox*>(QString::fromUtf8(name))
        ->pictureFile()
        .section(QLatin1Char('/'), -1);
}

} // namespace

class TestOptionen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void openingInALanguage_data();
    void openingInALanguage();
    void unknownLanguageKeepsTheDesign();
    void startQuestions_data();
    void startQuestions();
    void sound();
    void closingWritesTheSettings_data();
    void closingWritesTheSettings();
    void pagesAndRules_data();
    void pagesAndRules();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();

private:
    DialogFolder m_folder;
    // Serves as both the data and the program folder, so settings, group texts and the rules path
    // all resolve inside it.
    QTemporaryDir m_data;
    GameState m_state;
    UrlRecorder m_urls;
};

void TestOptionen::initTestCase() {
    // Sends web and local-file URLs to the recorder, so no browser or document viewer is started
    // during the tests.
    QDesktopServices::setUrlHandler("https", &m_urls, "open");
    QDesktopServices::setUrlHandler("file", &m_urls, "open");
}

void TestOptionen::cleanupTestCase() {
    // Language pictures install Qt's own translations for the whole application, so English is
    // restored once every test has run.
    useQtTexts(QStringLiteral("E"));
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
}

void TestOptionen::init() {
    m_state = GameState();
    m_folder.prepare(m_state);
    m_state.folders.dataDir = m_data.path() + QLatin1Char('/');
    m_state.folders.programDir = m_data.path() + QLatin1Char('/');
    // One group, matching the single group written to each text file below.
    m_state.catalogue.groupCount = 1;
    m_urls.opened.clear();
    for (const char* name :
         {"Button07g.jpg", "Button07bg.jpg", "Y_Einstellungen_de.jpg", "Y_Einstellungen_en.jpg",
          "Y_Einstellungen_es.jpg", "Y_Einstellungen_fr.jpg", "Y_Einstellungen_nl.jpg"})
        m_folder.writePicture(QString::fromLatin1(name), Qt::darkYellow);
    // The sound test expects "Halloo" to be played, so the existing Hallo sound is copied under
    // that name.
    QFile::copy(m_state.folders.soundDir + "Hallo.wst", m_state.folders.soundDir + "Halloo.wst");
    // One group whose title names its language.
    for (const char* code : {"D", "E", "S", "F", "NL"}) {
        RecordWriter texts;
        // Each file holds a header, a group count of 1, then that group's title and text.
        texts.text(fileHeader());
        texts.number(1);
        texts.text(QStringLiteral("Titel %1").arg(code));
        texts.text(QStringLiteral("Text %1").arg(code));
        // A failed write would make every language check meaningless, so it stops the test here.
        QVERIFY(texts.commit(m_state.folders.dataDir + groupTextFileName(code)));
    }
}

void TestOptionen::openingInALanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("captions"); // Command2, Sprachenanzeige, Label3, Label2
    QTest::addColumn<QStringList>("tips");     // Verlassen, Ohr
    QTest::newRow("D") << "D"
                       << "Y_Einstellungen_de.jpg"
                       << QStringList{"Die Spielregeln", "Deutsch",
                                      "Ton ausschalten / Ton einschalten",
                                      "Starte mit Abfragen: Ja/nein"}
                       << QStringList{" Verlassen ", " Ton ja/nein "};
    QTest::newRow("E") << "E"
                       << "Y_Einstellungen_en.jpg"
                       << QStringList{"The rules", "English", "Switch sound off/on ",
                                      "Automatically start windows: Yes/No"}
                       << QStringList{" Exit ", " Sound off/on "};
    QTest::newRow("S") << "S"
                       << "Y_Einstellungen_es.jpg"
                       << QStringList{"Las reglas", "Español", "Sonido sí o no ",
                                      "Ventana de inicio automático Sí / No"}
                       << QStringList{" Abandonar ", " Sonido sí o no "};
    QTest::newRow("F") << "F"
                       << "Y_Einstellungen_fr.jpg"
                       << QStringList{"Les règles", "Français", "Son oui / non ",
                                      "Fenêtre de démarrage automatique Oui / Non"}
                       << QStringList{" Quitter ", " Son oui / non "};
    QTest::newRow("NL") << "NL"
                        << "Y_Einstellungen_nl.jpg"
                        << QStringList{"De regels", "Nederlands", "Geluid ja / nee ",
                                       "Automatisch start venster Ja / Nee"}
                        << QStringList{" Exit ", " Geluid ja / nee "};
}

// Opening in a language must set captions, tooltips, the heading and the group texts from that
// language's file. It leaves the language code unchanged and plays nothing.
void TestOptionen::openingInALanguage() {
    QFETCH(QString, language);
    QFETCH(QString, heading);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, tips);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    OptionsDialog window(m_state, sound);
    QCOMPARE(pictureOf(window, "Kopf"), heading);
    QCOMPARE((QStringList{caption(window, "Command2"), caption(window, "Sprachenanzeige"),
                          caption(window, "Label3"), caption(window, "Label2")}),
             captions);
    QCOMPARE((QStringList{tip(window, "Verlassen"), tip(window, "Ohr")}), tips);
    QCOMPARE(m_state.catalogue.groupTitle.value(1), QStringLiteral("Titel ") + language);
    QCOMPARE(m_state.catalogue.groupText.value(1), QStringLiteral("Text ") + language);
    QCOMPARE(m_state.settings.language, language);
    QVERIFY(sound.played.isEmpty());
    // The fixed captions beside the pictures stay in their own languages.
    QCOMPARE(caption(window, "Label1_2"), QString("Français"));
    // These fixed captions and tooltips keep the same text whatever language is set.
    QCOMPARE(tip(window, "StarteOnStart"), QString("???"));
}

void TestOptionen::unknownLanguageKeepsTheDesign() {
    // "DE" is not one of the codes used, so the texts set in the form's design stay, and no
    // heading picture is shown.
    m_state.settings.language = QStringLiteral("DE");
    m_state.catalogue.groupTitle = {QString(), QStringLiteral("as before")};
    RecordingSound sound(m_state);
    OptionsDialog window(m_state, sound);
    QCOMPARE(caption(window, "Command2"), QString("Command2"));
    QCOMPARE(caption(window, "Label3"), QString("Ton"));
    QCOMPARE(caption(window, "Label2"), QString("Ton"));
    QCOMPARE(caption(window, "Sprachenanzeige"), QString("Deutsch"));
    QCOMPARE(tip(window, "Verlassen"), QString("Fertig!"));
    QCOMPARE(tip(window, "Ohr"), QString("Ton ein-/ausschalten."));
    QCOMPARE(pictureOf(window, "Kopf"), QString());
    // The group title is not reloaded for an unknown language.
    QCOMPARE(m_state.catalogue.groupTitle.value(1), QString("as before"));
    QCOMPARE(m_state.settings.language, QString("DE"));
    // A language picture then sets everything.
    window.show();
    QVERIFY(clickChild(&window, "SpanischeSprache"));
    // Clicking the Spanish picture stores the code "S" and reloads captions, the heading and the
    // group texts in one step.
    QCOMPARE(m_state.settings.language, QString("S"));
    QCOMPARE(caption(window, "Command2"), QString("Las reglas"));
    QCOMPARE(caption(window, "Sprachenanzeige"), QString("Español"));
    QCOMPARE(pictureOf(window, "Kopf"), QString("Y_Einstellungen_es.jpg"));
    QCOMPARE(m_state.catalogue.groupTitle.value(1), QString("Titel S"));
}

void TestOptionen::startQuestions_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("afterFirst");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<QString>("secondLabel");
    QTest::newRow("0") << 0 << 1 << "Starte mit Abfragen: Ja"
                       << "Starte mit Abfragen: Nein";
    QTest::newRow("1") << 1 << 0 << "Starte mit Abfragen: Nein"
                       << "Starte mit Abfragen: Ja";
    // Anything but 0 counts as "ask": the first click makes it 0.
    QTest::newRow("2") << 2 << 0 << "Starte mit Abfragen: Nein"
                       << "Starte mit Abfragen: Ja";
}

void TestOptionen::startQuestions() {
    QFETCH(int, stored);
    QFETCH(int, afterFirst);
    QFETCH(QString, firstLabel);
    QFETCH(QString, secondLabel);
    m_state.settings.startWithQuestions = qint16(stored);
    RecordingSound sound(m_state);
    OptionsDialog window(m_state, sound);
    window.show();
    // Before any click, the label shows the combined Ja/nein caption, whatever is stored.
    QCOMPARE(caption(window, "Label2"), QString("Starte mit Abfragen: Ja/nein"));
    QVERIFY(clickChild(&window, "StarteOnStart"));
    QCOMPARE(m_state.settings.startWithQuestions, qint16(afterFirst));
    QCOMPARE(caption(window, "Label2"), firstLabel);
    QVERIFY(clickChild(&window, "StarteOnStart"));
    // Trace for a stored 2: the first click gives 0, the second gives 1, so the 2 never comes
    // back.
    QCOMPARE(m_state.settings.startWithQuestions, qint16(stored == 0 ? 0 : 1));
    QCOMPARE(caption(window, "Label2"), secondLabel);
}

void TestOptionen::sound() {
    // Here -1 is the off state: the ear shows Button07bg.jpg, and switching back to -1 restores
    // that picture.
    m_state.settings.soundOff = -1;
    // English is set so that the tooltips checked below are the English ones.
    m_state.settings.language = QStringLiteral("E");
    RecordingSound sound(m_state);
    OptionsDialog window(m_state, sound);
    window.show();
    auto* ear = window.findChild<PictureButton*>("Ohr");
    QCOMPARE(pictureOf(window, "Ohr"), QString("Button07bg.jpg"));
    QVERIFY(clickChild(&window, "Ohr"));
    QCOMPARE(m_state.settings.soundOff, qint16(0));
    // Switching sound on plays one sample, the copied Halloo, through the recorder.
    QCOMPARE(sound.played, QStringList{"Halloo"});
    QCOMPARE(ear->toolTip(), QString(" Switch off sound "));
    QCOMPARE(pictureOf(window, "Ohr"), QString("Button07g.jpg"));
    QVERIFY(clickChild(&window, "Ohr"));
    QCOMPARE(m_state.settings.soundOff, qint16(-1));
    // Switching off plays nothing, so the list still holds the single entry.
    QCOMPARE(sound.played, QStringList{"Halloo"}); // nothing more
    QCOMPARE(ear->toolTip(), QString(" X "));
    QCOMPARE(pictureOf(window, "Ohr"), QString("Button07bg.jpg"));
}

void TestOptionen::closingWritesTheSettings_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("exit picture") << "Verlassen";
    QTest::newRow("Escape") << "Escape";
    // All three ways of closing must write the settings.
    QTest::newRow("window manager") << "close";
}

void TestOptionen::closingWritesTheSettings() {
    QFETCH(QString, how);
    m_state.settings.language = QStringLiteral("D");
    m_state.settings.backNumber = 7;
    m_state.settings.nameListFile = QStringLiteral("skx_names4.dat");
    m_state.settings.startWithQuestions = 0;
    RecordingSound sound(m_state);
    OptionsDialog window(m_state, sound);
    // Inside the running dialog: switch to Dutch, toggle the start questions from 0 to 1, then
    // close in the chosen way.
    whenModalOpens([how](QWidget* open) {
        clickChild(open, "NiederländischeSprache");
        clickChild(open, "StarteOnStart");
        answerModal(open, how);
    });
    window.openModal();
    QVERIFY(!window.isVisible());
    // A fresh state with only the data folder set, so every value compared below comes from the
    // file just written.
    GameState read;
    read.folders.dataDir = m_state.folders.dataDir;
    QVERIFY(readStartSettings(read));
    QCOMPARE(read.settings.language, QString("NL"));
    // Values the window does not show must be written back unchanged.
    QCOMPARE(read.settings.backNumber, qint16(7));
    QCOMPARE(read.settings.nameListFile, QString("skx_names4.dat"));
    QCOMPARE(read.settings.startWithQuestions, qint16(1));
}

void TestOptionen::pagesAndRules_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("rules");
    QTest::newRow("D") << "D"
                       << "DOCs/Spielregeln_de.rtf";
    QTest::newRow("F") << "F"
                       << "DOCs/Spielregeln_fr.rtf";
    QTest::newRow("NL") << "NL"
                        << "DOCs/Spielregeln_nl.rtf";
    // An unknown language has no rules document; the null string tells the check below to expect
    // no URL at all.
    QTest::newRow("unknown") << "x" << QString();
}

void TestOptionen::pagesAndRules() {
    QFETCH(QString, language);
    QFETCH(QString, rules);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    OptionsDialog window(m_state, sound);
    window.show();
    for (const char* picture :
         {"WSeiteD", "WSeiteE", "WSeiteF", "WSeiteS", "WSeiteNL", "WSeiteHome"})
        QVERIFY(clickChild(&window, picture));
    // Each picture opens its own page whatever the language.
    QList<QUrl> pages;
    // The same six pages in the same order, whatever the language; the home picture maps to an
    // empty page name.
    for (const char* page : {"help-de", "help-en", "help-fr", "help-es", "help-nl", ""})
        pages << documentUrl(webPage(m_state.folders, QString::fromLatin1(page)));
    QCOMPARE(m_urls.opened, pages);
    m_urls.opened.clear();
    QVERIFY(clickChild(&window, "Command2"));
    if (rules.isNull()) {
        QVERIFY(m_urls.opened.isEmpty());
    } else {
        QCOMPARE(m_urls.opened.size(), 1);
        // The rules open as a local file under the program folder, in the document for the current
        // language.
        QCOMPARE(m_urls.opened.first(), QUrl::fromLocalFile(m_state.folders.programDir + rules));
    }
}

void TestOptionen::qtTextsFollowTheLanguage_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("lookIn"); // the caption of Qt's own file dialog
    QTest::newRow("German") << "DeutscheSprache"
                            << "Suchen in:";
    QTest::newRow("Dutch") << "NiederländischeSprache"
                           << "Zoeken in:";
    // English has no translation file of its own: Qt's built-in texts come back.
    QTest::newRow("English: Qt's own") << "EnglischeSprache"
                                       << "Look in:";
}

// Qt's own windows (the photo window's file dialog) speak the language picked, from the moment
// it is picked.
void TestOptionen::qtTextsFollowTheLanguage() {
    QFETCH(QString, picture);
    QFETCH(QString, lookIn);
    // French is set first, so every row has to change Qt's texts away from the start language.
    m_state.settings.language = QStringLiteral("F");
    RecordingSound sound(m_state);
    OptionsDialog window(m_state, sound);
    window.show();
    QVERIFY(clickChild(&window, picture));
    // Checks the translator directly, then checks that a newly built dialog shows the same text.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
    QFileDialog files;
    // Only Qt's widget-based file dialog has a lookInLabel child that can be read; a native one
    // has none.
    files.setOption(QFileDialog::DontUseNativeDialog);
    auto* label = files.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    QVERIFY(label);
    QCOMPARE(label->text(), lookIn);
}

QTEST_MAIN(TestOptionen)
#include "test_options.moc"
