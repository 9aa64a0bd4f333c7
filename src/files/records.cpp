#include "files/records.h"

#include "files/datafolders.h"
#include "files/pathresolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <array>
#include <cmath>

namespace {

// 0x80 .. 0x9F; 0 marks the five bytes without a character.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The settings files are a few hundred bytes; anything this large is not one of ours.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

int encodeChar(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c || (kHigh[i] == 0 && c == 0x80 + i))
            return 0x80 + i;
    }
    return -1;
}

// An editor on a family's computer saves UTF-8 as often as Windows-1252. Bytes that decode as
// UTF-8 without a fault are taken as such (ASCII reads the same either way); any fault, a cut
// sequence at the end included, means Windows-1252.
QString decodeHandEdited(const QByteArray& bytes) {
    static const QByteArray bom("\xEF\xBB\xBF");
    const QByteArrayView text =
        bytes.startsWith(bom) ? QByteArrayView(bytes).sliced(bom.size()) : QByteArrayView(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(text);
    if (!utf8.hasError())
        return decoded;
    return Cp1252::decode(text.toByteArray());
}

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
bool isLineEnd(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

namespace Cp1252 {

QString decode(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F && kHigh[u - 0x80] != 0)
            *dst++ = QChar(kHigh[u - 0x80]);
        else
            *dst++ = QChar(u);
    }
    return out;
}

QByteArray encode(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // one character, one replacement
        const int b = encodeChar(c.unicode());
        out.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

bool canEncode(QChar c) {
    return encodeChar(c.unicode()) >= 0;
}

} // namespace Cp1252

RecordReader::RecordReader(const QByteArray& bytes, Encoding encoding)
    : m_data(encoding == Encoding::Utf8OrCp1252 ? decodeHandEdited(bytes) : Cp1252::decode(bytes)),
      m_failed(false) {}

RecordReader RecordReader::fromFile(const QString& path, Encoding encoding) {
    const QString resolved = findInDataFolders(path);
    const QFileInfo info(resolved);
    if (!info.isFile() || info.size() > kMaxFileSize)
        return {};
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // In pieces: QFile::read(n) reserves n bytes up front, 32 MB for every settings file.
    QByteArray bytes;
    for (QByteArray piece; !(piece = file.read(64 * 1024)).isEmpty();) {
        bytes += piece;
        if (bytes.size() > kMaxFileSize)
            return {};
    }
    return RecordReader(bytes, encoding);
}

bool RecordReader::nextField(QString& raw, bool& quoted) {
    if (m_failed || m_pos >= m_data.size()) {
        m_failed = true;
        return false;
    }
    const qsizetype size = m_data.size();
    while (m_pos < size && isBlank(m_data.at(m_pos)))
        ++m_pos;

    quoted = m_pos < size && m_data.at(m_pos) == QLatin1Char('"');
    if (quoted) {
        const qsizetype start = m_pos + 1;
        const qsizetype close = m_data.indexOf(QLatin1Char('"'), start);
        if (close < 0) {
            raw = m_data.mid(start);
            m_pos = size;
            return true;
        }
        raw = m_data.mid(start, close - start);
        m_pos = close + 1;
        // Whatever stands between the closing quote and the separator is dropped.
        while (m_pos < size && m_data.at(m_pos) != QLatin1Char(',') && !isLineEnd(m_data.at(m_pos)))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < size && m_data.at(m_pos) != QLatin1Char(',') && !isLineEnd(m_data.at(m_pos)))
            ++m_pos;
        qsizetype end = m_pos;
        while (end > start && isBlank(m_data.at(end - 1)))
            --end;
        raw = m_data.mid(start, end - start);
    }

    if (m_pos < size) {
        if (m_data.at(m_pos) == QLatin1Char(',')) {
            ++m_pos;
        } else if (m_data.at(m_pos) == QLatin1Char('\r')) {
            ++m_pos;
            if (m_pos < size && m_data.at(m_pos) == QLatin1Char('\n'))
                ++m_pos;
        } else {
            ++m_pos; // '\n'
        }
    }
    return true;
}

bool RecordReader::readText(QString& out) {
    QString raw;
    bool quoted = false;
    if (!nextField(raw, quoted))
        return false;
    out = raw;
    return true;
}

bool RecordReader::readNumber(qint16& out, NonNumber nonNumber) {
    QString raw;
    bool quoted = false;
    if (!nextField(raw, quoted))
        return false;
    const QString field = raw.trimmed();

    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));

    double value = 0;
    if (integer.match(field).hasMatch()) {
        // Strip zeros first so that a long run of them is still a small number.
        QString digits = field;
        const bool negative = digits.startsWith(QLatin1Char('-'));
        if (negative || digits.startsWith(QLatin1Char('+')))
            digits.remove(0, 1);
        while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
            digits.remove(0, 1);
        if (digits.size() > 6) {
            m_failed = true;
            return false;
        }
        value = digits.toInt() * (negative ? -1 : 1);
    } else if (decimal.match(field).hasMatch()) {
        bool ok = false;
        value = field.toDouble(&ok);
        if (!ok || !std::isfinite(value)) {
            m_failed = true;
            return false;
        }
        value = std::nearbyint(value); // half to even in the default rounding mode
    } else if (nonNumber == NonNumber::Error) {
        m_failed = true;
        return false;
    } else {
        value = 0; // not a number
    }
    if (value < -32768 || value > 32767) {
        m_failed = true;
        return false;
    }
    out = static_cast<qint16>(value);
    return true;
}

bool RecordReader::skip() {
    QString raw;
    bool quoted = false;
    return nextField(raw, quoted);
}

QString RecordReader::text() {
    QString out;
    readText(out);
    return out;
}

qint16 RecordReader::number() {
    qint16 out = 0;
    readNumber(out);
    return out;
}

RecordWriter::RecordWriter(Encoding encoding) : m_encoding(encoding) {
    if (m_encoding == Encoding::Utf8WithBom)
        m_bytes.append("\xEF\xBB\xBF");
}

void RecordWriter::text(const QString& value) {
    m_bytes.append('"');
    m_bytes.append(m_encoding == Encoding::Utf8WithBom ? value.toUtf8() : Cp1252::encode(value));
    m_bytes.append("\"\r\n");
}

void RecordWriter::number(int value) {
    m_bytes.append(QByteArray::number(value));
    m_bytes.append("\r\n");
}

bool RecordWriter::commit(const QString& treePath) const {
    // A read-only tree: the file goes to the user folder, at the same place.
    const QString path = userCopyOf(treePath);
    if (path != treePath) {
        const QString folder = QFileInfo(path).path();
        if (!QFileInfo(resolvePath(folder)).isDir() && !QDir().mkpath(folder))
            return false;
    }
    QString target = resolvePath(path);
    if (!QFileInfo::exists(target)) {
        // A new file: its folder may still be spelt differently on disk.
        const QFileInfo info(path);
        const QString folder = resolvePath(info.path() + QLatin1Char('/'));
        target = folder + info.fileName();
    }
    if (QFileInfo(target).isDir())
        return false;
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The bytes sit in Qt's buffer until here: commit() would also flush them, but Qt 6.4 then
    // ignores a failed write (a full disk) and puts an empty file in place of the old one.
    if (file.write(m_bytes) != m_bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
