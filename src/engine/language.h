#pragma once

#include <QString>

// One row of a window's language table: the same item in German, English, Spanish, French
// and Dutch. Texts are UTF-8 and used exactly as they stand.
struct LangText {
    const char* de;
    const char* en;
    const char* es;
    const char* fr;
    const char* nl;
};

// Column of a language code: "D" 0, "E" 1, "S" 2, "F" 3, "NL" 4; -1 for anything else.
int languageColumn(const QString& language);

// The text of the language, or a null QString for an unknown code (the designed text stays).
QString pickText(const LangText& row, const QString& language);
// The same, English for an unknown code: what a screen reader is told is never empty.
QString pickTextOrEnglish(const LangText& row, const QString& language);
// The same, German for an unknown code: the designed text, as the window shows it.
QString pickTextOrGerman(const LangText& row, const QString& language);

// Suffix of per-language files and pictures: "de", "en", "es", "fr", "nl", or empty.
QString languageSuffix(const QString& language);
