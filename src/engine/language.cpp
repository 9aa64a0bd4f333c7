/*
 * Maps a language code to a column 0 to 4, which picks one text from a five-language row or a file
 * suffix. Unknown codes give a null or empty string, which the two fallback variants replace with
 * the English or German text.
 */
#include "language.h"

int languageColumn(const QString& language) {
    static const char* const codes[] = {"D", "E", "S", "F", "NL"};
    for (int i = 0; i < 5; ++i) {
        if (language == QLatin1String(codes[i]))
            return i;
    }
    return -1;
}

QString pickText(const LangText& row, const QString& language) {
    const char* const columns[] = {row.de, row.en, row.es, row.fr, row.nl};
    const int column = languageColumn(language);
    // The null string tells callers that the code is unknown.
    if (column < 0)
        return QString();
    return QString::fromUtf8(columns[column]);
}

QString pickTextOrEnglish(const LangText& row, const QString& language) {
    const QString picked = pickText(row, language);
    // isNull rather than isEmpty, so an empty text in a known language is kept as it is.
    return picked.isNull() ? QString::fromUtf8(row.en) : picked;
}

QString pickTextOrGerman(const LangText& row, const QString& language) {
    const QString picked = pickText(row, language);
    return picked.isNull() ? QString::fromUtf8(row.de) : picked;
}

QString languageSuffix(const QString& language) {
    static const char* const suffixes[] = {"de", "en", "es", "fr", "nl"};
    const int column = languageColumn(language);
    return column < 0 ? QString() : QString::fromLatin1(suffixes[column]);
}
