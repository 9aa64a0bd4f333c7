/*
 * Tests for program start and end. They cover start values and folders, fallbacks for empty
 * settings, and loading the limits, catalogue, texts and name list from the small tree that
 * writeTree creates. They also cover restoring defaults and the order of the steps at program end.
 * RecordingFailure counts picturesMissing calls. RecordingEnd logs each ProgramEndSteps call as a
 * string and notes whether KX_Start.ini already existed at unload, which shows that the settings
 * were saved before the windows were unloaded.
 */
#include "files/namelist.h"
#include "files/settings.h"
#include "files/startup.h"
#include "filesupport.h"

#include <QtTest>

namespace {

class RecordingFailure : public CatalogueFailure {
public:
    int calls = 0;
    void picturesMissing() override { ++calls; }
};

// Records the steps, and whether the settings file was there when the windows were closed.
class RecordingEnd : public ProgramEndSteps {
public:
    // Keeps a reference, so the TempProgram must outlive this object.
    explicit RecordingEnd(const TempProgram& program) : m_program(program) {}
    QStringList steps;
    void playSound(const QString& name) override { steps << "sound " + name; }
    void unloadAllWindows() override {
        steps << QStringLiteral("unload");
        // Checked at unload time, so the step list shows whether the settings file was written by
        // then.
        if (m_program.exists(QStringLiteral("KXX/KX_Start.ini")))
            steps << QStringLiteral("(settings written)");
    }
    void waitForSound(int maxMs) override { steps << QStringLiteral("wait %1").arg(maxMs); }
    void endProcess() override { steps << QStringLiteral("end"); }

private:
    const TempProgram& m_program;
};

// A small data tree: 3 standard groups, German texts, a name list.
void writeTree(const TempProgram& program) {
    // Three groups and a back maximum of 4.
    program.write(QStringLiteral("KXX/KX_Max.ini"),
                  recordLines({"T:" + fileHeader(), "T:a", "N:3", "T:b", "N:4"}));
    QStringList catalogue{"T:Katalog"};
    QStringList texts{"T:Texte"};
    // Each group entry holds a text record, the folder name S<g>, then the numbers 2, 20 and 1;
    // each text entry holds a title "Titel g".
    for (int g = 1; g <= 3; ++g) {
        catalogue << "T:x" << QStringLiteral("T:S%1").arg(g) << "N:2"
                  << "N:20"
                  << "N:1";
        texts << "T:x" << QStringLiteral("T:Titel %1").arg(g) << "T:Text";
    }
    program.write(QStringLiteral("KXX/KX_KDaten.dat"), recordLines(catalogue));
    program.write(QStringLiteral("KXX/Sprache_de.dat"), recordLines(texts));
    QStringList names{"T:h"};
    // One name and one number for each player slot up to Card::MaxPlayers.
    for (int i = 1; i <= Card::MaxPlayers; ++i)
        names << QStringLiteral("T:N%1").arg(i) << "N:0";
    program.write(QStringLiteral("KXX/skx_names1.dat"), recordLines(names));
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void startValuesAndFolders();
    void fallbacks();
    void loadFirstStart();
    void loadWithoutCatalogue();
    void restoreDefaultsReadsPrivateGroupsFirst();
    void endByExitButton();
    void endOnMissingPictures();
    void endWhenSettingsCannotBeWritten();
};

// Every value set here differs from its start value, so the checks show the reset: countChoice 34,
// group 1, pair 5, unequal 0, joker -10, bonus 10.
void TestStartup::startValuesAndFolders() {
    TempProgram program;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(program.path()));
    GameState state;
    state.settings.soundOff = -1;
    state.settings.backNumber = 4;
    state.countRow.countChoice = 80;
    state.catalogue.currentGroup = 3;
    state.scoring.pair = 1;
    state.scoring.unequal = 1;
    state.scoring.joker = 1;
    state.scoring.bonus = 1;
    recordDirectories(state);
    startValues(state);
    deriveFolders(state);
    QDir::setCurrent(before);

    QCOMPARE(state.settings.soundOff, qint16(0));
    QCOMPARE(state.settings.backNumber, qint16(0));
    QCOMPARE(state.countRow.countChoice, qint16(34));
    QCOMPARE(state.catalogue.currentGroup, qint16(1));
    QCOMPARE(state.backs.backName, QStringLiteral("R0000"));
    QCOMPARE(state.catalogue.pictureExt, QStringLiteral(".jpg"));
    QCOMPARE(state.scoring.pair, qint16(5));
    QCOMPARE(state.scoring.unequal, qint16(0));
    QCOMPARE(state.scoring.joker, qint16(-10));
    QCOMPARE(state.scoring.bonus, qint16(10));
    QCOMPARE(QFileInfo(state.folders.dataDir).canonicalFilePath(),
             QFileInfo(program.path(QStringLiteral("KXX"))).canonicalFilePath());
}

// Fallbacks fill only empty values; the language "X" that is already set is kept.
void TestStartup::fallbacks() {
    GameState state;
    state.settings.nameListFile.clear();
    state.settings.language.clear();
    applyStartFallbacks(state);
    QCOMPARE(state.settings.nameListFile, QStringLiteral("skx_names1.dat"));
    QCOMPARE(state.settings.language, QStringLiteral("D"));
    state.settings.language = QStringLiteral("X");
    applyStartFallbacks(state);
    QCOMPARE(state.settings.language, QStringLiteral("X"));
}

// A picture set, type 3 and group 2 are set first; loading must reset them to Catalogue, 0 and 1.
void TestStartup::loadFirstStart() {
    TempProgram program;
    writeTree(program);
    GameState state;
    program.prepare(state);
    state.catalogue.catalogueSource = CatalogueSource::PictureSet;
    state.catalogue.catalogueType = 3;
    state.catalogue.currentGroup = 2;
    RecordingFailure failure;
    QVERIFY(loadStartData(state, failure));
    QCOMPARE(failure.calls, 0);
    QCOMPARE(state.catalogue.catalogueSource, CatalogueSource::Catalogue);
    QCOMPARE(state.catalogue.catalogueType, qint16(0));
    QCOMPARE(state.catalogue.currentGroup, qint16(1));
    QCOMPARE(state.settings.language, QStringLiteral("D")); // no settings file yet
    QCOMPARE(state.catalogue.groupCount, qint16(3));
    QCOMPARE(state.backs.backMax, qint16(4));
    // The group folder is built as KXP/S<g>/ from the folder name written in the catalogue.
    QCOMPARE(state.catalogue.groupFolder[3], QStringLiteral("KXP/S3/"));
    QCOMPARE(state.catalogue.groupTitle[2], QStringLiteral("Titel 2"));
    QCOMPARE(state.names.nameSlots[18], QStringLiteral("N18"));
    QVERIFY(!program.exists(QStringLiteral("KXX/KX_Start.ini"))); // loading writes nothing
}

// Without the catalogue file, both loading and restoring defaults fail, and each calls
// picturesMissing once.
void TestStartup::loadWithoutCatalogue() {
    TempProgram program;
    writeTree(program);
    program.remove(QStringLiteral("KXX/KX_KDaten.dat"));
    GameState state;
    program.prepare(state);
    RecordingFailure failure;
    QVERIFY(!loadStartData(state, failure));
    QCOMPARE(failure.calls, 1);
    QVERIFY(!restoreDefaults(state, failure));
    QCOMPARE(failure.calls, 2);
}

// restoreDefaults resets scoring and the group, and reads Private.dat before the standard
// catalogue.
void TestStartup::restoreDefaultsReadsPrivateGroupsFirst() {
    TempProgram program;
    writeTree(program);
    program.write(
        QStringLiteral("Private.dat"),
        recordLines({"T:p", "T:p", "N:2", "T:a", "T:A", "N:1", "N:9", "T:b", "T:B", "N:1", "N:9"}));
    GameState state;
    program.prepare(state);
    state.scoring.pair = 50;
    state.scoring.joker = 0;
    state.catalogue.currentGroup = 3;
    RecordingFailure failure;
    QVERIFY(restoreDefaults(state, failure));
    QCOMPARE(state.scoring.pair, qint16(5));
    QCOMPARE(state.scoring.joker, qint16(-10));
    QCOMPARE(state.catalogue.currentGroup, qint16(1));
    // Two private groups listed: two standard groups are read after them.
    QCOMPARE(state.catalogue.groupCount, qint16(2));
    QCOMPARE(state.catalogue.groupFolder.size(), 3);
    QCOMPARE(state.catalogue.groupFolder[2], QStringLiteral("KXP/S2/"));
    // Two standard groups with 20 pictures each give 40.
    QCOMPARE(state.catalogue.totalPictures, qint16(40));
}

void TestStartup::endByExitButton() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    state.settings.language = QStringLiteral("E");
    RecordingEnd end(program);
    endProgram(state, end);
    // The sound was loaded at start; the end waits for it (at most 2 s), or it is never heard.
    QCOMPARE(end.steps,
             (QStringList{"sound OFF", "unload", "(settings written)", "wait 2000", "end"}));
    QCOMPARE(endSoundName(), QStringLiteral("OFF"));
    GameState back;
    program.prepare(back);
    // The settings written at the end must read back with the language set before.
    QVERIFY(readStartSettings(back));
    QCOMPARE(back.settings.language, QStringLiteral("E"));
}

// On missing pictures there is no sound and no wait. The call is written with :: because this slot
// has the same name.
void TestStartup::endOnMissingPictures() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    RecordingEnd end(program);
    ::endOnMissingPictures(state, end);
    QCOMPARE(end.steps, (QStringList{"unload", "(settings written)", "end"}));
}

// When the settings cannot be written, the end still plays the sound and ends, and the directory
// in the file's place is left as it is.
void TestStartup::endWhenSettingsCannotBeWritten() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    program.makeDir(QStringLiteral("KXX/KX_Start.ini"));
    RecordingEnd end(program);
    endProgram(state, end);
    QCOMPARE(end.steps.first(), QStringLiteral("sound OFF"));
    QCOMPARE(end.steps.last(), QStringLiteral("end"));
    QVERIFY(QFileInfo(program.path(QStringLiteral("KXX/KX_Start.ini"))).isDir());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
