#include "files/catalogue.h"
#include "files/datafolders.h"
#include "files/namelist.h"
#include "files/pathresolver.h"
#include "files/picturefiles.h"
#include "files/records.h"
#include "files/settings.h"
#include "filesupport.h"

#include <QtTest>

#include <unistd.h>

// An installed data tree with a user folder laid over it: lookups, writes and listings.
class TestDataFolders : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { useDataFolders({}); }
    void locate_data();
    void locate();
    void readOnlyWorkingTree();
    void lookup_data();
    void lookup();
    void writesGoToTheUserFolder();
    void privateGroupAndSetFromTheUserFolder();
    void entriesOfBothFolders();
};

void TestDataFolders::locate_data() {
    QTest::addColumn<bool>("installed");  // prefix/share/superklappix holds KXX
    QTest::addColumn<bool>("emptyShare"); // prefix/share/superklappix without KXX
    QTest::addColumn<QString>("tree");    // "prefix" or "work"
    QTest::addColumn<bool>("userFolder"); // the user folder is laid over the tree
    QTest::newRow("build folder") << false << false << "work" << false;
    QTest::newRow("installed") << true << false << "prefix" << true;
    QTest::newRow("share without a tree") << false << true << "work" << false;
}

void TestDataFolders::locate() {
    QFETCH(bool, installed);
    QFETCH(bool, emptyShare);
    QFETCH(QString, tree);
    QFETCH(bool, userFolder);
    TempProgram place;
    place.makeDir(QStringLiteral("prefix/bin"));
    place.makeDir(QStringLiteral("work/KXX"));
    if (installed)
        place.makeDir(QStringLiteral("prefix/share/superklappix/KXX"));
    if (emptyShare)
        place.makeDir(QStringLiteral("prefix/share/superklappix"));
    const QString user = place.path(QStringLiteral("home/superklappix"));

    const DataFolders folders = locateDataFolders(place.path(QStringLiteral("prefix/bin")),
                                                  place.path(QStringLiteral("work")), user);
    const QString expected = tree == QLatin1String("prefix")
                                 ? place.path(QStringLiteral("prefix/share/superklappix/"))
                                 : place.path(QStringLiteral("work/"));
    QCOMPARE(folders.tree, expected);
    QCOMPARE(folders.user, userFolder ? user + QLatin1Char('/') : QString());
}

void TestDataFolders::readOnlyWorkingTree() {
    if (::geteuid() == 0)
        QSKIP("root may write anywhere");
    TempProgram place;
    place.makeDir(QStringLiteral("work/KXX"));
    QFile::setPermissions(place.path(QStringLiteral("work/KXX")),
                          QFile::ReadOwner | QFile::ExeOwner);
    const DataFolders folders = locateDataFolders(QString(), place.path(QStringLiteral("work")),
                                                  place.path(QStringLiteral("home")));
    QFile::setPermissions(place.path(QStringLiteral("work/KXX")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(folders.tree, place.path(QStringLiteral("work/")));
    QCOMPARE(folders.user, place.path(QStringLiteral("home/")));
}

void TestDataFolders::lookup_data() {
    QTest::addColumn<bool>("overlay");     // the user folder is in force
    QTest::addColumn<QString>("asked");    // below the tree
    QTest::addColumn<QString>("expected"); // "tree/..." or "user/..."; "=" for unchanged
    QTest::newRow("tree only") << true << "KXX/Gra/Mibo.jpg"
                               << "tree/KXX/Gra/Mibo.jpg";
    QTest::newRow("tree only, other case") << true << "kxx/gra/MIBO.jpg"
                                           << "tree/KXX/Gra/Mibo.jpg";
    QTest::newRow("user only") << true << "PRI/Meins/K0001.jpg"
                               << "user/PRI/Meins/K0001.jpg";
    QTest::newRow("user only, other case") << true << "pri/MEINS/k0001.JPG"
                                           << "user/PRI/Meins/K0001.jpg";
    QTest::newRow("user wins") << true << "Private.dat"
                               << "user/Private.dat";
    QTest::newRow("user wins, spelt otherwise there") << true << "KXX/Gra/Titel.jpg"
                                                      << "user/kxx/gra/TITEL.JPG";
    QTest::newRow("missing in both") << true << "KXX/None.jpg"
                                     << "=";
    QTest::newRow("build folder: user ignored") << false << "Private.dat"
                                                << "tree/Private.dat";
    QTest::newRow("build folder: user only missing") << false << "PRI/Meins/K0001.jpg"
                                                     << "=";
}

void TestDataFolders::lookup() {
    QFETCH(bool, overlay);
    QFETCH(QString, asked);
    QFETCH(QString, expected);
    TempProgram place;
    place.write(QStringLiteral("tree/KXX/Gra/Mibo.jpg"), "tree");
    place.write(QStringLiteral("tree/KXX/Gra/Titel.jpg"), "tree");
    place.write(QStringLiteral("tree/Private.dat"), "tree");
    place.write(QStringLiteral("user/Private.dat"), "user");
    place.write(QStringLiteral("user/PRI/Meins/K0001.jpg"), "user");
    place.write(QStringLiteral("user/kxx/gra/TITEL.JPG"), "user");
    useDataFolders({place.path(QStringLiteral("tree/")),
                    overlay ? place.path(QStringLiteral("user/")) : QString()});
    const QString input = place.path(QStringLiteral("tree/") + asked);
    QCOMPARE(resolvePath(input), expected == QLatin1String("=") ? input : place.path(expected));
}

void TestDataFolders::writesGoToTheUserFolder() {
    TempProgram place;
    place.makeDir(QStringLiteral("tree/KXX"));
    GameState state;
    state.startDir = place.path(QStringLiteral("tree"));
    deriveFolders(state);
    useDataFolders({state.programDir, place.path(QStringLiteral("user/"))});
    state.language = QStringLiteral("NL");
    state.nameListFile = QStringLiteral("skx_names3.dat");
    state.nameSlots[1] = QStringLiteral("Oma");

    QVERIFY(writeStartSettings(state));
    QVERIFY(writeNameList(state));
    QVERIFY(place.exists(QStringLiteral("user/KXX/KX_Start.ini")));
    QVERIFY(place.exists(QStringLiteral("user/KXX/skx_names3.dat")));
    QVERIFY(QDir(place.path(QStringLiteral("tree/KXX"))).isEmpty());

    // Read back through the same paths: the user's files are the ones in force.
    GameState again;
    again.startDir = state.startDir;
    deriveFolders(again);
    QVERIFY(readStartSettings(again));
    QCOMPARE(again.language, QStringLiteral("NL"));
    QCOMPARE(again.nameListFile, QStringLiteral("skx_names3.dat"));
    QVERIFY(readNameList(again));
    QCOMPARE(again.nameSlots[1], QStringLiteral("Oma"));

    // A user folder spelt otherwise on disk is written in place, not beside a second copy.
    place.remove(QStringLiteral("user/KXX"));
    place.makeDir(QStringLiteral("user/kxx"));
    QVERIFY(writeStartSettings(state));
    QVERIFY(place.exists(QStringLiteral("user/kxx/KX_Start.ini")));
    QVERIFY(!place.exists(QStringLiteral("user/KXX")));
}

void TestDataFolders::privateGroupAndSetFromTheUserFolder() {
    TempProgram place;
    place.write(
        QStringLiteral("tree/Private.dat"),
        recordLines({QStringLiteral("T:installed"), QStringLiteral("T:[Anzahl]"),
                     QStringLiteral("N:1"), QStringLiteral("T:Familie"),
                     QStringLiteral("T:Familie"), QStringLiteral("N:4"), QStringLiteral("N:52")}));
    place.write(QStringLiteral("tree/PRI/Familie/K0001.jpg"), "tree");
    place.write(
        QStringLiteral("user/Private.dat"),
        recordLines({QStringLiteral("T:ours"), QStringLiteral("T:[Anzahl]"), QStringLiteral("N:1"),
                     QStringLiteral("T:Oma und Opa"), QStringLiteral("T:Oma"),
                     QStringLiteral("N:4"), QStringLiteral("N:52")}));
    place.write(QStringLiteral("user/PRI/Oma/K0001.jpg"), "user");
    place.write(
        QStringLiteral("user/DLO/Zoo.kxd"),
        recordLines({QStringLiteral("T:Zoo"), QStringLiteral("T:Zoo"), QStringLiteral("N:4"),
                     QStringLiteral("N:52"), QStringLiteral("N:2")}));
    place.write(QStringLiteral("user/DLO/Zoo/K0007.jpg"), "user");
    GameState state;
    state.startDir = place.path(QStringLiteral("tree"));
    deriveFolders(state);
    useDataFolders({state.programDir, place.path(QStringLiteral("user/"))});

    QVERIFY(readPrivatePictures(state));
    QCOMPARE(state.groupFolder[1], QStringLiteral("PRI/Oma/"));
    QCOMPARE(groupPictureFile(state, 1, QStringLiteral("K0000"), 1),
             place.path(QStringLiteral("user/PRI/Oma/K0001.jpg")));

    state.setFilePath = state.programDir + QStringLiteral("DLO/Zoo.kxd");
    QVERIFY(readPictureSet(state));
    state.catalogueSource = CatalogueSource::PictureSet;
    state.setFolderPath = state.programDir + QStringLiteral("DLO/");
    QCOMPARE(groupPictureFile(state, 1, QStringLiteral("K0000"), 7),
             place.path(QStringLiteral("user/DLO/Zoo/K0007.jpg")));
}

void TestDataFolders::entriesOfBothFolders() {
    TempProgram place;
    place.write(QStringLiteral("tree/DLO/Bauernhof.kxd"), "tree");
    place.write(QStringLiteral("tree/DLO/Zoo.kxd"), "tree");
    place.makeDir(QStringLiteral("tree/DLO/Bauernhof"));
    place.write(QStringLiteral("user/dlo/ZOO.KXD"), "user");
    place.write(QStringLiteral("user/dlo/Garten.kxd"), "user");
    useDataFolders({place.path(QStringLiteral("tree/")), place.path(QStringLiteral("user/"))});
    QCOMPARE(dataFolderEntries(QStringLiteral("DLO/"), {QStringLiteral("*.kxd")}),
             QStringList({QStringLiteral("Garten.kxd"), QStringLiteral("ZOO.KXD"),
                          QStringLiteral("Bauernhof.kxd")}));
    useDataFolders({place.path(QStringLiteral("tree/")), QString()});
    QCOMPARE(dataFolderEntries(QStringLiteral("DLO/")),
             QStringList({QStringLiteral("Bauernhof"), QStringLiteral("Bauernhof.kxd"),
                          QStringLiteral("Zoo.kxd")}));
}

QTEST_GUILESS_MAIN(TestDataFolders)
#include "test_datafolders.moc"
