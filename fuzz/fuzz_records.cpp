// Feeds arbitrary bytes to the record reader and checks what must always hold: no crash, no
// hang, the code page round-trips, and whatever the writer writes reads back the same. The same
// bytes as a hand-edited file (UTF-8 or Windows-1252): to its end without a hang, and exactly
// as Windows-1252 when they are no UTF-8.
//
//   fuzz_records -max_total_time=3600 fuzz/corpus/records
#include "files/records.h"

#include <QList>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    check(Cp1252::encode(Cp1252::decode(bytes)) == bytes);

    // Read fields the way the game does, the kind chosen by the bytes themselves.
    RecordReader in(bytes);
    QStringList texts;
    QList<qint16> numbers;
    for (size_t i = 0; in.ok(); ++i) {
        const bool wantNumber = size > 0 && (data[i % size] & 1);
        if (wantNumber) {
            qint16 n = 0;
            if (in.readNumber(n))
                numbers << n;
        } else {
            QString text;
            if (in.readText(text))
                texts << text;
        }
        check(i <= size + 1); // every read either fails or consumes at least one character
    }

    // As a hand-edited file: one field per read at most, the same fields as the game's reader
    // when the bytes hold a byte Windows-1252 reads otherwise than UTF-8 would.
    RecordReader handEdited(bytes, RecordReader::Encoding::Utf8OrCp1252);
    const bool utf8 = QString::fromUtf8(bytes).toUtf8() == bytes;
    RecordReader cp1252(bytes);
    size_t fields = 0;
    while (handEdited.ok()) {
        const QString text = handEdited.text();
        const QString asCp1252 = cp1252.text();
        check(utf8 || bytes.startsWith("\xEF\xBB\xBF") || text == asCp1252);
        check(++fields <= size + 1);
    }

    // Everything read (quotes aside, which the format cannot hold) survives a write.
    RecordWriter out;
    for (QString text : texts)
        out.text(text.remove(QLatin1Char('"')));
    for (qint16 n : numbers)
        out.number(n);
    RecordReader back(out.bytes());
    for (QString text : texts)
        check(back.text() == text.remove(QLatin1Char('"')));
    for (qint16 n : numbers)
        check(back.number() == n);
    check(back.ok());
    check(!back.skip());
    return 0;
}
