#pragma once

#include "board.h"
#include "gamestate.h"

#include <QString>
#include <QVector>

// What the continuing click carries out: the judged step that waits for it.
enum class TurnOutcome : quint8 {
    None = 0, // nothing waits
    JokerFirst,
    BonusFirst,
    JokerSecond,
    BonusSecond,
    Pair,
    Unequal,
};

struct Player {
    QString name;
    qint16 score = 0;
    bool operator==(const Player&) const = default;
};

// Where a turn stands.
enum class TurnPhase : quint8 {
    NoGame,     // nothing dealt yet, or the game was given up
    FirstCard,  // the current player turns a first card
    SecondCard, // a first picture lies open; its second card is awaited
    Waiting,    // a judged step waits for the continuing click
    Over,       // every card is gone
};

// The game on the table: the cards, the players in playing order with their points, whose turn
// it is and how far it has come. The engine changes it; windows draw it, the saved game keeps
// it, and tests compare it.
struct Game {
    Board board;
    QVector<Player> players; // with no player marked, the points still go to one nameless player
    int current = 0;         // index into players
    TurnPhase phase = TurnPhase::NoGame;
    int firstPlace = -1;  // the first card of the step while it lies open, else -1
    int secondPlace = -1; // the second card while its step waits, else -1
    TurnOutcome waiting = TurnOutcome::None; // with phase Waiting: what the click carries out
    qint16 jokerPicture = 1;                 // which joker picture the jokers of this deal show

    bool running() const { return phase != TurnPhase::NoGame && phase != TurnPhase::Over; }
    const Player* currentPlayer() const {
        return current >= 0 && current < players.size() ? &players[current] : nullptr;
    }
    // The players marked for the game: 0 when the one player is the nameless stand-in.
    int namedPlayers() const;
    QString currentName() const;
    qint16 currentScore() const;
    // The face of the first or second card of the step (0 without one).
    CardCode firstFace() const { return board.faceDealt(firstPlace); }
    CardCode secondFace() const { return board.faceDealt(secondPlace); }

    // Whether the cards face up, the places and the phase fit together: nothing but the cards
    // of the step lies face up, and a waiting step's cards are what it says.
    bool turnFits() const;

    bool operator==(const Game&) const = default;
};
