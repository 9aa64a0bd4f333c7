/*
 * Converts QString text to Windows-1252 bytes and collects the game's record lines. Records
 * appends each field as its own CRLF-terminated line, with texts in double quotes and numbers in
 * decimal, and returns itself so calls chain: text("A").number(3) appends "\"A\"\r\n3\r\n".
 * bytes() returns every line appended so far.
 */
#include "records.h"

namespace {
// Characters of 0x80 .. 0x9F in Windows-1252 (0 where the code page has none).
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

QByteArray toCp1252(const QString& text, bool* ok) {
    QByteArray out;
    out.reserve(text.size());
    bool good = true;
    // Iterates UTF-16 units, so a character above U+FFFF arrives as two surrogates and each one
    // becomes '?'.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        int found = -1;
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == u && u != 0)
                found = i;
        // A unit that matches no table entry becomes '?' and clears good, but encoding carries on
        // to the end.
        if (found < 0) {
            good = false;
            out.append('?');
        } else {
            out.append(char(0x80 + found));
        }
    }
    if (ok)
        *ok = good;
    return out;
}

Records& Records::text(const QString& value) {
    m_bytes += '"' + toCp1252(value) + "\"\r\n";
    return *this;
}

Records& Records::number(int value) {
    m_bytes += QByteArray::number(value) + "\r\n";
    return *this;
}

// Must stay equal to the game's fileHeader().
QString dataFileHeader() {
    return QStringLiteral("Super Klappix Datei");
}
