#pragma once

#include "gamestate.h"

#include <array>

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
void applyCountRow(GameState& state, qint16 row);
