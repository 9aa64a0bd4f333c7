/*
 * Checks how the eighteen player-name slots and their active flags reach the name-list file and
 * come back, and how they are sorted and gathered into players. Slot contents are built with
 * setSlots and compared with slotsOf, both using "name|flag" strings. writeNameList and
 * readNameList run inside a TempProgram that prepare has set up, and settings.nameListFile picks
 * the file under KXX. Any failed read must leave the built-in names, which checkBuiltIn checks.
 * The last tests cover the two sorts, the storable-character rules and collectActivePlayers with a
 * notice recorder.
 */
#include "files/namelist.h"
#include "files/records.h"
#include "files/settings.h"
#include "filesupport.h"

#include <QtTest>

namespace {

// Path relative to the program folder, the form TempProgram's read and write take.
const QString kList = QStringLiteral("KXX/skx_names2.dat");

// "name|flag" per slot, the rest of the 18 entries empty and inactive.
void setSlots(GameState& state, const QStringList& entries) {
    // Slots are 1-based up to Card::MaxPlayers, and slot 0 is never touched; every slot past the
    // given entries is reset, so nothing from an earlier call is left.
    for (int i = 1; i <= Card::MaxPlayers; ++i) {
        // An entry without a '|' gets flag 0, because value(1) is empty and toInt of an empty
        // string is 0.
        const QStringList parts =
            i <= entries.size() ? entries[i - 1].split(QLatin1Char('|')) : QStringList{"", "0"};
        state.names.nameSlots[i] = parts.value(0);
        state.names.nameActive[i] = qint16(parts.value(1).toInt());
    }
}

// The inverse of setSlots for the first count slots, so expected lists can be written in the same
// "name|flag" form.
QStringList slotsOf(const GameState& state, int count) {
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << state.names.nameSlots[i] + QLatin1Char('|') +
                   QString::number(state.names.nameActive[i]);
    return out;
}

// A whole list file: every slot named "P<i>" and active, so that kept flags show.
QStringList fullListLines() {
    // One header record, then a name and flag record per slot: 1 + 18 * 2 = 37 lines, with the
    // flag of slot i at index 2i.
    QStringList lines{"T:any header at all"};
    for (int i = 1; i <= Card::MaxPlayers; ++i)
        lines << QStringLiteral("T:P%1").arg(i) << QStringLiteral("N:1");
    return lines;
}

// Records the notices in the order they are raised; Info07 stands for no marked player and Info08
// for exactly one.
class RecordingNotices : public PlayerNotices {
public:
    QStringList calls;
    void noPlayerMarked() override { calls << QStringLiteral("Info07"); }
    void onePlayerMarked() override { calls << QStringLiteral("Info08"); }
};

// Only slots 1 and 2 have their flags checked; the flags of slots 3 to 12 depend on how much of
// the file was read, which cutAtEveryLine checks.
void checkBuiltIn(const GameState& state) {
    const QStringList names = builtInNames();
    QCOMPARE(names.size(), 12);
    for (int i = 1; i <= 12; ++i)
        QCOMPARE(state.names.nameSlots[i], names[i - 1]);
    for (int i = 13; i <= Card::MaxPlayers; ++i) {
        QCOMPARE(state.names.nameSlots[i], QStringLiteral(" "));
        QCOMPARE(state.names.nameActive[i], qint16(0));
    }
    QCOMPARE(state.names.nameActive[1], qint16(1));
    QCOMPARE(state.names.nameActive[2], qint16(1));
}

} // namespace

class TestNameList : public QObject {
    Q_OBJECT

private slots:
    void fileBytes();
    void readBack();
    void damaged_data();
    void damaged();
    void cutAtEveryLine_data();
    void cutAtEveryLine();
    void emptyFileNameWritesFirstList();
    void listStaysInTheDataFolder_data();
    void listStaysInTheDataFolder();
    void sorts_data();
    void sorts();
    void equalNamesAreNotSwapped();
    void storableCharacters_data();
    void storableCharacters();
    void storableNamesSurviveASave();
    void collectActive_data();
    void collectActive();
};

void TestNameList::fileBytes() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    state.settings.nameListFile = QStringLiteral("skx_names2.dat");
    // Each case is covered: a name outside ASCII, a comma inside a name, a name of one blank, and
    // an empty name that is marked active.
    setSlots(state, {"Jürgen|1", "Meier, Anna|0", " |0", "|1"});
    QVERIFY(writeNameList(state));

    // The expected file uses CRLF line ends, quoted text and bare numbers; "ü" is the single byte
    // 0xFC, so the file is Latin-1/Windows-1252 and not UTF-8.
    QByteArray expected = '"' + fileHeader().toLatin1() + "\"\r\n";
    expected += "\"J\xfcrgen\"\r\n1\r\n\"Meier, Anna\"\r\n0\r\n\" \"\r\n0\r\n\"\"\r\n1\r\n";
    // Slots 5 to 18 were reset by setSlots, so each one writes an empty quoted name and a flag of
    // 0.
    for (int i = 5; i <= Card::MaxPlayers; ++i)
        expected += "\"\"\r\n0\r\n";
    QCOMPARE(program.read(kList), expected);
}

void TestNameList::readBack() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    state.settings.nameListFile = QStringLiteral("skx_names2.dat");
    QStringList entries;
    for (int i = 1; i <= Card::MaxPlayers; ++i)
        entries << QStringLiteral("Nämé %1, ß€|%2").arg(i).arg(i % 3);
    // Leading and trailing blanks must come back unchanged; reading does not trim.
    entries[4] = QStringLiteral("  Carl  |1");
    entries[5] = QStringLiteral("|0");
    setSlots(state, entries);
    QVERIFY(writeNameList(state));

    GameState back;
    program.prepare(back);
    back.settings.nameListFile = QStringLiteral("SKX_NAMES2.DAT"); // found whatever the case
    QVERIFY(readNameList(back));
    QCOMPARE(slotsOf(back, Card::MaxPlayers), entries);
}

void TestNameList::damaged_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("missing") << QByteArray() << "skx_names2.dat";
    // A full, valid list still fails here, because with no file name there is nothing to read.
    QTest::newRow("no file name") << recordLines(fullListLines()) << "";
    QTest::newRow("a directory") << QByteArray() << "skx_names2.dat";
    for (const auto& [name, bytes] : garbageFiles()) {
        // Random bytes hold commas and line ends enough for 37 fields: a list, if a strange one.
        if (name != QLatin1String("binary garbage"))
            QTest::newRow(qPrintable(name)) << bytes << "skx_names2.dat";
    }
    QStringList lines = fullListLines();
    // Index 8 is the flag record of slot 4, and 40000 is larger than a qint16 can hold (at most
    // 32767).
    lines[8] = QStringLiteral("N:40000");
    QTest::newRow("flag out of range") << recordLines(lines) << "skx_names2.dat";
}

void TestNameList::damaged() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fileName);
    TempProgram program;
    GameState state;
    program.prepare(state);
    // "missing" and "a directory" have no bytes, so no file is written for them.
    if (!bytes.isEmpty())
        program.write(kList, bytes);
    if (QByteArray(QTest::currentDataTag()) == "a directory")
        program.makeDir(kList);
    state.settings.nameListFile = fileName;
    // Old values first, so checkBuiltIn proves that the failed read replaced them.
    setSlots(state, {"Old|1", "Old|1", "Old|1"});
    QVERIFY(!readNameList(state));
    checkBuiltIn(state);
    QCOMPARE(state.settings.nameListFile, fileName); // reading never changes the list's name
}

void TestNameList::cutAtEveryLine_data() {
    QTest::addColumn<int>("keep");
    // keep runs from 0 to 36, one short of the full 37 lines, so every run reads a list that ends
    // early.
    for (int keep = 0; keep < fullListLines().size(); ++keep)
        QTest::addRow("%d lines", keep) << keep;
}

void TestNameList::cutAtEveryLine() {
    QFETCH(int, keep);
    TempProgram program;
    GameState state;
    program.prepare(state);
    state.settings.nameListFile = QStringLiteral("skx_names2.dat");
    program.write(kList, recordLines(fullListLines().mid(0, keep)));
    QVERIFY(!readNameList(state));
    checkBuiltIn(state);
    // Flags 3 .. 12 stay as read before the file ran out (slot i's flag is line 3 + 2(i - 1)).
    for (int i = 3; i <= 12; ++i)
        QCOMPARE(state.names.nameActive[i], qint16(3 + 2 * (i - 1) <= keep ? 1 : 0));
}

void TestNameList::emptyFileNameWritesFirstList() {
    TempProgram program;
    GameState state;
    program.prepare(state);
    // An empty setting stands for the first list; a successful write stores its name back into the
    // setting.
    state.settings.nameListFile.clear();
    QVERIFY(writeNameList(state));
    QCOMPARE(state.settings.nameListFile, QStringLiteral("skx_names1.dat"));
    QVERIFY(program.exists(QStringLiteral("KXX/skx_names1.dat")));
    program.remove(QStringLiteral("KXX"));
    // With KXX removed the write fails and returns false; the test expects no notice and no crash.
    QVERIFY(!writeNameList(state)); // silently skipped
}

void TestNameList::listStaysInTheDataFolder_data() {
    QTest::addColumn<QString>("nameListFile");
    QTest::addColumn<QString>("outside"); // the file the value points at, below the program folder
    QTest::newRow("parent folder") << "../names.dat"
                                   << "names.dat";
    QTest::newRow("a list through a folder") << "../PRI/skx_names2.dat"
                                             << "PRI/skx_names2.dat";
    QTest::newRow("sub folder") << "Ton/skx_names2.dat"
                                << "KXX/Ton/skx_names2.dat";
}

// A name list value that is not one of the six reads and writes the first list, never the file
// the value points at.
void TestNameList::listStaysInTheDataFolder() {
    QFETCH(QString, nameListFile);
    QFETCH(QString, outside);
    TempProgram program;
    QStringList first = fullListLines();
    // Index 1 is slot 1's name, which marks which file was read.
    first[1] = QStringLiteral("T:First");
    program.write(QStringLiteral("KXX/skx_names1.dat"), recordLines(first));
    QStringList other = fullListLines();
    other[1] = QStringLiteral("T:Outside");
    program.write(outside, recordLines(other));
    // The outside file's bytes are kept so that the write can be shown to leave them untouched.
    const QByteArray outsideBytes = program.read(outside);

    GameState state;
    program.prepare(state);
    state.settings.nameListFile = nameListFile;
    QVERIFY(readNameList(state));
    QCOMPARE(state.names.nameSlots[1], QStringLiteral("First"));

    state.names.nameSlots[1] = QStringLiteral("Written");
    QVERIFY(writeNameList(state));
    // A rejected value is replaced by the first list's name once the list is written.
    QCOMPARE(state.settings.nameListFile, QStringLiteral("skx_names1.dat"));
    QCOMPARE(program.read(outside), outsideBytes);
    QVERIFY(program.read(QStringLiteral("KXX/skx_names1.dat")).contains("Written"));
}

void TestNameList::sorts_data() {
    QTest::addColumn<bool>("activeFirst");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");

    // Reused by two rows, so the same input shows both sort orders side by side.
    const QStringList mixed{"bert|0", "Anna|1", "|0", "Zoe|0", "Ärzte|1", " carl |0"};
    QTest::newRow("ABC: case, umlauts after Z, blanks trimmed, empty last")
        << false << mixed << QStringList{"Anna|1", "bert|0", "carl|0", "Zoe|0", "Ärzte|1", "|0"};
    QTest::newRow("BCA: active first") << true << QStringList{"Zoe|1", "Anna|0", "Bert|1"}
                                       << QStringList{"Bert|1", "Zoe|1", "Anna|0", "|0"};
    QTest::newRow("BCA: mixed") << true << mixed << QStringList{"Anna|1", "Ärzte|1", "bert|0",
                                                                "carl|0", "Zoe|0",   "|0"};
    QTest::newRow("BCA: active slot without a name ends empty")
        << true << QStringList{"  |1", "Bert|0", "Anna|1"}
        << QStringList{"Anna|1", "|1", "Bert|0", "|0"}; // it sorts among the active ones
    QTest::newRow("ABC: blank-only entries become empty")
        << false << QStringList{"   |0", "b|0", " |0", "a|0"}
        << QStringList{"a|0", "b|0", "|0", "|0", "|0"};
    QTest::newRow("ABC: shorter name first, digits before letters")
        << false << QStringList{"Annabel|0", "Ann|0", "2Pac|0"}
        << QStringList{"2Pac|0", "Ann|0", "Annabel|0"};
    QTest::newRow("ABC: ß does not grow, sentinel sorts after Ä")
        << false << QStringList{"|0", "ßa|0", "Öl|0", "st|0"}
        << QStringList{"st|0", "Öl|0", "ßa|0", "|0"};
    QTest::newRow("ABC: all empty") << false << QStringList{} << QStringList{"|0", "|0"};
    QTest::newRow("BCA: all empty") << true << QStringList{} << QStringList{"|0", "|0"};
    QTest::newRow("BCA: flag 2 is not active")
        << true << QStringList{"b|2", "c|1", "a|0"} << QStringList{"c|1", "a|0", "b|2"};
}

void TestNameList::sorts() {
    QFETCH(bool, activeFirst);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    GameState state;
    setSlots(state, before);
    if (activeFirst)
        sortActiveFirst(state);
    else
        sortAlphabetically(state);
    // Only the first after.size() slots are compared, because the reset slots that follow are all
    // empty anyway.
    QCOMPARE(slotsOf(state, after.size()), after);
    // Every slot beyond the expected part is empty.
    for (int i = after.size() + 1; i <= Card::MaxPlayers; ++i)
        QCOMPARE(state.names.nameSlots[i], QString());
}

void TestNameList::equalNamesAreNotSwapped() {
    GameState state;
    // The three spellings count as equal, so a stable exchange sort leaves them in their input
    // order.
    setSlots(state, {"anna|0", "Anna|1", "ANNA|0"});
    sortAlphabetically(state);
    // Equal names keep the order the exchange sort leaves them in; here nothing moves.
    QCOMPARE(slotsOf(state, 3), (QStringList{"anna|0", "Anna|1", "ANNA|0"}));
    setSlots(state, {"b|0", "anna|0", "Anna|1"});
    sortAlphabetically(state);
    // "Anna" never passes "anna": both only move past "b".
    QCOMPARE(slotsOf(state, 3), (QStringList{"anna|0", "Anna|1", "b|0"}));
}

void TestNameList::storableCharacters_data() {
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("storable");
    QTest::newRow("letter") << "a" << true;
    QTest::newRow("umlaut") << "Ä" << true;
    QTest::newRow("sharp s") << "ß" << true;
    QTest::newRow("euro") << "€" << true;
    QTest::newRow("comma") << "," << true;
    QTest::newRow("blank") << " " << true;
    QTest::newRow("apostrophe") << "'" << true;
    QTest::newRow("double quote") << "\"" << false;
    QTest::newRow("Greek") << "Ω" << false;
    QTest::newRow("Cyrillic") << "Ж" << false;
    QTest::newRow("CJK") << "漢" << false;
    QTest::newRow("emoji half") << QString::fromUtf8("😀").left(1) << false;
    QTest::newRow("tab") << "\t" << false;
    QTest::newRow("line feed") << "\n" << false;
    QTest::newRow("active prefix") << QString(QChar(31)) << false;
    QTest::newRow("C1 control") << QString(QChar(0x81)) << false;
}

void TestNameList::storableCharacters() {
    QFETCH(QString, character);
    QFETCH(bool, storable);
    // Each character is tested alone and also at the end of "Max", so a name is storable just when
    // all its characters are.
    QCOMPARE(isStorableNameChar(character.at(0)), storable);
    QCOMPARE(isStorableName(QStringLiteral("Max") + character), storable);
}

// What the entry box lets through comes back from the file unchanged.
void TestNameList::storableNamesSurviveASave() {
    QString every;
    // The search stops below U+2200, which is above every character in Windows-1252 (€ is U+20AC
    // and ™ is U+2122).
    for (char16_t u = 1; u < 0x2200; ++u) {
        if (isStorableNameChar(QChar(u)))
            every += QChar(u);
    }
    // 256 - 32 - 1 - 1 - 32 + 27 = 217 storable characters.
    QCOMPARE(every.size(), 256 - 32 - 1 - 1 - 32 + 27); // printable ASCII and 1252, no quote
    TempProgram program;
    GameState state;
    program.prepare(state);
    for (int i = 1; i <= Card::MaxPlayers; ++i)
        state.names.nameSlots[i] = every.mid((i - 1) * 12, 17);
    QVERIFY(writeNameList(state));
    GameState back;
    program.prepare(back);
    QVERIFY(readNameList(back));
    // The whole slot array is compared, including slot 0 and the flags' neighbouring names left by
    // prepare.
    QCOMPARE(back.names.nameSlots, state.names.nameSlots);
}

void TestNameList::collectActive_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("players");
    QTest::addColumn<QStringList>("notices");
    // A flag of 2 is not active, so nobody plays and Info07 is raised.
    QTest::newRow("none") << QStringList{"Anna|0", "Bert|2"} << QStringList{}
                          << QStringList{"Info07"};
    // The returned name keeps its blanks; only the check for a free slot ignores them.
    QTest::newRow("one") << QStringList{"Anna|0", " Bert |1"} << QStringList{" Bert "}
                         << QStringList{"Info08"};
    QTest::newRow("two in slot order")
        << QStringList{"Zoe|1", "x|0", "Anna|1"} << QStringList{"Zoe", "Anna"} << QStringList{};
    // A lit slot without a name is nobody: it neither plays nor counts for the notices.
    QTest::newRow("empty slot marked")
        << QStringList{"|1", "Anna|1", "Bert|1"} << QStringList{"Anna", "Bert"} << QStringList{};
    QTest::newRow("blanks marked, one player")
        << QStringList{"Anna|1", "   |1"} << QStringList{"Anna"} << QStringList{"Info08"};
    QTest::newRow("only free slots marked")
        << QStringList{"|1", " |1", "\t|1", "Anna|0"} << QStringList{} << QStringList{"Info07"};
    QStringList all;
    QStringList names;
    for (int i = 1; i <= Card::MaxPlayers; ++i) {
        all << QStringLiteral("P%1|1").arg(i);
        names << QStringLiteral("P%1").arg(i);
    }
    // All eighteen slots active gives eighteen players and no notice.
    QTest::newRow("eighteen") << all << names << QStringList{};
}

void TestNameList::collectActive() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, players);
    QFETCH(QStringList, notices);
    GameState state;
    setSlots(state, entries);
    RecordingNotices recorder;
    QCOMPARE(collectActivePlayers(state, recorder), players);
    QCOMPARE(recorder.calls, notices);
}

QTEST_GUILESS_MAIN(TestNameList)
#include "test_namelist.moc"
