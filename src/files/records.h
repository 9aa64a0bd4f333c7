#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The one record format of every data and settings file: sequential text fields, separated by
// commas or line ends, texts in double quotes, numbers bare, Windows-1252, CR LF. Files families
// edit by hand (Private.dat, picture sets) may also come as UTF-8.

namespace Cp1252 {
// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character; they decode to the C1 control of the
// same value, so every byte round-trips.
QString decode(const QByteArray& bytes);
// Characters the code page cannot hold become '?'.
QByteArray encode(const QString& text);
bool canEncode(QChar c);
} // namespace Cp1252

// Reads a whole file (or a byte buffer) at once and hands out its fields one by one.
//
// - Fields end at a comma or a line end (CR LF, CR alone or LF alone).
// - A field whose first non-blank character is '"' runs to the next '"'; the quotes are removed
//   and anything after the closing quote up to the next separator is dropped. A quote that is
//   never closed runs to the end of the file.
// - Blanks (spaces and tabs) around an unquoted field are dropped.
// - number(): a field that holds no number reads as 0; a number outside -32768 .. 32767 is an
//   error. Decimal fractions are rounded half to even.
// - Reading when no field is left is an error.
//
// Errors are sticky: after the first one every read fails, returns an empty text or 0 and leaves
// the output argument untouched. A file that cannot be opened (missing, a directory, unreadable)
// is an error from the start.
class RecordReader {
public:
    // Cp1252: the files the game writes and ships. Utf8OrCp1252: files families edit by hand in
    // whatever editor they have; bytes that are valid UTF-8 (a leading byte-order mark dropped)
    // are read as UTF-8, anything else as Windows-1252.
    enum class Encoding { Cp1252, Utf8OrCp1252 };

    RecordReader() = default; // failed from the start
    explicit RecordReader(const QByteArray& bytes, Encoding encoding = Encoding::Cp1252);

    // Looks the file up in the data folders (files/datafolders.h), its name case-insensitively,
    // and reads it whole.
    static RecordReader fromFile(const QString& path, Encoding encoding = Encoding::Cp1252);

    bool readText(QString& out);
    // NonNumber::Zero: a field without a number reads as 0. NonNumber::Error: it is an error
    // (the catalogue's counts, where a 0 would hide a damaged file).
    enum class NonNumber { Zero, Error };
    bool readNumber(qint16& out, NonNumber nonNumber = NonNumber::Zero);
    bool skip(); // reads one field of any kind and drops it

    QString text();  // "" on error
    qint16 number(); // 0 on error

    bool failed() const { return m_failed; }
    bool ok() const { return !m_failed; }
    bool atEnd() const { return m_pos >= m_data.size(); }

private:
    bool nextField(QString& raw, bool& quoted);

    QString m_data;
    qsizetype m_pos = 0;
    bool m_failed = true;
};

// Collects fields and replaces the target file atomically (QSaveFile): a failed or interrupted
// write leaves the previous file whole. Texts are written in double quotes exactly as given
// (callers refuse what the format cannot hold), numbers bare, each field on its own CR LF line.
// Windows-1252 unless told otherwise: only the files families edit by hand ("Private.dat") may be
// UTF-8, with a byte-order mark, when a name needs a character Windows-1252 lacks.
class RecordWriter {
public:
    enum class Encoding { Windows1252, Utf8WithBom };
    explicit RecordWriter(Encoding encoding = Encoding::Windows1252);

    void text(const QString& value);
    void number(int value);

    const QByteArray& bytes() const { return m_bytes; }

    // Resolves the name case-insensitively; returns whether the file was replaced. The game
    // ignores the result: a file that cannot be written is skipped silently. A path inside an
    // installed or read-only tree is written to the user folder instead (files/datafolders.h,
    // userCopyOf), its folders made as needed.
    bool commit(const QString& path) const;

private:
    Encoding m_encoding;
    QByteArray m_bytes;
};
