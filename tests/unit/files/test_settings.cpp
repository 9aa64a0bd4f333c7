/*
 * Tests for reading and writing the start settings file KX_Start.ini and the limits file
 * KX_Max.ini, and for working out the data folders from the start directory. Each test makes a
 * TempProgram, points a GameState at it with prepare, and writes files with recordLines from "T:"
 * text and "N:" number entries. Then it calls the read or write function and checks the return
 * value and the state. The damaged-file cases come from addDamaged and feed data-driven slots,
 * which expect false and the defaults back. dirty sets non-default values first, so that a reset
 * can be seen.
 */
#include "files/records.h"
#include "files/settings.h"
#include "filesupport.h"

#include <QtTest>

namespace {

// Both paths are relative to the TempProgram folder and point into its KXX data folder.
const QString kStart = QStringLiteral("KXX/KX_Start.ini");
const QString kMax = QStringLiteral("KXX/KX_Max.ini");

// A start file that reads as good: header, then label and value pairs for language, back number,
// name list and start-with-questions. Index 4 is the back number, 6 the name list and 8 the last
// number; the tests replace entries by these indexes. The last label differs from the one
// writeStartSettings writes, and reading still succeeds.
QStringList goodStartLines() {
    return {"T:" + fileHeader(), "T:[Sprache]",      "T:NL", "T:[Rücken]", "N:7",
            "T:[Namenliste]",    "T:skx_names4.dat", "T:x",  "N:1"};
}

// Header, then the group count at index 2 and the back maximum at index 4.
QStringList goodMaxLines() {
    return {"T:" + fileHeader(), "T:[Gruppen]", "N:12", "T:[Rücken]", "N:9"};
}

// Settings that differ from every default, so that a fallback shows.
void dirty(GameState& state) {
    state.settings.language = QStringLiteral("F");
    state.settings.backNumber = 5;
    state.settings.nameListFile = QStringLiteral("skx_names3.dat");
    state.settings.startWithQuestions = 1;
    // currentGroup is not stored in the start file, but a failed read still resets it to 1.
    state.catalogue.currentGroup = 5;
}

// Adds the rows that both damaged-file tests share. These are: no file, each garbage file, every
// cut that keeps at least the header but not all lines, and three bad headers. For the nine start
// lines, keep runs from 1 to 8, giving eight cut rows. Only the missing-file row has present
// false, so nothing is written for it.
void addDamaged(const QStringList& good) {
    QTest::newRow("missing") << QByteArray() << false;
    for (const auto& [name, bytes] : garbageFiles())
        QTest::newRow(qPrintable(name)) << bytes << true;
    for (int keep = 1; keep < good.size(); ++keep)
        QTest::addRow("cut after line %d", keep) << recordLines(good.mid(0, keep)) << true;
    QStringList header = good;
    header[0] = "T:" + fileHeader().chopped(1);
    QTest::newRow("header one character short") << recordLines(header) << true;
    header[0] = "T:" + fileHeader().toUpper();
    QTest::newRow("header in other case") << recordLines(header) << true;
    // A number record stands where the header text belongs.
    header[0] = "N:5";
    QTest::newRow("number for header") << recordLines(header) << true;
}

} // namespace

// Each *_data slot supplies the rows for the slot of the same name without the suffix.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void foldersFromAnotherWorkingDirectory();
    void foldersFromRoot();
    void startFileBytes();
    void startFileReadBack();
    void startFileWithOtherLineEnds();
    void startFileDamaged_data();
    void startFileDamaged();
    void startFileNumbers_data();
    void startFileNumbers();
    void startFileNameList_data();
    void startFileNameList();
    void startFileNotWritable();
    void limits();
    void limitsDamaged_data();
    void limitsDamaged();
    void limitsHugeCount();
};

// The working directory is changed only while the directories are recorded. It is restored before
// any comparison, because a failed QCOMPARE returns from the slot and would leave later tests in
// the temporary folder.
void TestSettings::foldersFromAnotherWorkingDirectory() {
    TempProgram program;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(program.path()));
    GameState state;
    recordDirectories(state);
    deriveFolders(state);
    QDir::setCurrent(before);

    // Canonical paths are compared because the temporary folder may be reached through a symlink.
    // A slash is added because canonicalPath drops the trailing one.
    const QString home = QDir(program.path()).canonicalPath() + QLatin1Char('/');
    QCOMPARE(QDir(state.folders.startDir).canonicalPath() + QLatin1Char('/'), home);
    QVERIFY(state.folders.programDir.endsWith(QLatin1Char('/')));
    QCOMPARE(QDir(state.folders.programDir).canonicalPath() + QLatin1Char('/'), home);
    QCOMPARE(state.folders.dataDir, state.folders.programDir + "KXX/");
    QCOMPARE(state.folders.soundDir, state.folders.programDir + "KXX/Ton/");
    QCOMPARE(state.folders.graphicsDir, state.folders.programDir + "KXX/Gra/");
    QCOMPARE(state.backs.backsDirN, state.folders.programDir + "KXX/XRn/");
    QCOMPARE(state.backs.backsDirR, state.folders.programDir + "KXX/XRr/");
    QCOMPARE(state.backs.backsDirR2, state.folders.programDir + "KXX/XRr2/");
    QCOMPARE(state.backs.backsDirR3, state.folders.programDir + "KXX/XRr3/");
    // The current backs folder starts as the XRn variant.
    QCOMPARE(state.backs.backsDir, state.backs.backsDirN);
}

// A start directory of "/" must give "/" and "/KXX/", not a doubled slash.
void TestSettings::foldersFromRoot() {
    GameState state;
    state.folders.startDir = QStringLiteral("/");
    deriveFolders(state);
    QCOMPARE(state.folders.programDir, QStringLiteral("/"));
    QCOMPARE(state.folders.dataDir, QStringLiteral("/KXX/"));
}

void TestSettings::startFileBytes() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    QVERIFY(!program.exists(kStart));
    QVERIFY(writeStartSettings(state));
    // Text records are written in double quotes and numbers bare, each followed by CRLF. The
    // umlaut in the label is the single Latin-1 byte 0xFC. The literal is split after \xfc so that
    // the following "c" is not taken into the hex escape. The values are the defaults: D, 1,
    // skx_names1.dat and 0.
    const QByteArray expected = '"' + fileHeader().toLatin1() +
                                "\"\r\n"
                                "\"[Sprache]\"\r\n"
                                "\"D\"\r\n"
                                "\"[R\xfc"
                                "cken]\"\r\n"
                                "1\r\n"
                                "\"[Namenliste]\"\r\n"
                                "\"skx_names1.dat\"\r\n"
                                "\"[Starte m Fragefenster]\"\r\n"
                                "0\r\n";
    QCOMPARE(program.read(kStart), expected);
}

// Round trip with values that differ from the defaults; the -3 shows that negative back numbers
// survive.
void TestSettings::startFileReadBack() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    state.settings.language = QStringLiteral("NL");
    state.settings.backNumber = -3;
    state.settings.nameListFile = QStringLiteral("skx_names6.dat");
    state.settings.startWithQuestions = 1;
    QVERIFY(writeStartSettings(state));

    GameState back;
    program.prepare(back);
    // The file holds no group, so a successful read sets currentGroup to 1 and overwrites this 4.
    back.catalogue.currentGroup = 4;
    QVERIFY(readStartSettings(back));
    QCOMPARE(back.settings.language, QStringLiteral("NL"));
    QCOMPARE(back.settings.backNumber, qint16(-3));
    QCOMPARE(back.settings.nameListFile, QStringLiteral("skx_names6.dat"));
    QCOMPARE(back.settings.startWithQuestions, qint16(1));
    QCOMPARE(back.catalogue.currentGroup, qint16(1));
}

// Files with LF-only and CR-only line ends must read like CRLF files.
void TestSettings::startFileWithOtherLineEnds() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    // The section labels may hold anything; a foreign language code is kept as it is.
    QByteArray lf = recordLines(goodStartLines()).replace("\r\n", "\n");
    program.write(kStart, lf);
    QVERIFY(readStartSettings(state));
    QCOMPARE(state.settings.nameListFile, QStringLiteral("skx_names4.dat"));
    // This write replaces the LF file with a CR-only one in the same place.
    program.write(kStart, recordLines(goodStartLines()).replace("\r\n", "\r"));
    QVERIFY(readStartSettings(state));
    QCOMPARE(state.settings.language, QStringLiteral("NL"));
    QCOMPARE(state.settings.backNumber, qint16(7));
    QCOMPARE(state.settings.startWithQuestions, qint16(1));
}

// Besides the shared rows: a back number of 40000, which is above the qint16 range, a last number
// of -99999, and a directory in place of the file.
void TestSettings::startFileDamaged_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("present");
    addDamaged(goodStartLines());
    QStringList range = goodStartLines();
    range[4] = QStringLiteral("N:40000");
    QTest::newRow("back number out of range") << recordLines(range) << true;
    range = goodStartLines();
    range[8] = QStringLiteral("N:-99999");
    QTest::newRow("last number out of range") << recordLines(range) << true;
    // present is false here; the test slot makes the directory itself, chosen by this data tag.
    QTest::newRow("a directory") << QByteArray() << false;
}

// Every row must make reading fail and restore all defaults, undoing dirty: D, 1, skx_names1.dat,
// 0 and group 1.
void TestSettings::startFileDamaged() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, present);
    TempProgram program;
    GameState state;
    program.prepare(state);
    if (present)
        program.write(kStart, bytes);
    if (QByteArray(QTest::currentDataTag()) == "a directory")
        program.makeDir(kStart);
    dirty(state);

    QVERIFY(!readStartSettings(state));
    QCOMPARE(state.settings.language, QStringLiteral("D"));
    QCOMPARE(state.settings.backNumber, qint16(1));
    QCOMPARE(state.settings.nameListFile, QStringLiteral("skx_names1.dat"));
    QCOMPARE(state.settings.startWithQuestions, qint16(0));
    QCOMPARE(state.catalogue.currentGroup, qint16(1));
    // Reading never touches the file.
    if (present)
        QCOMPARE(program.read(kStart), bytes);
}

// A number field that holds no number reads as 0 and the file still counts as good.
void TestSettings::startFileNumbers_data() {
    QTest::addColumn<QString>("backLine");
    QTest::addColumn<qint16>("backNumber");
    QTest::newRow("word") << "N:abc" << qint16(0);
    // A number written as a quoted text record still reads as 12.
    QTest::newRow("quoted") << "T:12" << qint16(12);
    QTest::newRow("blanks") << "N:   3   " << qint16(3);
    // -32768, the lowest qint16 value, is accepted.
    QTest::newRow("negative") << "N:-32768" << qint16(-32768);
}

void TestSettings::startFileNumbers() {
    QFETCH(QString, backLine);
    QFETCH(qint16, backNumber);
    TempProgram program;
    GameState state;
    program.prepare(state);
    QStringList lines = goodStartLines();
    lines[4] = backLine;
    program.write(kStart, recordLines(lines));
    QVERIFY(readStartSettings(state));
    QCOMPARE(state.settings.backNumber, backNumber);
    QCOMPARE(state.settings.language, QStringLiteral("NL"));
}

// The name list is a file name below KXX, one of the six; anything else must not lead the game
// to read or write elsewhere.
void TestSettings::startFileNameList_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("nameListFile");
    QTest::newRow("first") << "skx_names1.dat"
                           << "skx_names1.dat";
    QTest::newRow("last") << "skx_names6.dat"
                          << "skx_names6.dat";
    // The name is folded to lower case.
    QTest::newRow("other case") << "SKX_Names3.DAT"
                                << "skx_names3.dat";
    // An empty name is kept empty; applyStartFallbacks fills it in later.
    QTest::newRow("empty: the start fills it in") << ""
                                                  << "";
    // Any path part, a number outside 1 to 6, a trailing blank or another file name falls back to
    // skx_names1.dat.
    QTest::newRow("parent folder") << "../x"
                                   << "skx_names1.dat";
    QTest::newRow("a list through a folder") << "../KXX/skx_names2.dat"
                                             << "skx_names1.dat";
    QTest::newRow("below a folder") << "Gra/skx_names2.dat"
                                    << "skx_names1.dat";
    QTest::newRow("absolute") << "/etc/passwd"
                              << "skx_names1.dat";
    QTest::newRow("seventh") << "skx_names7.dat"
                             << "skx_names1.dat";
    QTest::newRow("zeroth") << "skx_names0.dat"
                            << "skx_names1.dat";
    QTest::newRow("two digits") << "skx_names12.dat"
                                << "skx_names1.dat";
    QTest::newRow("trailing blank") << "skx_names2.dat "
                                    << "skx_names1.dat";
    QTest::newRow("another file") << "KX_Start.ini"
                                  << "skx_names1.dat";
}

void TestSettings::startFileNameList() {
    QFETCH(QString, value);
    QFETCH(QString, nameListFile);
    TempProgram program;
    GameState state;
    program.prepare(state);
    QStringList lines = goodStartLines();
    lines[6] = "T:" + value;
    program.write(kStart, recordLines(lines));
    dirty(state);
    QVERIFY(readStartSettings(state));
    QCOMPARE(state.settings.nameListFile, nameListFile);
    QCOMPARE(state.settings.language, QStringLiteral("NL")); // the other settings are taken as read
    QCOMPARE(state.settings.backNumber, qint16(7));
    // acceptedNameListFile must map each value exactly as the read did.
    QCOMPARE(acceptedNameListFile(value), nameListFile);
    QCOMPARE(nameListFileName(1), QString(Defaults::NameListFile));
}

// A directory in place of the file makes writing fail. After KXX is removed, writing fails again
// and must not create the folder.
void TestSettings::startFileNotWritable() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    program.makeDir(kStart);
    QVERIFY(!writeStartSettings(state));
    program.remove(QStringLiteral("KXX"));
    QVERIFY(!writeStartSettings(state));
    QVERIFY(!program.exists(QStringLiteral("KXX")));
}

// The second and fourth values become the group count and the back maximum.
void TestSettings::limits() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    program.write(kMax, recordLines(goodMaxLines()));
    QVERIFY(readLimits(state));
    QCOMPARE(state.catalogue.groupCount, qint16(12));
    QCOMPARE(state.backs.backMax, qint16(9));
}

// The group count must be at least 1, so 0 and -4 fail; 70000 backs is above the qint16 range.
void TestSettings::limitsDamaged_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("present");
    addDamaged(goodMaxLines());
    QStringList lines = goodMaxLines();
    lines[2] = QStringLiteral("N:0");
    QTest::newRow("no groups") << recordLines(lines) << true;
    // lines still holds the previous row's change, and only index 2 is replaced again.
    lines[2] = QStringLiteral("N:-4");
    QTest::newRow("negative groups") << recordLines(lines) << true;
    lines = goodMaxLines();
    lines[4] = QStringLiteral("N:70000");
    QTest::newRow("backs out of range") << recordLines(lines) << true;
}

void TestSettings::limitsDamaged() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, present);
    TempProgram program;
    GameState state;
    program.prepare(state);
    if (present)
        program.write(kMax, bytes);
    // Both limits are preset to 30 so that the reset to 1 can be seen.
    state.catalogue.groupCount = 30;
    state.backs.backMax = 30;
    QVERIFY(!readLimits(state));
    QCOMPARE(state.catalogue.groupCount, qint16(1));
    QCOMPARE(state.backs.backMax, qint16(1));
}

// 32767, the qint16 maximum, is accepted as a group count.
void TestSettings::limitsHugeCount() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    QStringList lines = goodMaxLines();
    lines[2] = QStringLiteral("N:32767");
    program.write(kMax, recordLines(lines));
    QVERIFY(readLimits(state));
    QCOMPARE(state.catalogue.groupCount, qint16(32767));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
