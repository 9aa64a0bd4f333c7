/*
 * Checks how the game splits its data between a tree of game files and a per-user folder.
 * locateDataFolders picks the tree and its read-only flag from the binary, working and user paths.
 * useDataFolders installs a {tree, user, treeReadOnly} triple that decides the results of the
 * lookups, writers, picture readers and listings called here. Each test builds its own layout in a
 * TempProgram and sets the folders before calling the code under test. Most rows pair a writable
 * build-folder run with a read-only installed one, since several results change with that flag.
 */
#include "files/catalogue.h"
#include "files/datafolders.h"
#include "files/namelist.h"
#include "files/picturefiles.h"
#include "files/records.h"
#include "files/settings.h"
#include "filesupport.h"

#include <QtTest>

#include <unistd.h>

// The data tree and the user folder beside it: where lookups, writes and listings go, for a
// build-folder run (writable tree) and an installed or read-only one.
class TestDataFolders : public QObject {
    Q_OBJECT

private slots:
    // Called by QtTest after each test; passing an empty DataFolders clears the folders the tests
    // set, so no test inherits another's.
    void cleanup() { useDataFolders({}); }
    void locate_data();
    void locate();
    void readOnlyWorkingTree();
    void lookup_data();
    void lookup();
    void writes_data();
    void writes();
    void privateGroupAndSetFromTheUserFolder_data();
    void privateGroupAndSetFromTheUserFolder();
    void entriesOfBothFolders();
};

// Only a share folder that actually contains KXX counts as an installed tree, so an empty
// prefix/share/superklappix falls back to the working folder.
void TestDataFolders::locate_data() {
    QTest::addColumn<bool>("installed");  // prefix/share/superklappix holds KXX
    QTest::addColumn<bool>("emptyShare"); // prefix/share/superklappix without KXX
    QTest::addColumn<QString>("tree");    // "prefix" or "work"
    QTest::addColumn<bool>("readOnly");   // the settings go to the user folder
    QTest::newRow("build folder") << false << false << "work" << false;
    QTest::newRow("installed") << true << false << "prefix" << true;
    QTest::newRow("share without a tree") << false << true << "work" << false;
}

void TestDataFolders::locate() {
    QFETCH(bool, installed);
    QFETCH(bool, emptyShare);
    QFETCH(QString, tree);
    QFETCH(bool, readOnly);
    TempProgram place;
    place.makeDir(QStringLiteral("prefix/bin"));
    place.makeDir(QStringLiteral("work/KXX"));
    if (installed)
        place.makeDir(QStringLiteral("prefix/share/superklappix/KXX"));
    if (emptyShare)
        place.makeDir(QStringLiteral("prefix/share/superklappix"));
    // The user folder is never created here; locate only derives its path, and the result gains a
    // trailing slash.
    const QString user = place.path(QStringLiteral("home/superklappix"));

    const DataFolders folders = locateDataFolders(place.path(QStringLiteral("prefix/bin")),
                                                  place.path(QStringLiteral("work")), user);
    // For the "installed" row the expected tree is <place>/prefix/share/superklappix/ with
    // treeReadOnly true; the other two rows expect <place>/work/ and false.
    const QString expected = tree == QLatin1String("prefix")
                                 ? place.path(QStringLiteral("prefix/share/superklappix/"))
                                 : place.path(QStringLiteral("work/"));
    QCOMPARE(folders.tree, expected);
    // Own pictures live in the user folder for every way of running.
    QCOMPARE(folders.user, user + QLatin1Char('/'));
    QCOMPARE(folders.treeReadOnly, readOnly);
}

void TestDataFolders::readOnlyWorkingTree() {
    // Root ignores permission bits, so KXX would stay writable and read-only detection could not
    // be observed.
    if (::geteuid() == 0)
        QSKIP("root may write anywhere");
    TempProgram place;
    place.makeDir(QStringLiteral("work/KXX"));
    // The owner may read and enter KXX but not write to it; the working tree is still chosen, only
    // flagged read-only.
    QFile::setPermissions(place.path(QStringLiteral("work/KXX")),
                          QFile::ReadOwner | QFile::ExeOwner);
    // An empty binary folder leaves the working folder as the only candidate for the tree.
    const DataFolders folders = locateDataFolders(QString(), place.path(QStringLiteral("work")),
                                                  place.path(QStringLiteral("home")));
    // Write permission is given back before the checks, since a failing QCOMPARE returns at once
    // and would skip a later restore.
    QFile::setPermissions(place.path(QStringLiteral("work/KXX")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(folders.tree, place.path(QStringLiteral("work/")));
    QCOMPARE(folders.user, place.path(QStringLiteral("home/")));
    QVERIFY(folders.treeReadOnly);
}

void TestDataFolders::lookup_data() {
    // The asked path is appended to the tree path, so each lookup starts from a full path inside
    // the tree; "=" means no copy exists and the input must come back unchanged.
    QTest::addColumn<QString>("run");      // "installed", "build folder" or "no user folder"
    QTest::addColumn<QString>("asked");    // below the tree
    QTest::addColumn<QString>("expected"); // "tree/..." or "user/..."; "=" for unchanged
    // Own pictures: the user folder first, however the game is run.
    const char* const ownRows[][3] = {
        {"tree only", "KXX/Gra/Mibo.jpg", "tree/KXX/Gra/Mibo.jpg"},
        {"tree only, other case", "kxx/gra/MIBO.jpg", "tree/KXX/Gra/Mibo.jpg"},
        {"own group, user only", "PRI/Meins/K0001.jpg", "user/PRI/Meins/K0001.jpg"},
        {"own group, user only, other case", "pri/MEINS/k0001.JPG", "user/PRI/Meins/K0001.jpg"},
        {"own group list, user wins", "Private.dat", "user/Private.dat"},
        {"own group list, other case", "PRIVATE.DAT", "user/Private.dat"},
        {"set, user wins", "DLO/Zoo.kxd", "user/dlo/zoo.KXD"},
        {"set, tree only", "DLO/Bauernhof.kxd", "tree/DLO/Bauernhof.kxd"},
        {"missing in both", "KXX/None.jpg", "="},
    };
    // Each own row is added once per run kind, giving tags such as "installed: tree only".
    // Matching ignores case but returns the spelling found on disk, e.g. "pri/MEINS/k0001.JPG"
    // becomes user/PRI/Meins/K0001.jpg.
    for (const char* run : {"installed", "build folder"}) {
        for (const auto& [name, asked, expected] : ownRows)
            QTest::addRow("%s: %s", run, name) << run << asked << expected;
    }
    // The game's own files: the user's copy only when the tree is read-only.
    QTest::newRow("installed: game file, user wins") << "installed"
                                                     << "KXX/Gra/Titel.jpg"
                                                     << "user/kxx/gra/TITEL.JPG";
    // The user's KX_Start.ini beats the tree's only for a read-only tree; the build-folder rows
    // below ask for the same files and get the tree's.
    QTest::newRow("installed: settings, user wins") << "installed"
                                                    << "KXX/KX_Start.ini"
                                                    << "user/kxx/KX_Start.ini";
    QTest::newRow("build folder: game file from the tree") << "build folder"
                                                           << "KXX/Gra/Titel.jpg"
                                                           << "tree/KXX/Gra/Titel.jpg";
    QTest::newRow("build folder: settings from the tree") << "build folder"
                                                          << "KXX/KX_Start.ini"
                                                          << "tree/KXX/KX_Start.ini";
    // The user folder holds kxx/Private.dat but the tree has none; with a writable tree KXX is not
    // looked up in the user folder, so the input comes back unchanged.
    QTest::newRow("build folder: a folder named like the list") << "build folder"
                                                                << "KXX/Private.dat"
                                                                << "=";
    // An empty user path leaves the tree as the only place searched, so even the own group list
    // comes from there.
    QTest::newRow("no user folder: own group list from the tree") << "no user folder"
                                                                  << "Private.dat"
                                                                  << "tree/Private.dat";
}

void TestDataFolders::lookup() {
    QFETCH(QString, run);
    QFETCH(QString, asked);
    QFETCH(QString, expected);
    TempProgram place;
    // Both folders are filled the same for every row and only the run decides which copy wins.
    // Mixed-case user spellings such as dlo/zoo.KXD exercise case-insensitive matching. Contents
    // are never compared, only paths.
    place.write(QStringLiteral("tree/KXX/Gra/Mibo.jpg"), "tree");
    place.write(QStringLiteral("tree/KXX/Gra/Titel.jpg"), "tree");
    place.write(QStringLiteral("tree/KXX/KX_Start.ini"), "tree");
    place.write(QStringLiteral("tree/Private.dat"), "tree");
    place.write(QStringLiteral("tree/DLO/Zoo.kxd"), "tree");
    place.write(QStringLiteral("tree/DLO/Bauernhof.kxd"), "tree");
    place.write(QStringLiteral("user/Private.dat"), "user");
    place.write(QStringLiteral("user/kxx/Private.dat"), "user");
    place.write(QStringLiteral("user/PRI/Meins/K0001.jpg"), "user");
    place.write(QStringLiteral("user/dlo/zoo.KXD"), "user");
    place.write(QStringLiteral("user/kxx/gra/TITEL.JPG"), "user");
    place.write(QStringLiteral("user/kxx/KX_Start.ini"), "user");
    // The triple is tree, user and treeReadOnly; only "installed" marks the tree read-only, and
    // "no user folder" passes an empty user path.
    useDataFolders(
        {place.path(QStringLiteral("tree/")),
         run == QLatin1String("no user folder") ? QString() : place.path(QStringLiteral("user/")),
         run == QLatin1String("installed")});
    const QString input = place.path(QStringLiteral("tree/") + asked);
    QCOMPARE(findInDataFolders(input),
             expected == QLatin1String("=") ? input : place.path(expected));
}

// The settings and name lists stay where the game can write them: the tree of a build-folder run
// even with a user folder beside it, the user folder for a read-only tree.
void TestDataFolders::writes_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("written"); // the folder that takes KXX/
    QTest::newRow("build folder") << false << "tree";
    QTest::newRow("installed") << true << "user";
}

void TestDataFolders::writes() {
    QFETCH(bool, readOnly);
    QFETCH(QString, written);
    // The folder that must stay free of both written files.
    const QString other = written == QLatin1String("tree") ? "user" : "tree";
    TempProgram place;
    place.makeDir(QStringLiteral("tree/KXX"));
    place.makeDir(QStringLiteral("user"));
    GameState state;
    state.folders.startDir = place.path(QStringLiteral("tree"));
    // deriveFolders turns startDir into state.folders.programDir, which then serves as the tree,
    // so the writers and useDataFolders agree on it.
    deriveFolders(state);
    useDataFolders({state.folders.programDir, place.path(QStringLiteral("user/")), readOnly});
    // Three values that must survive the round trip: language, the name-list file name and name
    // slot 1.
    state.settings.language = QStringLiteral("NL");
    state.settings.nameListFile = QStringLiteral("skx_names3.dat");
    state.names.nameSlots[1] = QStringLiteral("Oma");

    QVERIFY(writeStartSettings(state));
    QVERIFY(writeNameList(state));
    QVERIFY(place.exists(written + QStringLiteral("/KXX/KX_Start.ini")));
    // The name list's file name comes from settings.nameListFile, and it lands in the same KXX
    // folder as the settings.
    QVERIFY(place.exists(written + QStringLiteral("/KXX/skx_names3.dat")));
    QVERIFY(!place.exists(other + QStringLiteral("/KXX/KX_Start.ini")));
    QVERIFY(!place.exists(other + QStringLiteral("/KXX/skx_names3.dat")));

    // Read back through the same paths: the files written are the ones in force.
    GameState again;
    // A fresh state derived from the same start folder, with the data folders still in force, must
    // read back what was written. This shows reads and writes resolve to the same files.
    again.folders.startDir = state.folders.startDir;
    deriveFolders(again);
    QVERIFY(readStartSettings(again));
    QCOMPARE(again.settings.language, QStringLiteral("NL"));
    QCOMPARE(again.settings.nameListFile, QStringLiteral("skx_names3.dat"));
    QVERIFY(readNameList(again));
    QCOMPARE(again.names.nameSlots[1], QStringLiteral("Oma"));
    // The spelling check only matters when writing goes to the user folder.
    if (!readOnly)
        return;

    // A user folder spelt otherwise on disk is written in place, not beside a second copy.
    place.remove(QStringLiteral("user/KXX"));
    place.makeDir(QStringLiteral("user/kxx"));
    QVERIFY(writeStartSettings(state));
    QVERIFY(place.exists(QStringLiteral("user/kxx/KX_Start.ini")));
    QVERIFY(!place.exists(QStringLiteral("user/KXX")));
}

// A family's group and set in the user folder come before the tree's, however the game is run.
void TestDataFolders::privateGroupAndSetFromTheUserFolder_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("build folder") << false;
    QTest::newRow("installed") << true;
}

void TestDataFolders::privateGroupAndSetFromTheUserFolder() {
    QFETCH(bool, readOnly);
    TempProgram place;
    // The tree's group list names a group Familie; the user's names "Oma und Opa" in folder Oma.
    // Both folders hold PRI/Oma/K0001.jpg and DLO/Zoo/K0007.jpg, so the expected paths show which
    // copy wins.
    place.write(
        QStringLiteral("tree/Private.dat"),
        recordLines({QStringLiteral("T:installed"), QStringLiteral("T:[Anzahl]"),
                     QStringLiteral("N:1"), QStringLiteral("T:Familie"),
                     QStringLiteral("T:Familie"), QStringLiteral("N:4"), QStringLiteral("N:52")}));
    place.write(QStringLiteral("tree/PRI/Familie/K0001.jpg"), "tree");
    place.write(QStringLiteral("tree/PRI/Oma/K0001.jpg"), "tree");
    place.write(QStringLiteral("tree/DLO/Zoo/K0007.jpg"), "tree");
    place.write(
        QStringLiteral("user/Private.dat"),
        recordLines({QStringLiteral("T:ours"), QStringLiteral("T:[Anzahl]"), QStringLiteral("N:1"),
                     QStringLiteral("T:Oma und Opa"), QStringLiteral("T:Oma"),
                     QStringLiteral("N:4"), QStringLiteral("N:52")}));
    place.write(QStringLiteral("user/PRI/Oma/K0001.jpg"), "user");
    // The set file exists only in the user folder.
    place.write(
        QStringLiteral("user/DLO/Zoo.kxd"),
        recordLines({QStringLiteral("T:Zoo"), QStringLiteral("T:Zoo"), QStringLiteral("N:4"),
                     QStringLiteral("N:52"), QStringLiteral("N:2")}));
    place.write(QStringLiteral("user/DLO/Zoo/K0007.jpg"), "user");
    GameState state;
    state.folders.startDir = place.path(QStringLiteral("tree"));
    deriveFolders(state);
    useDataFolders({state.folders.programDir, place.path(QStringLiteral("user/")), readOnly});

    QVERIFY(readPrivatePictures(state));
    // Slot 1 taking PRI/Oma/ proves the user's Private.dat was read instead of the tree's.
    QCOMPARE(state.catalogue.groupFolder[1], QStringLiteral("PRI/Oma/"));
    // Picture 1 of group 1 resolves to the user's K0001.jpg even though the tree has one at the
    // same relative path.
    QCOMPARE(groupPictureFile(state, 1, QStringLiteral("K0000"), 1),
             place.path(QStringLiteral("user/PRI/Oma/K0001.jpg")));

    // The set is asked for by its path inside the tree, where no Zoo.kxd exists, so reading can
    // only succeed through the user copy.
    state.pictureSet.setFilePath = state.folders.programDir + QStringLiteral("DLO/Zoo.kxd");
    QVERIFY(readPictureSet(state));
    QCOMPARE(state.catalogue.catalogueType, qint16(2));
    // Source and set folder are set by hand, again as tree paths, so the picture lookup must also
    // move to the user folder.
    state.catalogue.catalogueSource = CatalogueSource::PictureSet;
    state.pictureSet.setFolderPath = state.folders.programDir + QStringLiteral("DLO/");
    QCOMPARE(groupPictureFile(state, 1, QStringLiteral("K0000"), 7),
             place.path(QStringLiteral("user/DLO/Zoo/K0007.jpg")));
}

void TestDataFolders::entriesOfBothFolders() {
    TempProgram place;
    // The user's ZOO.KXD matches the tree's Zoo.kxd only when case is ignored. garten.kxd exists
    // only in the user folder and Bauernhof.kxd only in the tree. The tree also has a directory
    // Bauernhof.
    place.write(QStringLiteral("tree/DLO/Bauernhof.kxd"), "tree");
    place.write(QStringLiteral("tree/DLO/Zoo.kxd"), "tree");
    place.makeDir(QStringLiteral("tree/DLO/Bauernhof"));
    place.write(QStringLiteral("user/dlo/ZOO.KXD"), "user");
    place.write(QStringLiteral("user/dlo/garten.kxd"), "user");
    place.write(QStringLiteral("user/KXX/skx_names1.dat"), "user");
    place.write(QStringLiteral("tree/KXX/skx_names2.dat"), "tree");
    const QString tree = place.path(QStringLiteral("tree/"));
    const QString user = place.path(QStringLiteral("user/"));
    // User entries come first, then tree entries not already listed ignoring case, so the tree's
    // Zoo.kxd is hidden by the user's ZOO.KXD.
    const QStringList sets{user + "dlo/garten.kxd", user + "dlo/ZOO.KXD",
                           tree + "DLO/Bauernhof.kxd"};
    // DLO is not one of the game's own folders, so copies and entries are the same whether or not
    // the tree is read-only.
    for (const bool readOnly : {false, true}) {
        useDataFolders({tree, user, readOnly});
        // The user copy is reported with its on-disk spelling dlo/ and ahead of the tree.
        QCOMPARE(dataFolderCopies(QStringLiteral("DLO/")),
                 QStringList({user + "dlo/", tree + "DLO/"}));
        QCOMPARE(dataFolderEntries(QStringLiteral("DLO/"), {QStringLiteral("*.kxd")}), sets);
        // A QDir::Dirs filter leaves only the tree's Bauernhof folder.
        QCOMPARE(dataFolderEntries(QStringLiteral("DLO/"), {}, QDir::Dirs),
                 QStringList({tree + "DLO/Bauernhof"}));
    }
    // The game's own folders list the user's copy only when the tree is read-only.
    useDataFolders({tree, user, false});
    // With a writable tree the user's KXX/skx_names1.dat is left out.
    QCOMPARE(dataFolderEntries(QStringLiteral("KXX/")), QStringList({tree + "KXX/skx_names2.dat"}));
    useDataFolders({tree, user, true});
    QCOMPARE(dataFolderEntries(QStringLiteral("KXX/")),
             QStringList({user + "KXX/skx_names1.dat", tree + "KXX/skx_names2.dat"}));
    // Without a user folder and with no name filter, files and folders are listed alike:
    // Bauernhof, Bauernhof.kxd and Zoo.kxd of the tree.
    useDataFolders({tree, QString(), false});
    QCOMPARE(
        dataFolderEntries(QStringLiteral("DLO/")),
        QStringList({tree + "DLO/Bauernhof", tree + "DLO/Bauernhof.kxd", tree + "DLO/Zoo.kxd"}));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDataFolders)
#include "test_datafolders.moc"
