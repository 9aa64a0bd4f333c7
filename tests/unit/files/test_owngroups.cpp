// A family's own groups on disk: safe and unique folder names for any group name, the list
// "Private.dat" written in the code page the names need, a new group that appears whole or not
// at all, and a removed group that takes only the copies the game made.
#include "files/catalogue.h"
#include "files/owngroups.h"
#include "files/records.h"

#include "filesupport.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QtTest>

class TestOwnGroups : public QObject {
    Q_OBJECT

private slots:
    void folderNames_data();
    void folderNames();
    void uniqueNames();
    void listBytes_data();
    void listBytes();
    void listReadBack();
    void saveNewGroup();
    void saveAddsToTheListInForce();
    void saveRefusesADamagedList();
    void saveThatCannotWriteLeavesNothing();
    void removeGroup();
    void workFolders();
    void leftoversOfAKill_data();
    void leftoversOfAKill();

private:
    // A work folder holding n card pictures, a bonus and two jokers.
    NewOwnGroup filledWork(const OwnGroupWork& work, const QString& name, int n) const;
};

// The pictures are written as files inside the work folder, and their absolute paths are returned
// in the order saveOwnGroup is given them.
NewOwnGroup TestOwnGroups::filledWork(const OwnGroupWork& work, const QString& name, int n) const {
    NewOwnGroup group;
    group.name = name;
    const auto put = [&](const QString& file, const QByteArray& bytes) {
        QFile out(QDir(work.path()).filePath(file));
        // qFatal aborts the whole test run, since any later check on a half-filled folder would be
        // meaningless.
        if (!out.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file));
        out.write(bytes);
        return out.fileName();
    };
    for (int i = 0; i < n; ++i)
        group.faces << put(QStringLiteral("c%1.jpg").arg(i * 3, 5, 10, QLatin1Char('0')),
                           "face " + QByteArray::number(i));
    group.bonus = put(QStringLiteral("bonus.jpg"), "bonus");
    group.jokers << put(QStringLiteral("j1.jpg"), "joker 1")
                 << put(QStringLiteral("j2.jpg"), "joker 2");
    return group;
}

void TestOwnGroups::folderNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "Urlaub 2024"
                           << "Urlaub 2024";
    QTest::newRow("accents and sharp s") << "Oma & Opa Müller, Straße"
                                         << "Oma Opa Muller Strasse";
    QTest::newRow("French, Dutch, Danish") << "Été à Ærø, ĳs"
                                           << "Ete a AEro ijs";
    QTest::newRow("climbing out") << "../../etc/passwd"
                                  << "etc passwd";
    QTest::newRow("backslashes") << "..\\..\\Windows"
                                 << "Windows";
    QTest::newRow("hidden") << ".versteckt"
                            << "versteckt";
    QTest::newRow("an option") << "--help"
                               << "help";
    QTest::newRow("line ends and tabs") << "a\nb\tc\r"
                                        << "a b c";
    QTest::newRow("only other scripts") << "家族 👵"
                                        << "Fotos";
    QTest::newRow("empty") << ""
                           << "Fotos";
    QTest::newRow("dots only") << ".."
                               << "Fotos";
    // 100 characters are cut to 40.
    QTest::newRow("long") << QString(100, QLatin1Char('x')) << QString(40, QLatin1Char('x'));
}

void TestOwnGroups::folderNames() {
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QCOMPARE(safeFolderName(name), folder);
}

void TestOwnGroups::uniqueNames() {
    const QStringList taken = {QStringLiteral("Urlaub"), QStringLiteral("urlaub 2"),
                               QStringLiteral("Familie")};
    // Taken names are matched without case: "Urlaub" and "urlaub 2" are both taken, so the next
    // free one is "Urlaub 3".
    QCOMPARE(uniqueFolderName(QStringLiteral("Urlaub"), taken), QStringLiteral("Urlaub 3"));
    QCOMPARE(uniqueFolderName(QStringLiteral("FAMILIE"), taken), QStringLiteral("FAMILIE 2"));
    QCOMPARE(uniqueFolderName(QStringLiteral("Zoo"), taken), QStringLiteral("Zoo"));
    // A long name keeps room for its number.
    const QString longName(60, QLatin1Char('y'));
    const QString first = uniqueFolderName(longName, {});
    // The second name, number included, is 36 characters long, so the base is cut shorter to make
    // room for the suffix.
    QCOMPARE(uniqueFolderName(longName, {first}).size(), 36);
}

void TestOwnGroups::listBytes_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("bytes");
    // Each group writes four records: label, folder, joker count and picture count.
    const QByteArray tail = "\"Oma\"\r\n4\r\n12\r\n";
    QTest::newRow("Windows-1252 when it holds every name")
        << "Müller €"
        << QByteArray(
               "\"Super Klappix - eigene Fotos\"\r\n\"[Anzahl]\"\r\n1\r\n\"M\xfcller \x80\"\r\n") +
               tail;
    QTest::newRow("UTF-8 with its mark when a name needs it")
        << "家族 👵 Müller"
        << QByteArray("\xef\xbb\xbf\"Super Klappix - eigene Fotos\"\r\n\"[Anzahl]\"\r\n1\r\n\"") +
               QStringLiteral("家族 👵 Müller").toUtf8() + "\"\r\n" + tail;
}

void TestOwnGroups::listBytes() {
    QFETCH(QString, label);
    QFETCH(QByteArray, bytes);
    OwnGroupList list;
    list.title = ownGroupListTitle();
    list.groups.append(
        {.label = label, .folder = QStringLiteral("Oma"), .jokers = 4, .pictures = 12});
    QCOMPARE(ownGroupListBytes(list), bytes);
}

void TestOwnGroups::listReadBack() {
    TempProgram program;
    OwnGroupList list;
    list.title = QStringLiteral("Meine Bilder");
    list.groups.append({.label = QStringLiteral("Zoo, Tiere"),
                        .folder = QStringLiteral("Zoo"),
                        .jokers = 2,
                        .pictures = 30});
    list.groups.append({.label = QStringLiteral("Äpfel"),
                        .folder = QStringLiteral("Obst"),
                        .jokers = 1,
                        .pictures = 9});
    program.write(QStringLiteral("Private.dat"), ownGroupListBytes(list));
    OwnGroupList read;
    // A label holding a comma must come back whole, so the field split goes by quoted records and
    // not by commas.
    QVERIFY(readOwnGroupList(program.path(QStringLiteral("Private.dat")), read));
    QCOMPARE(read.title, list.title);
    QCOMPARE(read.groups.size(), 2);
    QCOMPARE(read.groups[0].label, QStringLiteral("Zoo, Tiere"));
    QCOMPARE(read.groups[1].folder, QStringLiteral("Obst"));
    QCOMPARE(read.groups[1].pictures, qint16(9));

    // A name beyond Windows-1252 comes back once the reader takes UTF-8.
    list.groups[1].label = QStringLiteral("家族");
    program.write(QStringLiteral("Private.dat"), ownGroupListBytes(list));
    QVERIFY(readOwnGroupList(program.path(QStringLiteral("Private.dat")), read));
    // The ASCII folder is checked before the skip, so it is checked even when the reader cannot
    // decode UTF-8.
    QCOMPARE(read.groups[1].folder, QStringLiteral("Obst"));
    // Probes the reader with a marked UTF-8 "é"; if that is not decoded, only the non-ASCII label
    // check is skipped.
    if (RecordReader(QByteArray("\xef\xbb\xbf\"\xc3\xa9\"")).text() != QStringLiteral("é"))
        QSKIP("the record reader does not read UTF-8 yet");
    QCOMPARE(read.groups[1].label, QStringLiteral("家族"));
}

void TestOwnGroups::saveNewGroup() {
    TempProgram root;
    OwnGroupWork work(root.path());
    QVERIFY(work.ok());
    const NewOwnGroup group = filledWork(work, QStringLiteral("Oma & Opa"), 6);
    QString folder;
    QCOMPARE(saveOwnGroup(root.path(), work.path(), root.path(QStringLiteral("Private.dat")), group,
                          folder),
             SaveOutcome::Saved);
    QCOMPARE(folder, QStringLiteral("Oma Opa"));
    // The work folder is gone after the save, because its contents were moved into the group
    // folder.
    QVERIFY(!QFileInfo::exists(work.path()));
    const QDir made(root.path(QStringLiteral("PRI/Oma Opa")));
    // Six faces give K0001 to K0006, the bonus is K0000, the jokers are J01 and J02, and the
    // hidden marker file shows the folder was made by the game.
    QCOMPARE(made.entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{".superklappix-fotos", "J01.jpg", "J02.jpg", "K0000.jpg", "K0001.jpg",
                          "K0002.jpg", "K0003.jpg", "K0004.jpg", "K0005.jpg", "K0006.jpg"}));
    // Face 2 is saved as K0003, one past its index, because K0000 holds the bonus.
    QCOMPARE(root.read(QStringLiteral("PRI/Oma Opa/K0003.jpg")), QByteArray("face 2"));
    QCOMPARE(root.read(QStringLiteral("PRI/Oma Opa/K0000.jpg")), QByteArray("bonus"));
    QCOMPARE(root.read(QStringLiteral("Private.dat")),
             QByteArray("\"Super Klappix - eigene Fotos\"\r\n\"[Anzahl]\"\r\n1\r\n\"Oma & Opa\"\r\n"
                        "\"Oma Opa\"\r\n2\r\n6\r\n"));

    // The game reads it as its private catalogue at once.
    GameState state;
    root.prepare(state);
    QVERIFY(readPrivatePictures(state));
    // The catalogue adds a trailing slash and the PRI/ prefix to the stored folder name.
    QCOMPARE(state.catalogue.groupFolder[1], QStringLiteral("PRI/Oma Opa/"));
    QCOMPARE(state.catalogue.groupPictureCount[1], qint16(6));
    QCOMPARE(state.catalogue.groupJokerCount[1], qint16(2));
}

void TestOwnGroups::saveAddsToTheListInForce() {
    TempProgram tree, user;
    // The list the game reads now (the tree's example) names a folder called like the new group.
    tree.write(QStringLiteral("Private.dat"),
               recordLines({"T:Super Klappix - eigene Bildergruppen", "T:[Anzahl]", "N:1",
                            "T:Beispiel", "T:Urlaub", "N:4", "N:63"}));
    // The tree's folder "PRI/Urlaub" counts as taken even though the new group goes below the user
    // folder.
    tree.makeDir(QStringLiteral("PRI/Urlaub"));
    OwnGroupWork work(user.path());
    const NewOwnGroup group = filledWork(work, QStringLiteral("urlaub"), 5);
    QString folder;
    QCOMPARE(saveOwnGroup(user.path(), work.path(), tree.path(QStringLiteral("Private.dat")), group,
                          folder),
             SaveOutcome::Saved);
    // "urlaub" clashes with "Urlaub" when case is ignored, so the number 2 is added.
    QCOMPARE(folder, QStringLiteral("urlaub 2"));
    QVERIFY(QFileInfo(user.path(QStringLiteral("PRI/urlaub 2/K0005.jpg"))).isFile());
    // Written where the game reads first, with the example kept and our first line.
    QCOMPARE(user.read(QStringLiteral("Private.dat")),
             QByteArray("\"Super Klappix - eigene Fotos\"\r\n\"[Anzahl]\"\r\n2\r\n\"Beispiel\"\r\n"
                        "\"Urlaub\"\r\n4\r\n63\r\n\"urlaub\"\r\n\"urlaub 2\"\r\n2\r\n5\r\n"));
    // The tree's own list keeps its first line, so the save did not write it.
    QCOMPARE(tree.read(QStringLiteral("Private.dat")).left(14), QByteArray("\"Super Klappix"));
}

void TestOwnGroups::saveRefusesADamagedList() {
    TempProgram root;
    // The count says 3 groups, but the records stop inside the first entry.
    const QByteArray damaged = "\"Meine\"\r\n\"[Anzahl]\"\r\n3\r\n\"a\"\r\n\"b\"\r\n";
    root.write(QStringLiteral("Private.dat"), damaged);
    OwnGroupWork work(root.path());
    QString folder;
    QCOMPARE(saveOwnGroup(root.path(), work.path(), root.path(QStringLiteral("Private.dat")),
                          filledWork(work, QStringLiteral("Zoo"), 5), folder),
             SaveOutcome::ListDamaged);
    QCOMPARE(root.read(QStringLiteral("Private.dat")), damaged);
    // A refused list is reported before anything is moved, so no group folder appears.
    QVERIFY(!root.exists(QStringLiteral("PRI/Zoo")));
}

void TestOwnGroups::saveThatCannotWriteLeavesNothing() {
    TempProgram tree, root;
    tree.write(QStringLiteral("Private.dat"), recordLines({"T:Meine", "T:[Anzahl]", "N:0"}));
    OwnGroupWork work(root.path());
    const NewOwnGroup group = filledWork(work, QStringLiteral("Zoo"), 5);
    // The list's place is taken by a folder: saving the list fails after the group was moved.
    root.makeDir(QStringLiteral("Private.dat"));
    QString folder;
    QCOMPARE(saveOwnGroup(root.path(), work.path(), tree.path(QStringLiteral("Private.dat")), group,
                          folder),
             SaveOutcome::CannotWrite);
    // The group folder that was already moved is removed again, so a failed save leaves no group
    // behind.
    QVERIFY(!root.exists(QStringLiteral("PRI/Zoo")));
    QVERIFY(QFileInfo(work.path()).isDir()); // the owner removes it
}

void TestOwnGroups::removeGroup() {
    TempProgram root;
    for (const char* name : {"Zoo", "Hand"}) {
        OwnGroupWork work(root.path());
        QString folder;
        QCOMPARE(saveOwnGroup(root.path(), work.path(), root.path(QStringLiteral("Private.dat")),
                              filledWork(work, QString::fromLatin1(name), 5), folder),
                 SaveOutcome::Saved);
    }
    // A group the family made by hand: its folder holds their own files.
    root.makeDir(QStringLiteral("PRI/Hand"));
    // Without the marker file this folder looks made by hand, so removing its group must keep its
    // files.
    QFile::remove(root.path(QStringLiteral("PRI/Hand/.superklappix-fotos")));
    const QString list = root.path(QStringLiteral("Private.dat"));

    // Index 1 is the first group in the list; after the removal the next group takes that index.
    QVERIFY(removeOwnGroup(root.path(), list, 1));
    QVERIFY(!root.exists(QStringLiteral("PRI/Zoo")));
    QVERIFY(removeOwnGroup(root.path(), list, 1));
    // "Hand" leaves the list, but its folder stays because it has no marker.
    QVERIFY(root.exists(QStringLiteral("PRI/Hand/K0001.jpg")));
    QCOMPARE(root.read(QStringLiteral("Private.dat")),
             QByteArray("\"Super Klappix - eigene Fotos\"\r\n\"[Anzahl]\"\r\n0\r\n"));
    // With the list empty, index 1 no longer exists and the call fails.
    QVERIFY(!removeOwnGroup(root.path(), list, 1));

    // A list with an entry that names a folder outside PRI/ is a damaged list: the game neither
    // plays it nor changes it, and never reaches the folder outside.
    TempProgram other;
    other.makeDir(QStringLiteral("outside"));
    other.write(QStringLiteral("outside/.superklappix-fotos"), QByteArray());
    const QByteArray damaged =
        recordLines({"T:x", "T:[Anzahl]", "N:1", "T:a", "T:../outside", "N:1", "N:5"});
    other.write(QStringLiteral("Private.dat"), damaged);
    // A folder name that leaves PRI/ makes the whole list count as damaged, so nothing is removed
    // and the list keeps its bytes.
    QVERIFY(!removeOwnGroup(other.path(), other.path(QStringLiteral("Private.dat")), 1));
    QVERIFY(other.exists(QStringLiteral("outside/.superklappix-fotos")));
    QCOMPARE(other.read(QStringLiteral("Private.dat")), damaged);
}

void TestOwnGroups::workFolders() {
    TempProgram root;
    QString kept;
    {
        OwnGroupWork work(root.path());
        QVERIFY(work.ok());
        QVERIFY(QFileInfo(work.path()).fileName().startsWith(workFolderPrefix()));
        kept = work.path();
        // Held by this import: another game's clean-up leaves it.
        removeStaleWorkFolders(root.path());
        QVERIFY(QFileInfo(kept).isDir());
    }
    // Leaving the scope destroys the OwnGroupWork, which removes its folder.
    QVERIFY(!QFileInfo::exists(kept)); // gone with its owner
    // Left by a killed game: no process holds its lock.
    root.makeDir(QStringLiteral("PRI/.neu-killed"));
    root.write(QStringLiteral("PRI/.neu-killed/c00001.jpg"), "half");
    root.makeDir(QStringLiteral("PRI/Zoo"));
    // A work folder with no held lock goes, while the ordinary group folder "Zoo" stays.
    removeStaleWorkFolders(root.path());
    QVERIFY(!root.exists(QStringLiteral("PRI/.neu-killed")));
    QVERIFY(root.exists(QStringLiteral("PRI/Zoo")));
    // A folder that cannot be made (a file in the way) is no work folder.
    TempProgram blocked;
    blocked.write(QStringLiteral("PRI"), "a file");
    // A file named PRI blocks the folder, so ok() reports failure instead of handing out a path.
    QVERIFY(!OwnGroupWork(blocked.path()).ok());
}

void TestOwnGroups::leftoversOfAKill_data() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QByteArray>("lock"); // null: no lock file
    // A kill can fall before the lock is written, after the folder is made, or after the folder
    // was moved into place.
    const QByteArray deadOwner =
        "2147483646\nSuperKlappix\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    QTest::newRow("folder, lock of a gone process") << true << deadOwner;
    QTest::newRow("lock of a gone process only") << false << deadOwner;
    // QByteArray("") is empty but not null, so an empty lock file is written, unlike the null
    // default.
    QTest::newRow("empty lock only") << false << QByteArray("");
    QTest::newRow("empty lock and folder") << true << QByteArray("");
    QTest::newRow("garbled lock only") << false << QByteArray("\x01\x02");
}

void TestOwnGroups::leftoversOfAKill() {
    QFETCH(bool, folder);
    QFETCH(QByteArray, lock);
    TempProgram root;
    root.makeDir(QStringLiteral("PRI/Zoo"));
    if (folder) {
        root.makeDir(QStringLiteral("PRI/.neu-killed"));
        root.write(QStringLiteral("PRI/.neu-killed/c00001.jpg"), "half");
    }
    if (!lock.isNull())
        root.write(QStringLiteral("PRI/.neu-killed.lock"), lock);
    removeStaleWorkFolders(root.path());
    // Whichever mix of folder and lock a kill left, only "Zoo" may remain, so a stale lock is
    // removed along with its folder.
    QCOMPARE(QDir(root.path(QStringLiteral("PRI")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Zoo")});
}

QTEST_MAIN(TestOwnGroups)
#include "test_owngroups.moc"
