/*
 * Checks resolvePath, which matches a path written in any letter case to the spelling that exists
 * on disk, one component at a time. Each data row is resolved against a fresh TempProgram tree
 * that holds one picture, two files whose names differ only in case, and an empty folder. A second
 * test does the same for paths relative to the working directory.
 */
#include "files/pathresolver.h"
#include "filesupport.h"

#include <QtTest>

class TestPathResolver : public QObject {
    Q_OBJECT

private slots:
    void resolves_data();
    void resolves();
    void relativeToTheWorkingDirectory();
};

void TestPathResolver::resolves_data() {
    QTest::addColumn<QString>("asked");    // below the program folder
    QTest::addColumn<QString>("expected"); // below the program folder; "=" for unchanged
    QTest::newRow("exact") << "KXX/Gra/Mibo.jpg"
                           << "KXX/Gra/Mibo.jpg";
    QTest::newRow("file in other case") << "KXX/Gra/MIBO.JPG"
                                        << "KXX/Gra/Mibo.jpg";
    QTest::newRow("every component") << "kxx/gRA/mibo.jpg"
                                     << "KXX/Gra/Mibo.jpg";
    QTest::newRow("folder keeps its slash") << "kxx/ton/"
                                            << "KXX/Ton/";
    QTest::newRow("folder without slash") << "kxx/ton"
                                          << "KXX/Ton";
    QTest::newRow("two spellings: exact wins") << "KXX/Gra/X_Greifhand_re2.ico"
                                               << "KXX/Gra/X_Greifhand_re2.ico";
    QTest::newRow("two spellings: exact wins too") << "KXX/Gra/X_GreifHand_re2.ico"
                                                   << "KXX/Gra/X_GreifHand_re2.ico";
    // The two names on disk differ only at "H" versus "h". Because 'H' (0x48) sorts before 'h'
    // (0x68), X_GreifHand_re2.ico is first by name and is chosen for a spelling that matches
    // neither exactly.
    QTest::newRow("two spellings: a third picks the first by name")
        << "KXX/Gra/x_greifhand_RE2.ico"
        << "KXX/Gra/X_GreifHand_re2.ico";
    // When any component cannot be found, the whole input comes back as it was, including the
    // parts that did exist.
    QTest::newRow("missing file") << "KXX/Gra/none.jpg"
                                  << "=";
    QTest::newRow("missing folder") << "KXX/None/Mibo.jpg"
                                    << "=";
    QTest::newRow("below a file") << "KXX/Gra/Mibo.jpg/x"
                                  << "=";
    // ".." is kept as written and not collapsed; only the names around it are matched to disk.
    QTest::newRow("dot dot") << "KXX/Ton/../gra/mibo.jpg"
                             << "KXX/Ton/../Gra/Mibo.jpg";
    // The empty component between the two slashes is dropped.
    QTest::newRow("double slash") << "kxx//gra/mibo.jpg"
                                  << "KXX/Gra/Mibo.jpg";
}

void TestPathResolver::resolves() {
    QFETCH(QString, asked);
    QFETCH(QString, expected);
    TempProgram program;
    program.write(QStringLiteral("KXX/Gra/Mibo.jpg"), "x");
    program.write(QStringLiteral("KXX/Gra/X_GreifHand_re2.ico"), "1");
    program.write(QStringLiteral("KXX/Gra/X_Greifhand_re2.ico"), "2");
    program.makeDir(QStringLiteral("KXX/Ton"));
    const QString input = program.path(asked);
    QCOMPARE(resolvePath(input), expected == QLatin1String("=") ? input : program.path(expected));
}

void TestPathResolver::relativeToTheWorkingDirectory() {
    TempProgram program;
    program.write(QStringLiteral("KXX/Ton/Titel.wst"), "x");
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(program.path()));
    const QString relative = resolvePath(QStringLiteral("kxx/TON/titel.WST"));
    const QString dotted = resolvePath(QStringLiteral("./kxx/ton/"));
    // The working directory is restored before any QCOMPARE, since a failing comparison returns
    // from the test and would leave it changed.
    QDir::setCurrent(before);
    QCOMPARE(relative, QStringLiteral("KXX/Ton/Titel.wst"));
    QCOMPARE(dotted, QStringLiteral("./KXX/Ton/"));
    // An empty path and the root come back unchanged.
    QCOMPARE(resolvePath(QString()), QString());
    QCOMPARE(resolvePath(QStringLiteral("/")), QStringLiteral("/"));
}

QTEST_GUILESS_MAIN(TestPathResolver)
#include "test_pathresolver.moc"
