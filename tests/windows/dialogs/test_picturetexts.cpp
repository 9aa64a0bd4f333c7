// The paragraphs of the picture windows and the help windows in all five languages: each is set
// and fits its label, so no family reads a sentence cut off.
#include "dialogs/backchooser.h"
#include "dialogs/groupchooser.h"
#include "dialogs/infowindow.h"
#include "dialogs/opensetdialog.h"
#include "dialogs/ownphotosdialog.h"

#include "dialogsupport.h"
#include "mainwindowsupport.h"
#include "picturesupport.h"

#include "files/settings.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

class TestPictureTexts : public QObject {
    Q_OBJECT

private slots:
    void paragraphsFit_data();
    void paragraphsFit();
    void groupTextsFit_data();
    void groupTextsFit();
};

void TestPictureTexts::paragraphsFit_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("language");
    const std::pair<const char*, const char*> paragraphs[] = {
        {"Info01", "TextFeld_0"},    {"Info01", "TextFeld_1"}, {"Info05", "TextFeld_3"},
        {"Info11", "TextFeld_0"},    {"Info11", "TextFeld_1"}, {"B2_RueckenKarte", "Text1"},
        {"C1_OEffnen", "Label1"},    {"C1_OEffnen", "Label2"}, {"Info02", "TextFeld_0"},
        {"Info02", "TextFeld_1"},    {"Info02", "TextFeld_2"}, {"Info02", "TextFeld_3"},
        {"Info09", "TextFeld_0"},    {"Info09", "TextFeld_1"}, {"Info09", "TextFeld_2"},
        {"Info09", "TextFeld_3"},    {"Info13", "TextFeld_0"}, {"Info13", "TextFeld_1"},
        {"D1_EigeneFotos", "Text1"},
    };
    for (const auto& [window, label] : paragraphs) {
        for (const char* language : {"D", "E", "S", "F", "NL"})
            QTest::addRow("%s %s %s", window, label, language) << window << label << language;
    }
}

void TestPictureTexts::paragraphsFit() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QString, language);
    TempProgram program;
    GameState state;
    program.prepare(state);
    writeStandardCatalogue(program, {{.folder = QStringLiteral("A")}});
    program.makeDir(QStringLiteral("DLO"));
    state.settings.language = language;
    RecordingSound sound(state);
    RecordingCatalogueFailure failure;
    std::unique_ptr<QWidget> dialog;
    if (window == QLatin1String("B2_RueckenKarte"))
        dialog = std::make_unique<BackChooser>(state, sound);
    else if (window == QLatin1String("C1_OEffnen"))
        dialog = std::make_unique<OpenSetDialog>(state, sound, failure);
    else if (window == QLatin1String("D1_EigeneFotos"))
        dialog = std::make_unique<OwnPhotosDialog>(state, sound);
    else
        dialog = std::make_unique<InfoWindow>(state, sound, InfoTopic(window.mid(4).toInt()));
    QCOMPARE(dialog->objectName(), window);
    auto* text = dialog->findChild<QLabel*>(label);
    QVERIFY(text);
    QVERIFY(text->text().size() > 40);
    QVERIFY(text->wordWrap());
    const QString problem = textOverflow(text);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestPictureTexts::groupTextsFit_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"D", "E", "S", "F", "NL"})
        QTest::newRow(language) << language;
}

// The game's own groups: every title, description and caption of the chooser fits its box.
void TestPictureTexts::groupTextsFit() {
    QFETCH(QString, language);
    DataCopy data(QStringLiteral(KLAPPIX_DATA_DIR));
    GameState settings;
    settings.folders.dataDir = data.file(QStringLiteral("KXX/"));
    settings.settings.language = language;
    QVERIFY(writeStartSettings(settings));
    GameState state;
    state.folders.startDir = data.path();
    deriveFolders(state);
    RecordingSound sound(state);
    RecordingCatalogueFailure failure;
    FixedRandom random(0.1);
    StandardGroupChooser window(state, sound, random, failure);
    QCOMPARE(state.settings.language, language);
    QStringList problems;
    for (int g = 1; g <= state.catalogue.groupCount; ++g) {
        window.selectGroup(g);
        QApplication::sendEvent(window.findChild<QWidget*>(QStringLiteral("Bild_%1").arg(g)),
                                std::make_unique<QEvent>(QEvent::Enter).get());
        for (const char* name : {"BilderText", "Text1_Titel", "Text2_Inhalt"}) {
            const QString problem =
                textOverflow(window.findChild<QLabel*>(QString::fromLatin1(name)));
            if (!problem.isEmpty())
                problems << problem;
        }
    }
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "MaxLabel"}) {
        const QString problem = textOverflow(window.findChild<QLabel*>(QString::fromLatin1(name)));
        if (!problem.isEmpty())
            problems << problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPictureTexts)
#include "test_picturetexts.moc"
