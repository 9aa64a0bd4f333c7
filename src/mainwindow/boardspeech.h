#pragma once

#include "engine/gamestate.h"

#include <QString>
#include <QStringList>

// What a screen reader says for a card place, in the language in force (English for a code
// outside the five, so a card is never nameless).
namespace BoardSpeech {

// "Karte 7 von 24, verdeckt"
QString faceDown(const QString& language, int number, int count);
// "Karte 7, Hundegesicht"
QString faceUp(const QString& language, int number, const QString& face);
// "leer": the card has left the board.
QString empty(const QString& language);
// What a face shows: the joker, the bonus card, the picture's name from names (picture 1
// first), or "Bild 12" where the group names none.
QString face(const QString& language, CardCode code, const QStringList& names);

} // namespace BoardSpeech
