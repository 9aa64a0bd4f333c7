// The code's names are English and plain ASCII: German stays in texts, object names and data
// file names, which are string literals, and in comments. A name with an umlaut would compile and
// slip back in unnoticed; this check reads every source file and refuses one.
#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace {

// The 1-based lines on which a non-ASCII character stands outside comments and string or
// character literals.
QList<int> nonAsciiCodeLines(const QByteArray& source) {
    // The scanner is always in exactly one of these states. A newline is handled before the
    // switch, so line counting works the same way inside comments and literals.
    enum class In { Code, LineComment, BlockComment, String, Char, RawString };
    In in = In::Code;
    QByteArray rawEnd; // )delimiter" of the raw string being read
    QList<int> lines;
    // Line numbers are 1-based to match what an editor shows in the failure message.
    int line = 1;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const char c = source[i];
        // At the last byte the lookahead is '\0', so no read goes past the end of the array.
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        // Every state counts the newline, so a block comment or literal spread over several lines
        // keeps the later line numbers right. Only a line comment ends here.
        if (c == '\n') {
            ++line;
            if (in == In::LineComment)
                in = In::Code;
            continue;
        }
        switch (in) {
        case In::Code:
            // The second '/' is not skipped, because the line-comment state ignores everything up
            // to the newline anyway.
            if (c == '/' && next == '/') {
                in = In::LineComment;
            } else if (c == '/' && next == '*') {
                in = In::BlockComment;
                ++i;
            } else if (c == 'R' && next == '"') {
                // The raw delimiter runs from after R" up to the first '('. For R"x( it is "x", so
                // rawEnd becomes )x". With no '(' the rest cannot be read, and this line is
                // reported.
                const qsizetype open = source.indexOf('(', i + 2);
                if (open < 0)
                    return lines << line;
                rawEnd = ')' + source.mid(i + 2, open - i - 2) + '"';
                in = In::RawString;
                // i stops on the '(' and the loop's ++i moves past it, so the body starts at the
                // next byte.
                i = open;
            } else if (c == '"') {
                in = In::String;
            } else if (c == '\'' && !(i > 0 && std::isxdigit(uchar(source[i - 1])))) {
                in = In::Char; // not a digit separator (1'000)
            } else if (uchar(c) >= 0x80 && (lines.isEmpty() || lines.last() != line)) {
                lines << line;
            }
            break;
        case In::BlockComment:
            if (c == '*' && next == '/') {
                in = In::Code;
                ++i;
            }
            break;
        case In::String:
        case In::Char:
            // A backslash skips the escaped byte, so \" inside a string does not end it.
            if (c == '\\')
                ++i;
            else if (c == (in == In::String ? '"' : '\''))
                in = In::Code;
            break;
        case In::RawString:
            // The literal ends only at the exact )delimiter". A bare )" inside the raw string does
            // not end it.
            if (source.mid(i, rawEnd.size()) == rawEnd) {
                // This jumps to the closing quote; the loop's ++i then steps past it.
                i += rawEnd.size() - 1;
                in = In::Code;
            }
            break;
        case In::LineComment:
            break;
        }
    }
    // If the input ends inside a comment or literal, the lines found so far are returned without
    // complaint.
    return lines;
}

} // namespace

class TestIdentifiers : public QObject {
    Q_OBJECT
private slots:
    void reader_data();
    void reader();
    void sourceNamesAreAscii();
};

// Each row is a small source text together with the lines the scanner must report.
void TestIdentifiers::reader_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QList<int>>("lines");
    QTest::newRow("umlaut in a text") << QByteArray("auto t = \"Rücken\";\n") << QList<int>{};
    QTest::newRow("escaped quote, then a name")
        << QByteArray("auto t = \"a\\\"b\"; int größe;\n") << QList<int>{1};
    QTest::newRow("comments") << QByteArray("// Größe\n/* Rücken\n Zähler */ int x;\n")
                              << QList<int>{};
    QTest::newRow("name on the third line")
        << QByteArray("int a;\nint b;\nvoid überprüfe();\n") << QList<int>{3};
    QTest::newRow("character literal and digit separator")
        << QByteArray("char q = '\"'; int n = 1'000; int ä;\n") << QList<int>{1};
    QTest::newRow("raw string") << QByteArray("auto t = R\"x(ß \" )\" )x\"; int ß;\n")
                                << QList<int>{1};
}

void TestIdentifiers::reader() {
    QFETCH(QByteArray, source);
    QFETCH(QList<int>, lines);
    QCOMPARE(nonAsciiCodeLines(source), lines);
}

// The source tree is read file by file, and every line the scanner finds is recorded as file:line.
void TestIdentifiers::sourceNamesAreAscii() {
    QStringList found;
    int files = 0;
    QDirIterator it(QStringLiteral(KLAPPIX_SOURCE_DIR "/src"), {"*.h", "*.cpp"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // An unreadable file fails the test and names that file.
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        ++files;
        for (int line : nonAsciiCodeLines(file.readAll()))
            found << file.fileName() + QLatin1Char(':') + QString::number(line);
    }
    // This guards against a wrong source path: with no files found, the check below would pass
    // vacuously.
    QVERIFY(files > 50);
    // On failure the message lists every offending file:line, one per line.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestIdentifiers)
#include "test_identifiers.moc"
