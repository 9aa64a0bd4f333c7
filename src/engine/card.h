#pragma once

#include <QtGlobal>

// What a card is: a picture number of the current group, or one of the codes below.
using CardCode = qint16;

namespace Card {
constexpr CardCode Joker = 10000;
constexpr CardCode Bonus = 20000;
constexpr CardCode Empty = 30000;
constexpr int Places = 105;    // card places Karte_0 .. Karte_104
constexpr int MaxPlayers = 18; // player and name slots 1 .. 18
// A picture of the group (1 .. its number of pictures), not a joker, bonus card or empty place.
constexpr bool isPicture(CardCode code) {
    return code >= 1 && code != Joker && code != Bonus && code != Empty;
}
} // namespace Card
