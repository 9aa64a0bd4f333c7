/*
 * Checks how the game's data files are read and how picture and back file paths are built from
 * them: the main catalogue of groups, the group texts in each language, Private.dat with a
 * family's own groups, and picture-set files. The helpers write record files as "T:" text and "N:"
 * number lines through recordLines into a temporary program folder, and RecordingFailure counts
 * how often the catalogue reader reports missing pictures. Damaged, cut-off, missing and
 * out-of-range files are run through each reader to check that it refuses them and leaves its
 * tables in a usable shape. readOwnGroup feeds the same fields to both the private and the set
 * reader, so both follow one set of folder and count rules.
 */
#include "files/catalogue.h"
#include "files/namelist.h"
#include "files/records.h"
#include "files/settings.h"
#include "filesupport.h"

#include <QtTest>

namespace {

// The catalogue file's path, relative to the program folder set up by TempProgram.
const QString kCatalogue = QStringLiteral("KXX/KX_KDaten.dat");

// Counts picturesMissing calls; every failed catalogue read in these tests expects exactly one.
class RecordingFailure : public CatalogueFailure {
public:
    int calls = 0;
    void picturesMissing() override { ++calls; }
};

// A catalogue with `groups` groups: folder "G<g>", g jokers, 10 * g pictures, style g % 4.
QStringList catalogueLines(int groups) {
    // Each group takes five lines after the header: title, folder, jokers, pictures and style. In
    // catalogueLines(2), index 3 is group 1's joker count, index 4 its picture count and index 9
    // group 2's picture count.
    QStringList lines{"T:Katalog"};
    for (int g = 1; g <= groups; ++g) {
        lines << QStringLiteral("T:Gruppe %1").arg(g) << QStringLiteral("T:G%1").arg(g)
              << QStringLiteral("N:%1").arg(g) << QStringLiteral("N:%1").arg(10 * g)
              << QStringLiteral("N:%1").arg(g % 4);
    }
    return lines;
}

// Three lines per group after the header: the group number, the title and the text.
QStringList textLines(int groups, const QString& language) {
    QStringList lines{"T:Texte"};
    for (int g = 1; g <= groups; ++g) {
        lines << QStringLiteral("T:%1").arg(g)
              << QStringLiteral("T:%1 Titel %2").arg(language).arg(g)
              << QStringLiteral("T:%1 Text, lang %2").arg(language).arg(g);
    }
    return lines;
}

// The header holds a name, a field and the group count, and each group then has a name, a folder,
// g + 1 jokers and 20 + g pictures. In privateLines(2, 2), index 6 is group 1's picture count and
// index 10 group 2's.
QStringList privateLines(int count, int groups) {
    QStringList lines{"T:Privat", "T:x", QStringLiteral("N:%1").arg(count)};
    for (int g = 1; g <= groups; ++g) {
        lines << QStringLiteral("T:P%1").arg(g) << QStringLiteral("T:Meine%1").arg(g)
              << QStringLiteral("N:%1").arg(g + 1) << QStringLiteral("N:%1").arg(20 + g);
    }
    return lines;
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void paddedNumbers_data();
    void paddedNumbers();
    void pictureFileNames();
    void pictureFileNamesFromASet();
    void pictureFilesAreFoundWhateverTheCase();
    void backFileNames_data();
    void backFileNames();
    void backStyles_data();
    void backStyles();
    void chosenGroupsBackStyle_data();
    void chosenGroupsBackStyle();
    void catalogue();
    void catalogueFailures_data();
    void catalogueFailures();
    void catalogueWithHugeGroupCount();
    void groupTextFiles_data();
    void groupTextFiles();
    void groupTexts();
    void groupTextsDamaged_data();
    void groupTextsDamaged();
    void privatePictures();
    void privatePicturesNotThere_data();
    void privatePicturesNotThere();
    void pictureSet();
    void pictureSetDamaged_data();
    void pictureSetDamaged();
    void ownFolders_data();
    void ownFolders();
    void ownCounts_data();
    void ownCounts();
    void handEditedEncodings_data();
    void handEditedEncodings();
};

// The number is written over the right end of the stem, so "K0000" with 7 gives "K0007"; once its
// digits, including a minus sign, are as long as the stem or longer, nothing of the stem is left.
void TestCatalogue::paddedNumbers_data() {
    QTest::addColumn<QString>("stem");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("padded");
    QTest::newRow("K0000 7") << "K0000" << 7 << "K0007";
    QTest::newRow("K0000 120") << "K0000" << 120 << "K0120";
    QTest::newRow("R0000 12") << "R0000" << 12 << "R0012";
    QTest::newRow("J00 3") << "J00" << 3 << "J03";
    QTest::newRow("K0000 0") << "K0000" << 0 << "K0000";
    QTest::newRow("J00 100") << "J00" << 100 << "100";
    QTest::newRow("K0000 9999") << "K0000" << 9999 << "K9999";
    // "-3" takes the last two positions of "K0000", which leaves "K00-3".
    QTest::newRow("negative") << "K0000" << -3 << "K00-3";
    QTest::newRow("longer than the stem") << "J00" << 12345 << "12345";
    QTest::newRow("empty stem") << "" << 5 << "5";
}

void TestCatalogue::paddedNumbers() {
    QFETCH(QString, stem);
    QFETCH(int, number);
    QFETCH(QString, padded);
    QCOMPARE(paddedNumber(stem, qint16(number)), padded);
}

void TestCatalogue::pictureFileNames() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    // The second "Tiere" is the group's folder; it becomes "KXP/Tiere/" under the program folder,
    // with card prefix K0000 and joker prefix J00.
    QStringList lines{"T:Katalog", "T:Tiere", "T:Tiere", "N:3", "N:40", "N:0"};
    program.write(kCatalogue, recordLines(lines));
    RecordingFailure failure;
    QVERIFY(readCatalogue(state, failure));

    const QString folder = state.folders.programDir + "KXP/Tiere/";
    QCOMPARE(groupPictureFile(state, 1, state.catalogue.groupCardPrefix[1], 7),
             folder + "K0007.jpg");
    QCOMPARE(groupPictureFile(state, 1, state.catalogue.groupCardPrefix[1], 0),
             folder + "K0000.jpg");
    QCOMPARE(groupPictureFile(state, 1, state.catalogue.groupJokerPrefix[1], 2),
             folder + "J02.jpg");
    QCOMPARE(groupPictureFile(state, 1, state.catalogue.groupCardPrefix[1], 120),
             folder + "K0120.jpg");
    QCOMPARE(chooserPictureFile(state, 1, QStringLiteral("K0000"), 1), folder + "K0001.jpg");
    // A group outside the tables has no folder of its own.
    QCOMPARE(groupPictureFile(state, 9, QStringLiteral("K0000"), 1),
             state.folders.programDir + "K0001.jpg");
}

// For a picture set, the path is the set's folder path followed by its folder, and catalogueDir is
// not used.
void TestCatalogue::pictureFileNamesFromASet() {
    GameState state;
    state.catalogue.catalogueSource = CatalogueSource::PictureSet;
    state.pictureSet.setFolderPath = QStringLiteral("/media/Sets/");
    state.pictureSet.setFolder = QStringLiteral("Tiere/");
    state.catalogue.catalogueDir = QStringLiteral("/elsewhere/");
    QCOMPARE(groupPictureFile(state, 1, QStringLiteral("K0000"), 1),
             QStringLiteral("/media/Sets/Tiere/K0001.jpg"));
    QCOMPARE(groupPictureFile(state, 1, QStringLiteral("J00"), 12),
             QStringLiteral("/media/Sets/Tiere/J12.jpg"));
}

// Files whose names differ only in letter case are still found, and the path returned carries the
// real name as it is on disk.
void TestCatalogue::pictureFilesAreFoundWhateverTheCase() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    program.write(QStringLiteral("kxp/TIERE/k0007.JPG"), "x");
    program.write(QStringLiteral("KXX/xrR2/r0012.jpg"), "x");
    state.catalogue.catalogueDir = state.folders.programDir;
    state.catalogue.groupFolder = {QString(), QStringLiteral("KXP/Tiere/")};
    QCOMPARE(groupPictureFile(state, 1, QStringLiteral("K0000"), 7),
             program.path(QStringLiteral("kxp/TIERE/k0007.JPG")));
    // Style 2 selects the back folder XRr2, which exists on disk only as "xrR2".
    applyBackStyle(state, 2);
    QCOMPARE(backPictureFile(state, 12), program.path(QStringLiteral("KXX/xrR2/r0012.jpg")));
}

void TestCatalogue::backFileNames_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("back");
    QTest::addColumn<QString>("file");
    QTest::newRow("style 2, back 12") << 2 << 12 << "KXX/XRr2/R0012.jpg";
    QTest::newRow("style 0, back 12") << 0 << 12 << "KXX/XRn/R0012.jpg";
    QTest::newRow("style 1, back 1") << 1 << 1 << "KXX/XRr/R0001.jpg";
    QTest::newRow("style 3, back 9999") << 3 << 9999 << "KXX/XRr3/R9999.jpg";
    // A style outside 0 to 3 does not move the back folder, so it stays where deriveFolders put
    // it.
    QTest::newRow("style 7 keeps the folder") << 7 << 5 << "KXX/XRn/R0005.jpg";
}

void TestCatalogue::backFileNames() {
    QFETCH(int, style);
    QFETCH(int, back);
    QFETCH(QString, file);
    GameState state;
    state.folders.startDir = QStringLiteral("/games/klappix");
    deriveFolders(state);
    applyBackStyle(state, qint16(style));
    QCOMPARE(backPictureFile(state, qint16(back)), "/games/klappix/" + file);
}

void TestCatalogue::backStyles_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("border");
    QTest::newRow("0") << 0 << "XRn" << int(CardBorder::On);
    QTest::newRow("1") << 1 << "XRr" << int(CardBorder::Off);
    QTest::newRow("2") << 2 << "XRr2" << int(CardBorder::Off);
    QTest::newRow("3") << 3 << "XRr3" << int(CardBorder::Off);
    QTest::newRow("4") << 4 << "XRr3" << int(CardBorder::Unchanged);
    QTest::newRow("-1") << -1 << "XRr3" << int(CardBorder::Unchanged);
}

// Style 3 is applied first, so rows 4 and -1 show that an unknown style keeps the XRr3 folder and
// returns Unchanged instead of resetting anything.
void TestCatalogue::backStyles() {
    QFETCH(int, style);
    QFETCH(QString, folder);
    QFETCH(int, border);
    GameState state;
    state.folders.startDir = QStringLiteral("/p/");
    deriveFolders(state);
    applyBackStyle(state, 3); // a style other than the default is in force before
    state.catalogue.catalogueType = 2;
    QCOMPARE(int(applyBackStyle(state, qint16(style))), border);
    QCOMPARE(state.backs.backsDir, "/p/KXX/" + folder + "/");
    // applyBackStyle changes only the backs folder, never the stored catalogueType.
    QCOMPARE(state.catalogue.catalogueType, qint16(2));
}

void TestCatalogue::chosenGroupsBackStyle_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("folder");
    QTest::newRow("style 0") << 4 << 0 << "XRn";
    QTest::newRow("style 1") << 1 << 1 << "XRr";
    QTest::newRow("style 2") << 2 << 2 << "XRr2";
    QTest::newRow("style 3") << 3 << 3 << "XRr3";
    QTest::newRow("group beyond the table") << 9 << 0 << "XRn";
    QTest::newRow("no group") << 0 << 0 << "XRn";
}

// The style the chooser's group brings is the one in force afterwards, so that windows which
// read catalogueType (the card backs) show the backs the board uses.
void TestCatalogue::chosenGroupsBackStyle() {
    QFETCH(int, group);
    QFETCH(int, style);
    QFETCH(QString, folder);
    TempProgram program;
    GameState state;
    program.prepare(state);
    program.write(kCatalogue, recordLines(catalogueLines(4))); // group g has style g % 4
    state.catalogue.groupCount = 4;
    RecordingFailure failure;
    QVERIFY(readCatalogue(state, failure));
    state.catalogue.catalogueType = 0;
    applyBackStyle(state, 0); // as the picture-group button leaves it before the chooser
    state.catalogue.currentGroup = qint16(group);

    // takeGroupBackStyle returns the current group's style and stores it in catalogueType; a group
    // of 0 or beyond the table gives style 0.
    QCOMPARE(takeGroupBackStyle(state), qint16(style));
    QCOMPARE(state.catalogue.catalogueType, qint16(style));
    applyBackStyle(state, state.catalogue.catalogueType);
    QCOMPARE(state.backs.backsDir, state.folders.dataDir + folder + "/");
}

// The file holds five groups, but groupCount is 4, so only four are read, and index 0 of each
// table is left unused.
void TestCatalogue::catalogue() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    program.write(kCatalogue, recordLines(catalogueLines(5)));
    state.catalogue.groupCount = 4;
    state.catalogue.groupTitle = {QString(), QStringLiteral("kept")};
    RecordingFailure failure;
    QVERIFY(readCatalogue(state, failure));
    QCOMPARE(failure.calls, 0);
    QCOMPARE(state.catalogue.groupFolder.size(), 5); // groups 1 .. 4; the fifth is not read
    for (int g = 1; g <= 4; ++g) {
        QCOMPARE(state.catalogue.groupFolder[g], QStringLiteral("KXP/G%1/").arg(g));
        QCOMPARE(state.catalogue.groupCardPrefix[g], QStringLiteral("K0000"));
        QCOMPARE(state.catalogue.groupJokerPrefix[g], QStringLiteral("J00"));
        QCOMPARE(state.catalogue.groupJokerCount[g], qint16(g));
        QCOMPARE(state.catalogue.groupPictureCount[g], qint16(10 * g));
        QCOMPARE(state.catalogue.groupBackStyle[g], qint16(g % 4));
    }
    // 10 + 20 + 30 + 40 pictures over the four groups read.
    QCOMPARE(state.catalogue.totalPictures, qint16(100));
    QCOMPARE(state.catalogue.catalogueDir, state.folders.programDir);
    // Reading the catalogue leaves existing titles in place while still growing the title table to
    // hold every group.
    QCOMPARE(state.catalogue.groupTitle[1], QStringLiteral("kept"));
    QVERIFY(state.catalogue.groupTitle.size() >= 5);
}

// Every row must fail: a missing file, too few groups, garbage, a file cut after each of its
// lines, counts that are not numbers or do not fit 16 bits, and a picture sum of 30000 + 2768 =
// 32768, which is one past 32767.
void TestCatalogue::catalogueFailures_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("groupCount");
    QTest::newRow("missing") << QByteArray() << 4;
    QTest::newRow("three groups where four are expected") << recordLines(catalogueLines(3)) << 4;
    for (const auto& [name, bytes] : garbageFiles())
        QTest::newRow(qPrintable(name)) << bytes << 4;
    const QStringList good = catalogueLines(2);
    for (int keep = 1; keep < good.size(); ++keep)
        QTest::addRow("cut after line %d", keep) << recordLines(good.mid(0, keep)) << 2;
    QStringList lines = good;
    lines[3] = QStringLiteral("N:many");
    QTest::newRow("joker count without a number") << recordLines(lines) << 2;
    lines = good;
    lines[9] = QStringLiteral("N:");
    QTest::newRow("empty picture count") << recordLines(lines) << 2;
    lines = good;
    lines[4] = QStringLiteral("N:32768");
    QTest::newRow("count out of range") << recordLines(lines) << 2;
    lines = good;
    lines[4] = QStringLiteral("N:30000");
    lines[9] = QStringLiteral("N:2768");
    QTest::newRow("picture sum beyond 32767") << recordLines(lines) << 2;
    QTest::newRow("a directory") << QByteArray() << 1;
}

void TestCatalogue::catalogueFailures() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, groupCount);
    TempProgram program;
    GameState state;
    program.prepare(state);
    if (!bytes.isEmpty())
        program.write(kCatalogue, bytes);
    // A directory cannot be given as bytes, so that row is recognised by its tag and a folder is
    // made where the file would be.
    if (QByteArray(QTest::currentDataTag()) == "a directory")
        program.makeDir(kCatalogue);
    state.catalogue.groupCount = qint16(groupCount);
    RecordingFailure failure;
    QVERIFY(!readCatalogue(state, failure));
    QCOMPARE(failure.calls, 1);
    // The tables still reach group 1 for whoever looks before the program ends.
    QVERIFY(state.catalogue.groupFolder.size() >= 2);
    QVERIFY(state.catalogue.groupPictureCount.size() >= 2);
}

void TestCatalogue::catalogueWithHugeGroupCount() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    program.write(kCatalogue, recordLines(catalogueLines(3)));
    // A count of 32767 against a file with three groups must fail cleanly.
    state.catalogue.groupCount = 32767;
    RecordingFailure failure;
    QVERIFY(!readCatalogue(state, failure));
    QCOMPARE(failure.calls, 1);

    // 32767 groups that are all there are read (the sum stays in range).
    QStringList lines{"T:Katalog"};
    // 32767 groups of one picture each add up to exactly 32767, which still fits a qint16.
    for (int g = 1; g <= 32767; ++g)
        lines << "T:"
              << "T:F"
              << "N:1"
              << "N:1"
              << "N:0";
    program.write(kCatalogue, recordLines(lines));
    QVERIFY(readCatalogue(state, failure));
    QCOMPARE(state.catalogue.totalPictures, qint16(32767));
}

// Only the five upper-case codes have files of their own; any other code, lower-case "nl" or an
// empty one included, falls back to the English file.
void TestCatalogue::groupTextFiles_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("D") << "D"
                       << "Sprache_de.dat";
    QTest::newRow("E") << "E"
                       << "Sprache_en.dat";
    QTest::newRow("S") << "S"
                       << "Sprache_es.dat";
    QTest::newRow("F") << "F"
                       << "Sprache_fr.dat";
    QTest::newRow("NL") << "NL"
                        << "Sprache_nl.dat";
    QTest::newRow("X") << "X"
                       << "Sprache_en.dat";
    QTest::newRow("nl") << "nl"
                        << "Sprache_en.dat";
    QTest::newRow("empty") << ""
                           << "Sprache_en.dat";
}

void TestCatalogue::groupTextFiles() {
    QFETCH(QString, language);
    QFETCH(QString, file);
    QCOMPARE(groupTextFileName(language), file);
}

void TestCatalogue::groupTexts() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    program.write(QStringLiteral("KXX/Sprache_nl.dat"), recordLines(textLines(3, "nl")));
    program.write(QStringLiteral("KXX/Sprache_en.dat"), recordLines(textLines(3, "en")));
    state.catalogue.groupCount = 3;
    // NL reads Sprache_nl.dat; the later X falls back to Sprache_en.dat.
    state.settings.language = QStringLiteral("NL");
    QVERIFY(readGroupTexts(state));
    QCOMPARE(state.catalogue.groupTitle[3], QStringLiteral("nl Titel 3"));
    QCOMPARE(state.catalogue.groupText[2], QStringLiteral("nl Text, lang 2"));
    state.settings.language = QStringLiteral("X");
    QVERIFY(readGroupTexts(state));
    QCOMPARE(state.catalogue.groupTitle[1], QStringLiteral("en Titel 1"));
}

void TestCatalogue::groupTextsDamaged_data() {
    QTest::addColumn<QByteArray>("bytes");
    // A value of -1 means only the table sizes are checked; otherwise this many leading groups
    // keep their texts and the rest are emptied.
    QTest::addColumn<int>("whole"); // groups that keep their texts
    QTest::newRow("missing") << QByteArray() << 0;
    for (const auto& [name, bytes] : garbageFiles())
        QTest::newRow(qPrintable(name)) << bytes << -1;
    const QStringList good = textLines(3, "de");
    for (int keep = 1; keep < good.size(); ++keep)
        QTest::addRow("cut after line %d", keep)
            << recordLines(good.mid(0, keep)) << (keep - 1) / 3;
}

void TestCatalogue::groupTextsDamaged() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, whole);
    TempProgram program;
    GameState state;
    program.prepare(state);
    if (!bytes.isEmpty())
        program.write(QStringLiteral("KXX/Sprache_de.dat"), bytes);
    state.catalogue.groupCount = 3;
    // The tables are filled with "old" beforehand, so an empty entry afterwards shows the reader
    // cleared it instead of keeping stale text.
    state.catalogue.groupTitle = QVector<QString>(4, QStringLiteral("old"));
    state.catalogue.groupText = QVector<QString>(4, QStringLiteral("old"));
    const bool read = readGroupTexts(state);
    // The sizes stay at groupCount + 1 whatever the file holds.
    QCOMPARE(state.catalogue.groupTitle.size(), 4);
    QCOMPARE(state.catalogue.groupText.size(), 4);
    if (whole < 0)
        return; // garbage may even hold enough fields: no crash and tables in shape is what counts
    QVERIFY(!read);
    for (int g = 1; g <= 3; ++g) {
        QCOMPARE(state.catalogue.groupTitle[g].isEmpty(), g > whole);
        QCOMPARE(state.catalogue.groupText[g].isEmpty(), g > whole);
    }
}

void TestCatalogue::privatePictures() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    program.write(QStringLiteral("Private.dat"), recordLines(privateLines(2, 3)));
    // The count of 2 replaces groupCount 10; the third group in the file is not read.
    state.catalogue.groupCount = 10;
    state.catalogue.groupBackStyle = QVector<qint16>(11, 3);
    QVERIFY(readPrivatePictures(state));
    QCOMPARE(state.catalogue.privateGroupCount, qint16(2));
    QCOMPARE(state.catalogue.groupCount, qint16(2));
    QCOMPARE(state.catalogue.groupFolder[2], QStringLiteral("PRI/Meine2/"));
    QCOMPARE(state.catalogue.groupJokerCount[2], qint16(3));
    QCOMPARE(state.catalogue.groupPictureCount[1], qint16(21));
    // 21 + 22 pictures in the two private groups.
    QCOMPARE(state.catalogue.totalPictures, qint16(43));
    // The table keeps its size; the private groups deal with the standard backs.
    QCOMPARE(state.catalogue.groupBackStyle.size(), 11);
    QCOMPARE(state.catalogue.groupBackStyle[1], qint16(0));
    QCOMPARE(state.catalogue.groupBackStyle[2], qint16(0));
    QCOMPARE(groupPictureFile(state, 2, state.catalogue.groupJokerPrefix[2], 1),
             state.folders.programDir + "PRI/Meine2/J01.jpg");
}

void TestCatalogue::privatePicturesNotThere_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << QByteArray();
    // Every row must be refused: counts of zero, negative, too large or out of 16-bit range, fewer
    // groups than counted, garbage, a cut file, and a picture sum of 32000 + 1000.
    QTest::newRow("count 0") << recordLines(privateLines(0, 2));
    QTest::newRow("negative count") << recordLines(privateLines(-2, 2));
    QTest::newRow("fewer groups than counted") << recordLines(privateLines(3, 2));
    QTest::newRow("huge count") << recordLines(privateLines(32767, 2));
    QTest::newRow("count out of range") << recordLines(privateLines(99999, 2));
    for (const auto& [name, bytes] : garbageFiles())
        QTest::newRow(qPrintable(name)) << bytes;
    const QStringList good = privateLines(2, 2);
    for (int keep = 1; keep < good.size(); ++keep)
        QTest::addRow("cut after line %d", keep) << recordLines(good.mid(0, keep));
    QStringList sum = good;
    sum[6] = QStringLiteral("N:32000");
    sum[10] = QStringLiteral("N:1000");
    QTest::newRow("picture sum beyond 32767") << recordLines(sum);
}

void TestCatalogue::privatePicturesNotThere() {
    QFETCH(QByteArray, bytes);
    TempProgram program;
    GameState state;
    program.prepare(state);
    if (!bytes.isEmpty())
        program.write(QStringLiteral("Private.dat"), bytes);
    // A good catalogue is read first, so the snapshot holds real tables that a refused private
    // file must leave unchanged.
    program.write(kCatalogue, recordLines(catalogueLines(3)));
    state.catalogue.groupCount = 3;
    RecordingFailure failure;
    QVERIFY(readCatalogue(state, failure));
    const GameState before = state;
    // Set to 5 to show that a refusal resets the private count to 0.
    state.catalogue.privateGroupCount = 5;

    QVERIFY(!readPrivatePictures(state));
    QCOMPARE(state.catalogue.privateGroupCount, qint16(0));
    QCOMPARE(state.catalogue.groupCount, before.catalogue.groupCount);
    QCOMPARE(state.catalogue.groupFolder, before.catalogue.groupFolder);
    QCOMPARE(state.catalogue.groupPictureCount, before.catalogue.groupPictureCount);
    QCOMPARE(state.catalogue.totalPictures, before.catalogue.totalPictures);
}

void TestCatalogue::pictureSet() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    // Header, folder, 4 jokers, 60 pictures and style 3.
    program.write(QStringLiteral("Sets/tiere.kxd"),
                  recordLines({"T:Bilder", "T:Tiere", "N:4", "N:60", "N:3"}));
    state.pictureSet.setFilePath = program.path(QStringLiteral("Sets/tiere.kxd"));
    state.pictureSet.setFolderPath = program.path(QStringLiteral("Sets/"));
    state.catalogue.catalogueSource = CatalogueSource::PictureSet;
    state.catalogue.groupCount = 12;
    state.catalogue.totalPictures = 500;
    QVERIFY(readPictureSet(state));
    // A set always makes exactly one group, the earlier count of 12 is dropped, and totalPictures
    // keeps its 500.
    QCOMPARE(state.catalogue.groupCount, qint16(1));
    QCOMPARE(state.pictureSet.setFolder, QStringLiteral("Tiere/"));
    QCOMPARE(state.catalogue.groupFolder[1], QStringLiteral("DLO/Tiere/"));
    QCOMPARE(state.catalogue.groupJokerCount[1], qint16(4));
    QCOMPARE(state.catalogue.groupPictureCount[1], qint16(60));
    QCOMPARE(state.catalogue.catalogueType, qint16(3));
    QCOMPARE(state.catalogue.totalPictures, qint16(500));
    QCOMPARE(groupPictureFile(state, 1, state.catalogue.groupCardPrefix[1], 1),
             program.path(QStringLiteral("Sets/Tiere/K0001.jpg")));
    // The set's style 3 gives the XRr3 backs and turns the card border off.
    QCOMPARE(applyBackStyle(state, state.catalogue.catalogueType), CardBorder::Off);
    QCOMPARE(state.backs.backsDir, state.backs.backsDirR3);

    // A folder written with a Windows separator at its end.
    program.write(QStringLiteral("Sets/b.kxd"),
                  recordLines({"T:x", "T:Tiere\\", "N:1", "N:2", "N:0"}));
    // The file was written as "b.kxd" and is found through its upper-case name.
    state.pictureSet.setFilePath = program.path(QStringLiteral("Sets/B.KXD"));
    QVERIFY(readPictureSet(state));
    QCOMPARE(state.pictureSet.setFolder, QStringLiteral("Tiere/"));
    QCOMPARE(state.catalogue.groupFolder[1], QStringLiteral("DLO/Tiere//"));
}

void TestCatalogue::pictureSetDamaged_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << QByteArray();
    for (const auto& [name, bytes] : garbageFiles())
        QTest::newRow(qPrintable(name)) << bytes;
    const QStringList good{"T:Bilder", "T:Tiere", "N:4", "N:60", "N:3"};
    for (int keep = 1; keep < good.size(); ++keep)
        QTest::addRow("cut after line %d", keep) << recordLines(good.mid(0, keep));
    QStringList range = good;
    range[3] = QStringLiteral("N:100000");
    QTest::newRow("count out of range") << recordLines(range);
}

void TestCatalogue::pictureSetDamaged() {
    QFETCH(QByteArray, bytes);
    TempProgram program;
    GameState state;
    program.prepare(state);
    if (!bytes.isEmpty())
        program.write(QStringLiteral("x.kxd"), bytes);
    state.pictureSet.setFilePath = program.path(QStringLiteral("x.kxd"));
    QVERIFY(!readPictureSet(state));
    // Even a refused set leaves one group with a table of two entries, so index 1 can still be
    // read.
    QCOMPARE(state.catalogue.groupCount, qint16(1));
    QCOMPARE(state.catalogue.groupFolder.size(), 2);
}

namespace {

// What a family's own group reads as: a Private.dat listing it as its one group and a picture set
// naming it, both from the same fields. null: the reader refused the file.
struct OwnGroupRead {
    QString privateFolder; // groupFolder(1) after readPrivatePictures
    QString setFolder;     // setFolder after readPictureSet
};

// Writes a Private.dat listing one group and a set file holding the same folder and counts, then
// runs both readers on one state; a field stays null when its reader refuses.
OwnGroupRead readOwnGroup(const QString& folderField, const QString& jokers,
                          const QString& pictures, bool utf8 = false) {
    TempProgram program;
    GameState state;
    program.prepare(state);
    // With utf8 set, the Windows-1252 bytes from recordLines are decoded and written again as
    // UTF-8, so both forms carry the same text.
    const auto bytes = [utf8](const QStringList& lines) {
        const QByteArray cp1252 = recordLines(lines);
        return utf8 ? Cp1252::decode(cp1252).toUtf8() : cp1252;
    };
    program.write(QStringLiteral("Private.dat"),
                  bytes({"T:Privat", "T:x", "N:1", "T:P1", folderField, jokers, pictures}));
    program.write(QStringLiteral("Sets/set.kxd"),
                  bytes({"T:Bilder", folderField, jokers, pictures, "N:1"}));
    OwnGroupRead read;
    // The private file is read first and the set afterwards on the same state, and each result is
    // taken straight after its own reader.
    if (readPrivatePictures(state))
        read.privateFolder = state.catalogue.groupFolder[1];
    state.pictureSet.setFilePath = program.path(QStringLiteral("Sets/set.kxd"));
    state.pictureSet.setFolderPath = program.path(QStringLiteral("Sets/"));
    if (readPictureSet(state))
        read.setFolder = state.pictureSet.setFolder;
    return read;
}

} // namespace

// Folders in Private.dat and picture sets lie below PRI/ and the set's folder, never elsewhere;
// a file naming one outside is refused whole (Private.dat like a damaged one).
void TestCatalogue::ownFolders_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("folder"); // as read, with slashes; empty: refused
    QTest::newRow("plain") << "T:Tiere"
                           << "Tiere";
    QTest::newRow("below a folder") << "T:Ferien/Meer"
                                    << "Ferien/Meer";
    QTest::newRow("Windows separators") << "T:Ferien\\Meer"
                                        << "Ferien/Meer";
    QTest::newRow("colon inside a name") << "T:Urlaub: Meer"
                                         << "Urlaub: Meer";
    QTest::newRow("three dots are a name") << "T:..."
                                           << "...";
    QTest::newRow("parent") << "T:.."
                            << "";
    QTest::newRow("parents") << "T:../.."
                             << "";
    QTest::newRow("parents, Windows separators") << "T:..\\..\\KXX"
                                                 << "";
    QTest::newRow("parent further down") << "T:Tiere/../../KXX"
                                         << "";
    QTest::newRow("absolute") << "T:/etc"
                              << "";
    QTest::newRow("network share") << "T:\\\\server\\bilder"
                                   << "";
    QTest::newRow("drive letter") << "T:C:\\Bilder"
                                  << "";
    QTest::newRow("drive letter without separator") << "T:d:Bilder"
                                                    << "";
    QTest::newRow("empty") << "T:"
                           << "";
    QTest::newRow("blank") << "T: "
                           << "";
    QTest::newRow("only the folder itself") << "T:./"
                                            << "";
}

// A refused folder leaves both results null; an accepted one comes back under "PRI/" for
// Private.dat and on its own for the set, with a slash added in both cases.
void TestCatalogue::ownFolders() {
    QFETCH(QString, field);
    QFETCH(QString, folder);
    const OwnGroupRead read = readOwnGroup(field, QStringLiteral("N:2"), QStringLiteral("N:30"));
    if (folder.isEmpty()) {
        QCOMPARE(read.privateFolder, QString());
        QCOMPARE(read.setFolder, QString());
        return;
    }
    QCOMPARE(read.privateFolder, QStringLiteral("PRI/") + folder + QLatin1Char('/'));
    QCOMPARE(read.setFolder, folder + QLatin1Char('/'));
}

// The counts of a family's group: numbers, at least one picture, no negative number of jokers.
void TestCatalogue::ownCounts_data() {
    QTest::addColumn<QString>("jokers");
    QTest::addColumn<QString>("pictures");
    QTest::addColumn<bool>("read");
    QTest::newRow("good") << "N:2"
                          << "N:30" << true;
    QTest::newRow("no jokers") << "N:0"
                               << "N:30" << true;
    QTest::newRow("one picture") << "N:0"
                                 << "N:1" << true;
    QTest::newRow("joker count no number") << "T:zwei"
                                           << "N:30" << false;
    QTest::newRow("picture count no number") << "N:2"
                                             << "T:dreißig" << false;
    QTest::newRow("picture count empty") << "N:2"
                                         << "T:" << false;
    QTest::newRow("no pictures") << "N:2"
                                 << "N:0" << false;
    QTest::newRow("negative pictures") << "N:2"
                                       << "N:-30" << false;
    QTest::newRow("negative jokers") << "N:-1"
                                     << "N:30" << false;
}

// The folder field is always "T:Tiere", so only the counts decide whether the two readers accept
// the group.
void TestCatalogue::ownCounts() {
    QFETCH(QString, jokers);
    QFETCH(QString, pictures);
    QFETCH(bool, read);
    const OwnGroupRead got = readOwnGroup(QStringLiteral("T:Tiere"), jokers, pictures);
    QCOMPARE(got.privateFolder, read ? QStringLiteral("PRI/Tiere/") : QString());
    QCOMPARE(got.setFolder, read ? QStringLiteral("Tiere/") : QString());
}

// Both files come from a family's editor: UTF-8 or Windows-1252, the same folder either way.
void TestCatalogue::handEditedEncodings_data() {
    QTest::addColumn<bool>("utf8");
    QTest::newRow("Windows-1252") << false;
    QTest::newRow("UTF-8") << true;
}

void TestCatalogue::handEditedEncodings() {
    QFETCH(bool, utf8);
    // "Großeltern" holds a letter whose bytes differ between the two encodings, so both must
    // decode to the same folder.
    const OwnGroupRead read = readOwnGroup(QStringLiteral("T:Großeltern"), QStringLiteral("N:2"),
                                           QStringLiteral("N:30"), utf8);
    QCOMPARE(read.privateFolder, QStringLiteral("PRI/Großeltern/"));
    QCOMPARE(read.setFolder, QStringLiteral("Großeltern/"));
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
