/*
 * Tests the record format of the game's files. RecordReader parses quoted texts and bare 16-bit
 * numbers from bytes or files, Cp1252 converts between text and the code page, and RecordWriter
 * builds records and commits them to disk. Reader rows run a script of reads over a byte array and
 * compare each result, with a failed read shown as "!". The file tests use TempProgram trees to
 * check case-insensitive lookup, the size limit, and that a failed commit leaves the old file and
 * no temporary behind.
 */
#include "files/records.h"
#include "filesupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

class TestRecords : public QObject {
    Q_OBJECT

private slots:
    void reader_data();
    void reader();
    void handEditedFiles_data();
    void handEditedFiles();
    void everyByteRoundTrips();
    void encodesWhatTheCodePageHolds_data();
    void encodesWhatTheCodePageHolds();
    void writerBytes();
    void writerReplacesWhole();
    void writerFailsSilently();
    void writerKeepsOldFileOnFullDisk();
    void readerFileCases();
};

// script: 't' reads a text, 'n' a number, 'N' a number where a non-number is an error.
// expected: one entry per read, "!" for a failed read.
void TestRecords::reader_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");

    // After the two fields the input is used up, so the third read fails.
    QTest::newRow("CR LF lines") << QByteArray("\"a\"\r\n12\r\n") << "tnt"
                                 << QStringList{"a", "12", "!"};
    QTest::newRow("commas") << QByteArray("\"a\",12,\"b\"") << "tnt" << QStringList{"a", "12", "b"};
    // A lone CR or a lone LF ends a field just as CR LF does.
    QTest::newRow("CR only") << QByteArray("\"a\"\r5\r\"b\"\r") << "tnt"
                             << QStringList{"a", "5", "b"};
    QTest::newRow("LF only") << QByteArray("\"a\"\n5\n\"b\"\n") << "tnt"
                             << QStringList{"a", "5", "b"};
    // Blanks and tabs around an unquoted field are trimmed, and those inside it are kept.
    QTest::newRow("blanks around unquoted")
        << QByteArray("  hello world \t\r\n  7  \r\n") << "tn" << QStringList{"hello world", "7"};
    QTest::newRow("blanks kept in quotes")
        << QByteArray("  \"  x  \"  \r\n") << "t" << QStringList{"  x  "};
    QTest::newRow("comma inside quotes")
        << QByteArray("\"Meier, Anna\"\r\n1\r\n") << "tn" << QStringList{"Meier, Anna", "1"};
    // Anything between the closing quote and the next separator, here "cd", is discarded.
    QTest::newRow("text after closing quote dropped")
        << QByteArray("\"ab\"cd,5") << "tn" << QStringList{"ab", "5"};
    QTest::newRow("empty quoted text")
        << QByteArray("\"\"\r\n\" \"\r\n") << "tt" << QStringList{"", " "};
    // An empty line yields an empty text instead of being skipped, so the third read still gets
    // "b".
    QTest::newRow("empty line is an empty field")
        << QByteArray("a\r\n\r\nb\r\n") << "ttt" << QStringList{"a", "", "b"};
    // Without a closing quote the text takes every remaining byte, line ends included, which
    // leaves nothing for the number.
    QTest::newRow("unbalanced quote runs to the end")
        << QByteArray("\"abc\r\n5\r\n") << "tn" << QStringList{"abc\r\n5\r\n", "!"};
    QTest::newRow("past the end") << QByteArray() << "t" << QStringList{"!"};
    // 99999 does not fit in 16 bits, so that read fails, and the reader stays failed: the
    // following "b" is not read either.
    QTest::newRow("errors stick") << QByteArray("\"a\"\r\n99999\r\n\"b\"\r\n") << "tnt"
                                  << QStringList{"a", "!", "!"};
    // Under NonNumber::Zero, a field that is not wholly a number, including an empty one, reads as
    // 0 and succeeds; "12abc" gives 0, not 12.
    QTest::newRow("non-number reads 0")
        << QByteArray("abc\r\n12abc\r\n\r\n") << "nnn" << QStringList{"0", "0", "0"};
    QTest::newRow("non-number as error") << QByteArray("abc\r\n") << "N" << QStringList{"!"};
    QTest::newRow("empty as error") << QByteArray("\r\n") << "N" << QStringList{"!"};
    // Quotes around a number are accepted under NonNumber::Error.
    QTest::newRow("quoted number") << QByteArray("\"12\"\r\n") << "N" << QStringList{"12"};
    QTest::newRow("16-bit limits")
        << QByteArray("32767\r\n-32768\r\n+5\r\n") << "nnn" << QStringList{"32767", "-32768", "5"};
    QTest::newRow("above 16 bits") << QByteArray("32768\r\n") << "n" << QStringList{"!"};
    QTest::newRow("below 16 bits") << QByteArray("-32769\r\n") << "n" << QStringList{"!"};
    QTest::newRow("very long number")
        << QByteArray("123456789012345678901234567890") << "n" << QStringList{"!"};
    QTest::newRow("leading zeros")
        << QByteArray("0000000000000000000012") << "n" << QStringList{"12"};
    // Halves round to the even neighbour: 2.5 to 2, 3.5 to 4, -1.5 to -2. Exponents are accepted,
    // with 1e3 giving 1000.
    QTest::newRow("fractions round half to even")
        << QByteArray("2.5,3.5,-1.5,1e3") << "nnnn" << QStringList{"2", "4", "-2", "1000"};
    // 1e400 fails just as 32768 does, instead of being clamped.
    QTest::newRow("huge exponent") << QByteArray("1e400") << "n" << QStringList{"!"};
    QTest::newRow("Windows-1252") << QByteArray("\"R\xfc"
                                                "cken \x80 \x9f\"")
                                  << "t" << QStringList{QString::fromUtf8("Rücken € Ÿ")};
}

void TestRecords::reader() {
    QFETCH(QByteArray, input);
    QFETCH(QString, script);
    QFETCH(QStringList, expected);

    RecordReader in(input);
    QStringList got;
    for (const QChar kind : script) {
        bool ok = false;
        QString value;
        if (kind == QLatin1Char('t')) {
            ok = in.readText(value);
        } else {
            // n starts at -1, but a failed read is shown as "!" whatever n holds.
            qint16 n = -1;
            ok = in.readNumber(n, kind == QLatin1Char('N') ? RecordReader::NonNumber::Error
                                                           : RecordReader::NonNumber::Zero);
            value = QString::number(n);
        }
        got << (ok ? value : QStringLiteral("!"));
    }
    QCOMPARE(got, expected);
    // failed() must be true exactly when some read failed, which also checks that errors stick.
    QCOMPARE(in.failed(), expected.contains(QStringLiteral("!")));
}

// One quoted field read by the reader of hand-edited files and by the one of the game's own
// files, which stay Windows-1252 whatever they hold.
void TestRecords::handEditedFiles_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("handEdited");
    QTest::addColumn<QString>("gameFile");
    const QString grossEltern = QString::fromUtf8("Großeltern");
    // The hand-edited reader decodes valid UTF-8 as such. The game-file reader always reads
    // Windows-1252, so C3 9F become two characters.
    QTest::newRow("UTF-8") << QByteArray("\"Gro\xC3\x9F"
                                         "eltern\"\r\n")
                           << grossEltern << QString::fromUtf8("GroÃŸeltern");
    // The hand-edited reader drops the byte-order mark. The game-file reader keeps it as three
    // characters, and since the field then no longer starts with a quote, the quotes stay part of
    // the text.
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF\"Gro\xC3\x9F"
                      "eltern\"\r\n")
        << grossEltern << QString::fromUtf8("ï»¿\"GroÃŸeltern\"");
    QTest::newRow("Windows-1252") << QByteArray("\"Gro\xDF"
                                                "eltern\"\r\n")
                                  << grossEltern << grossEltern;
    QTest::newRow("byte-order mark, then Windows-1252")
        << QByteArray("\xEF\xBB\xBF\"Gro\xDF"
                      "eltern\"\r\n")
        << grossEltern << QString::fromUtf8("ï»¿\"Großeltern\"");
    // One fault anywhere makes the whole file Windows-1252, the good sequence included.
    QTest::newRow("UTF-8 and Windows-1252 mixed")
        << QByteArray("\"M\xC3\xBCller, Gro\xDF"
                      "eltern\"")
        << QString::fromUtf8("MÃ¼ller, Großeltern") << QString::fromUtf8("MÃ¼ller, Großeltern");
    // A sequence cut off at the end, an overlong form and an encoded surrogate are all invalid
    // UTF-8, so both readers decode the whole input as Windows-1252.
    QTest::newRow("UTF-8 cut at the end")
        << QByteArray("\"Gro\xC3") << QString::fromUtf8("GroÃ") << QString::fromUtf8("GroÃ");
    QTest::newRow("overlong form")
        << QByteArray("\"a\xC0\xAF\"") << QString::fromUtf8("aÀ¯") << QString::fromUtf8("aÀ¯");
    QTest::newRow("encoded surrogate")
        << QByteArray("\"\xED\xA0\x80\"") << QString::fromUtf8("í\u00A0€")
        << QString::fromUtf8("í\u00A0€");
    QTest::newRow("ASCII") << QByteArray("\"Oma\"") << "Oma"
                           << "Oma";
}

void TestRecords::handEditedFiles() {
    QFETCH(QByteArray, input);
    QFETCH(QString, handEdited);
    QFETCH(QString, gameFile);
    // ok() must hold in every row: falling back to Windows-1252 is not a read failure.
    RecordReader familyFile(input, RecordReader::Encoding::Utf8OrCp1252);
    QCOMPARE(familyFile.text(), handEdited);
    QVERIFY(familyFile.ok());
    QCOMPARE(RecordReader(input).text(), gameFile);

    // From disk the same, through the one lookup.
    TempProgram program;
    program.write(QStringLiteral("Private.dat"), input);
    // The file is written as Private.dat and asked for as private.DAT, so this lookup ignores
    // letter case.
    QCOMPARE(RecordReader::fromFile(program.path(QStringLiteral("private.DAT")),
                                    RecordReader::Encoding::Utf8OrCp1252)
                 .text(),
             handEdited);
}

void TestRecords::everyByteRoundTrips() {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // Decoding all 256 byte values gives exactly one character each, and encoding gives back the
    // same bytes, so no byte value is lost either way.
    const QString text = Cp1252::decode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0x8A), QChar(0x0160));
    QCOMPARE(text.at(0x9F), QChar(0x0178));
    QCOMPARE(text.at(0x81), QChar(0x0081)); // no character: kept as the control code
    QCOMPARE(text.at(0xDF), QChar(0x00DF));
    QCOMPARE(Cp1252::encode(text), all);
}

void TestRecords::encodesWhatTheCodePageHolds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("umlauts") << QString::fromUtf8("Ärzte ßüö")
                             << QByteArray("\xc4rzte \xdf\xfc\xf6");
    QTest::newRow("quotes and dashes") << QString::fromUtf8("„a“ – €")
                                       << QByteArray("\x84"
                                                     "a\x93 \x96 \x80");
    // A character the code page lacks is written as "?".
    QTest::newRow("Greek") << QString::fromUtf8("Ωx") << QByteArray("?x");
    // The emoji is two UTF-16 units but becomes a single "?", so a surrogate pair is replaced as
    // one character.
    QTest::newRow("emoji is one character") << QString::fromUtf8("a😀b") << QByteArray("a?b");
}

void TestRecords::encodesWhatTheCodePageHolds() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Cp1252::encode(text), bytes);
}

void TestRecords::writerBytes() {
    RecordWriter out;
    // Each text is written in quotes and each number bare, with every field followed by CR LF; ü
    // becomes the single byte FC.
    out.text(QString::fromUtf8("[Rücken]"));
    out.number(-10);
    out.text(QString());
    // The comma needs no escaping because the text is quoted.
    out.text(QStringLiteral("a,b"));
    out.number(0);
    QCOMPARE(out.bytes(), QByteArray("\"[R\xfc"
                                     "cken]\"\r\n-10\r\n\"\"\r\n\"a,b\"\r\n0\r\n"));

    RecordReader back(out.bytes());
    QCOMPARE(back.text(), QString::fromUtf8("[Rücken]"));
    QCOMPARE(back.number(), qint16(-10));
    QCOMPARE(back.text(), QString());
    QCOMPARE(back.text(), QStringLiteral("a,b"));
    QCOMPARE(back.number(), qint16(0));
    QVERIFY(back.ok());
    // atEnd() after the fifth read shows the writer added nothing beyond the five fields.
    QVERIFY(back.atEnd());
}

void TestRecords::writerReplacesWhole() {
    TempProgram program;
    program.write(QStringLiteral("KXX/old.dat"), QByteArray(5000, 'z'));
    RecordWriter out;
    out.number(1);
    QVERIFY(out.commit(program.path(QStringLiteral("KXX/old.dat"))));
    // The 5000-byte file is replaced, not overwritten in place, so none of its tail is left after
    // the three new bytes.
    QCOMPARE(program.read(QStringLiteral("KXX/old.dat")), QByteArray("1\r\n"));

    // The folder is found whatever the case it is written in; the file keeps its spelling.
    QVERIFY(out.commit(program.path(QStringLiteral("kxx/New.dat"))));
    QCOMPARE(program.read(QStringLiteral("KXX/New.dat")), QByteArray("1\r\n"));
    // NEW.DAT matches the existing New.dat, which is rewritten under its own spelling. No third
    // file appears, so only old.dat and New.dat remain.
    QVERIFY(out.commit(program.path(QStringLiteral("KXX/NEW.DAT"))));
    QVERIFY(!program.exists(QStringLiteral("KXX/NEW.DAT")));
    QCOMPARE(QDir(program.path(QStringLiteral("KXX"))).entryList(QDir::Files).size(), 2);
}

void TestRecords::writerFailsSilently() {
    TempProgram program;
    RecordWriter out;
    out.text(QStringLiteral("x"));
    program.makeDir(QStringLiteral("KXX/adir.dat"));
    // A folder at the target path makes commit return false, and the folder stays a folder.
    QVERIFY(!out.commit(program.path(QStringLiteral("KXX/adir.dat"))));
    QVERIFY(QFileInfo(program.path(QStringLiteral("KXX/adir.dat"))).isDir());
    // Folders on the way are not created, so a missing one fails the commit.
    QVERIFY(!out.commit(program.path(QStringLiteral("missing/folder/x.dat"))));
    program.write(QStringLiteral("afile"), "keep");
    // A path through an existing file fails and leaves that file's contents as they were.
    QVERIFY(!out.commit(program.path(QStringLiteral("afile/x.dat"))));
    QCOMPARE(program.read(QStringLiteral("afile")), QByteArray("keep"));
    // No temporary file is left behind by a failed write.
    QCOMPARE(QDir(program.path(QStringLiteral("KXX"))).entryList(QDir::Files).size(), 0);
}

// Qt's own commit() swallows a failed flush and put an empty file in place of the old one.
void TestRecords::writerKeepsOldFileOnFullDisk() {
    TempProgram program;
    // The mount puts a 64 KB memory file system at KXX, so the disk can be filled without touching
    // anything else.
    const QString disk = program.path(QStringLiteral("KXX"));
    if (QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=64k"), QStringLiteral("tmpfs"), disk}) != 0)
        QSKIP("mounting a small memory file system needs root");
    // The guard unmounts even when a QVERIFY below returns early.
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {disk}); });
    program.write(QStringLiteral("KXX/KX_Start.ini"), "old\r\n");
    QFile filler(program.path(QStringLiteral("KXX/filler")));
    // Unbuffered writes reach the file system one by one, so the loop stops at the first write
    // that no longer fits.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(4096, 'f')) > 0) {
    }
    filler.close();

    RecordWriter out;
    out.text(QStringLiteral("new"));
    // With no space left, commit must report the failure instead of putting a shortened file in
    // place.
    QVERIFY(!out.commit(program.path(QStringLiteral("KXX/KX_Start.ini"))));
    QCOMPARE(program.read(QStringLiteral("KXX/KX_Start.ini")), QByteArray("old\r\n"));
    // Only KX_Start.ini and filler remain, so the failed commit left no temporary file.
    QCOMPARE(QDir(disk).entryList(QDir::Files).size(), 2);
}

void TestRecords::readerFileCases() {
    TempProgram program;
    // A missing file, a folder, an empty path and a default-constructed reader all start failed.
    QVERIFY(RecordReader::fromFile(program.path(QStringLiteral("none.dat"))).failed());
    QVERIFY(RecordReader::fromFile(program.path(QStringLiteral("KXX"))).failed());
    QVERIFY(RecordReader::fromFile(QString()).failed());
    QVERIFY(RecordReader().failed());
    program.write(QStringLiteral("KXX/Case.dat"), "\"x\"\r\n");
    RecordReader in = RecordReader::fromFile(program.path(QStringLiteral("kxx/CASE.DAT")));
    QCOMPARE(in.text(), QStringLiteral("x"));
    QVERIFY(in.ok());
    // Before it is written, empty.dat is missing and fails. Once written with no bytes it opens
    // fine, but skip() has no field to pass.
    QVERIFY(RecordReader::fromFile(program.path(QStringLiteral("KXX/empty.dat"))).failed());
    program.write(QStringLiteral("KXX/empty.dat"), QByteArray());
    RecordReader empty = RecordReader::fromFile(program.path(QStringLiteral("KXX/empty.dat")));
    QVERIFY(empty.ok());
    QVERIFY(!empty.skip());

    // Read in pieces: a file of several pieces arrives whole, one beyond 16 MB not at all.
    const QByteArray longText = "\"" + QByteArray(200000, 'a') + "\"\r\n7\r\n";
    program.write(QStringLiteral("KXX/long.dat"), longText);
    RecordReader longFile = RecordReader::fromFile(program.path(QStringLiteral("KXX/long.dat")));
    // The 200000-byte text comes back whole, and the number 7 after it still reads correctly.
    QCOMPARE(longFile.text().size(), 200000);
    QCOMPARE(longFile.number(), qint16(7));
    // One byte over the limit fails the whole file instead of giving part of it.
    program.write(QStringLiteral("KXX/huge.dat"), QByteArray(16 * 1024 * 1024 + 1, '1'));
    QVERIFY(RecordReader::fromFile(program.path(QStringLiteral("KXX/huge.dat"))).failed());
}

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
