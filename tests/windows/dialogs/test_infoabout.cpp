// The about window Info03, and every information window's header, exit tooltip and sound in
// each language, as one table.
#include "dialogs/infowindow.h"
#include "widgets/picturebox.h"

#include "dialogsupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <cstring>

// Each test starts from a default GameState and a freshly prepared dialog folder, from which the
// windows read their header pictures.
class TestInfoAbout : public QObject {
    Q_OBJECT

private slots:
    void init();
    void aboutTexts_data();
    void aboutTexts();
    void aboutParagraphsFit();
    void aboutSkipsWhatIsMissing();
    void everyInfoWindow_data();
    void everyInfoWindow();

private:
    DialogFolder m_folder;
    GameState m_state;
};

void TestInfoAbout::init() {
    m_state = GameState();
    m_folder.prepare(m_state);
}

// "EN" is not a known code, so its row expects the designed fallback texts rather than English
// ones.
void TestInfoAbout::aboutTexts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("title");
    QTest::newRow("D") << "D"
                       << " Informationen zum Programm "
                       << "Informationen zur Entstehung dieses Programms.";
    QTest::newRow("E") << "E"
                       << " Information as to this program "
                       << "Information about the creation of this program.";
    QTest::newRow("S") << "S"
                       << " Información sobre el programa "
                       << "Información sobre el origen de este programa.";
    QTest::newRow("F") << "F"
                       << " Informations sur le programme. "
                       << "Informations sur l'origine de ce programme.";
    QTest::newRow("NL") << "NL"
                        << " Informatie over het programma "
                        << "Informatie over de oorsprong van dit programma.";
    QTest::newRow("unknown") << "EN"
                             << "Zum Programm"
                             << "Informationen zu meinem Programm Super Klappix ";
}

// The about window has a fixed object name, size and version line in every language. Labels 1 to 3
// keep their object names as text only when the language is unknown, and the window plays
// "Gitarre" once on opening.
void TestInfoAbout::aboutTexts() {
    QFETCH(QString, language);
    QFETCH(QString, frame);
    QFETCH(QString, title);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    InfoWindow about(m_state, sound, InfoTopic::About);
    QCOMPARE(about.objectName(), QStringLiteral("Info03"));
    QCOMPARE(about.size(), QSize(686, 478));
    QCOMPARE(about.control<QLabel>(QStringLiteral("Label11"))->text(),
             QStringLiteral("Version: 26.51"));
    QCOMPARE(about.control<QGroupBox>(QStringLiteral("TextBox"))->title(), frame);
    QCOMPARE(about.control<QLabel>(QStringLiteral("TitelText"))->text(), title);
    const bool known = language != QLatin1String("EN");
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        const QString text = about.control<QLabel>(QString::fromLatin1(name))->text();
        QCOMPARE(text == QLatin1String(name), !known);
    }
    QCOMPARE(sound.played, QStringList{QStringLiteral("Gitarre")});
}

// Each language has its own paragraphs, none cut off; the frame holds them.
void TestInfoAbout::aboutParagraphsFit() {
    QSet<QString> seen;
    for (const char* language : {"D", "E", "S", "F", "NL"}) {
        m_state.settings.language = QString::fromLatin1(language);
        RecordingSound sound(m_state);
        InfoWindow about(m_state, sound, InfoTopic::About);
        const QRect frame = about.control(QStringLiteral("TextBox"))->geometry();
        for (QLabel* label : about.findChildren<QLabel*>()) {
            const QString where = QStringLiteral("%1 %2").arg(language, label->objectName());
            const bool fits = label->wordWrap()
                                  ? label->heightForWidth(label->width()) <= label->height()
                                  : label->sizeHint().width() <= label->width();
            QVERIFY2(fits, qPrintable(where));
            QVERIFY2(about.rect().contains(label->geometry()), qPrintable(where));
            if (label->objectName().startsWith(QLatin1String("Label")) &&
                label->objectName() != QLatin1String("Label11")) {
                QVERIFY2(frame.contains(label->geometry()), qPrintable(where));
                QVERIFY2(!seen.contains(label->text()), qPrintable(where));
                seen.insert(label->text());
            }
        }
    }
}

// A missing header picture and a missing sound are skipped; the texts still come.
void TestInfoAbout::aboutSkipsWhatIsMissing() {
    // With the header picture removed and the sound folder pointing at a missing directory, the
    // window must still build, show its texts, play nothing and close by Verlassen.
    m_state.settings.language = QStringLiteral("F");
    m_folder.removePicture(QStringLiteral("Y_Infos_fr.jpg"));
    m_state.folders.soundDir = QStringLiteral("/nonexistent/");
    RecordingSound sound(m_state);
    InfoWindow about(m_state, sound, InfoTopic::About);
    // Restored right after the window is built, before any check, because a failing QVERIFY
    // returns at once and would otherwise leave the folder without the picture.
    m_folder.writePicture(QStringLiteral("Y_Infos_fr.jpg"), Qt::gray); // for the other tests
    QVERIFY(!about.control<PictureBox>(QStringLiteral("Kopf"))->hasPicture());
    QCOMPARE(about.control<QLabel>(QStringLiteral("TitelText"))->text(),
             QStringLiteral("Informations sur l'origine de ce programme."));
    QCOMPARE(about.control<QLabel>(QStringLiteral("Label11"))->text(),
             QStringLiteral("Version: 26.51"));
    QVERIFY(sound.played.isEmpty());
    whenModalOpens([](QWidget* modal) { answerModal(modal, QStringLiteral("Verlassen")); });
    about.openModal();
    QVERIFY(!about.isVisible());
}

// The information windows on this branch: header, exit tooltip and sound in every language.
void TestInfoAbout::everyInfoWindow_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("exitTip");
    QTest::addColumn<bool>("sound");
    struct Window {
        int number;
        const char* tips[6]; // de en es fr nl, unknown code
        const char* soundIn; // the languages it plays in ("DESFN?": all, the unknown code too)
    };
    const Window windows[] = {
        {3, {" Verlassen ", " Exit ", " Abandonar ", " Quitter ", " Exit ", ""}, "DESFN?"},
        {4, {" Verlassen ", " Exit ", " Abandonar ", " Quitter ", " Exit ", "Klick OK"}, "DESFN?"},
        {7, {" Verlassen ", " Exit ", " Abandonar ", " Quitter ", " Exit ", "Klick OK"}, "DESFN?"},
        {8, {" Verlassen ", " Exit", " Abandonar ", " Quitter ", " Exit ", "Klick OK"}, "DESFN?"},
    };
    const char* const codes[6] = {"D", "E", "S", "F", "NL", "?"};
    for (const Window& w : windows) {
        for (int i = 0; i < 6; ++i)
            QTest::addRow("Info%02d %s", w.number, codes[i])
                << w.number << QString::fromLatin1(codes[i]) << QString::fromUtf8(w.tips[i])
                << (std::strchr(w.soundIn, codes[i][0]) != nullptr);
    }
}

// The object name is padded to two digits, so window 3 is "Info03". Window 3 plays "Gitarre" and
// the others play "Hallo".
void TestInfoAbout::everyInfoWindow() {
    QFETCH(int, number);
    QFETCH(QString, language);
    QFETCH(QString, exitTip);
    QFETCH(bool, sound);
    static const char* const suffixes[] = {"de", "en", "es", "fr", "nl"};
    m_state.settings.language = language;
    RecordingSound sounds(m_state);
    InfoWindow info(m_state, sounds, InfoTopic(number));
    QCOMPARE(info.objectName(), QStringLiteral("Info%1").arg(number, 2, 10, QLatin1Char('0')));
    // The column picks the file suffix from suffixes. A negative column, as for the unknown code,
    // means no header picture is expected.
    const int column = languageColumn(language);
    auto* kopf = info.control<PictureBox>(QStringLiteral("Kopf"));
    QCOMPARE(kopf->hasPicture(), column >= 0);
    if (column >= 0)
        QVERIFY(kopf->pictureFile().endsWith(
            QStringLiteral("Y_Infos_%1.jpg").arg(QLatin1String(suffixes[column]))));
    QCOMPARE(info.control(QStringLiteral("Verlassen"))->toolTip(), exitTip);
    const QString expected = number == 3 ? QStringLiteral("Gitarre") : QStringLiteral("Hallo");
    QCOMPARE(sounds.played, sound ? QStringList{expected} : QStringList());
}

QTEST_MAIN(TestInfoAbout)
#include "test_infoabout.moc"
