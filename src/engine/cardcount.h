#pragma once

#include <QtGlobal>

#include <array>

namespace Defaults {
constexpr qint16 CountChoice = 34;
} // namespace Defaults

// The card-count row in force: what a deal lays out and how large the main window is drawn for it.
struct CardCountRow {
    qint16 countChoice = Defaults::CountChoice; // the row chosen, 0 .. 69
    qint16 cardCount = 0;
    qint16 pairCount = 0;
    qint16 jokerCount = 0;
    qint16 bonusCount = 0;
    qint16 deckSize = 0;
    qint16 mainWidth = 0; // layout units
    qint16 mainHeight = 0;
    qint16 countSelection = 0; // the card-count window's pending choice
};

struct CountChoice {
    qint16 cards;
    qint16 pairs;
    qint16 jokers;
    qint16 bonus;
    qint16 button; // index of its button in the card-count window
};

constexpr int CountChoiceRows = 70;
const std::array<CountChoice, CountChoiceRows>& countChoiceTable();

// Applies a row of the card-count table; an index outside 0 .. 69 keeps the four counts and
// recomputes deckSize and the window size. Never writes countChoice.
void applyCountRow(CardCountRow& counts, qint16 row);
