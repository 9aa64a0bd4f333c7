#pragma once

#include <QByteArray>
#include <QString>

// Sequential text records as the game reads them: one field per line, texts in double quotes,
// numbers bare, Windows-1252, CR LF.
class Records {
public:
    Records& text(const QString& value);
    Records& number(int value);
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Windows-1252 bytes of a text; the generator only writes texts the code page can hold and
// stops when one cannot be encoded.
QByteArray toCp1252(const QString& text, bool* ok = nullptr);

// First line of "KX_Max.ini"; the same text as the game's settings files.
QString dataFileHeader();
