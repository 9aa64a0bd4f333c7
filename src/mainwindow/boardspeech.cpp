/*
 * Builds the spoken texts for a board place from five-language tables, picking the entry for the
 * language through pickTextOrEnglish and filling in its placeholders.
 */
#include "boardspeech.h"

#include "engine/language.h"

namespace {

// clang-format off
const LangText faceDownText = {"Karte %1 von %2, verdeckt", "card %1 of %2, face down",
                               "naipe %1 de %2, boca abajo", "carte %1 sur %2, face cachée",
                               "kaart %1 van %2, gesloten"};
const LangText faceUpText = {"Karte %1, %2", "card %1, %2", "naipe %1, %2", "carte %1, %2",
                             "kaart %1, %2"};
const LangText emptyText = {"leer", "empty", "vacío", "vide", "leeg"};
const LangText jokerText = {"Joker", "joker", "Joker", "joker", "joker"};
const LangText bonusText = {"Bonuskarte", "bonus card", "naipe de bonificación", "carte bonus",
                            "bonuskaart"};
const LangText pictureText = {"Bild %1", "picture %1", "imagen %1", "image %1",
                              "plaatje %1"};
// clang-format on

} // namespace

namespace BoardSpeech {

// The first arg fills %1 with the number and the second fills %2 with the count. In English, 7 and
// 24 give "card 7 of 24, face down".
QString faceDown(const QString& language, int number, int count) {
    return pickTextOrEnglish(faceDownText, language).arg(number).arg(count);
}

QString faceUp(const QString& language, int number, const QString& face) {
    return pickTextOrEnglish(faceUpText, language).arg(number).arg(face);
}

QString empty(const QString& language) {
    return pickTextOrEnglish(emptyText, language);
}

QString face(const QString& language, CardCode code, const QStringList& names) {
    if (code == Card::Joker)
        return pickTextOrEnglish(jokerText, language);
    if (code == Card::Bonus)
        return pickTextOrEnglish(bonusText, language);
    // Picture codes start at 1 and names at index 0. A code beyond the list gets an empty name
    // from value(), so code 12 with ten names is spoken as "picture 12" in English.
    const QString name = names.value(code - 1);
    return name.isEmpty() ? pickTextOrEnglish(pictureText, language).arg(code) : name;
}

} // namespace BoardSpeech
