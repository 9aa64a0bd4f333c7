#pragma once

#include "engine.h"
#include "game.h"
#include "gamestate.h"

#include <QString>

// What a screen reader is told of the turn and the scores, in the language of the state
// (English for a code outside the five, so nothing is left unsaid). The message line speaks to
// someone who sees the cards; these sentences name what was turned and who scored.
namespace SpokenTurn {

// A text said before another, trimmed and ended with a full stop where it has no end of its
// own ("Game Over"): the next sentence is not read as its continuation.
QString sentence(const QString& text);
// "25 Punkte", "1 Punkt", "minus 10 Punkte"
QString points(const QString& language, int points);
// The first card of a turn: "Otter. Zweite Karte wählen."
QString firstCard(const QString& language, const QString& face);
// A judged step: what the card showed (empty for a joker or bonus card, which the message
// names), the message line, and the points the current player got with the new score.
QString judged(const GameState& state, const Game& game, const QString& face,
               const QString& message, TurnOutcome outcome);
// Whose turn it is: "Anna ist dran und hat 25 Punkte."
QString turn(const QString& language, const Game& game);
// One player's score: "Anna: 25 Punkte" (a row of the score list).
QString score(const QString& language, const QString& player, int score);
// The end of a game: the winner or winners with their score ("Anna gewinnt und hat 25
// Punkte."), or the score of a player alone.
QString winners(const QString& language, const Game& game);
// The same, then everyone else's score.
QString result(const QString& language, const Game& game);

} // namespace SpokenTurn
