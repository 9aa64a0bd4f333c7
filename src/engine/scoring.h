#pragma once

#include <QtGlobal>

namespace Defaults {
constexpr qint16 PointsPair = 5;
constexpr qint16 PointsUnequal = 0;
constexpr qint16 PointsJoker = -10;
constexpr qint16 PointsBonus = 10;
} // namespace Defaults

// The points a judged step gives the current player.
struct Scoring {
    qint16 pair = Defaults::PointsPair;
    qint16 unequal = Defaults::PointsUnequal;
    qint16 joker = Defaults::PointsJoker;
    qint16 bonus = Defaults::PointsBonus;
};
