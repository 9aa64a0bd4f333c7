/*
 * Derives facts about the game on the table: how many players are named, the current player's name
 * and score with empty or zero defaults when the index lies outside the player list, and whether
 * the board agrees with the turn. turnFits counts the face-up cards, then checks them against the
 * phase; a Waiting phase is checked instead against the outcome that waits.
 */
#include "game.h"

int Game::namedPlayers() const {
    // A single player with an empty name counts as no named player.
    return players.size() == 1 && players[0].name.isEmpty() ? 0 : int(players.size());
}

QString Game::currentName() const {
    const Player* player = currentPlayer();
    return player ? player->name : QString();
}

qint16 Game::currentScore() const {
    const Player* player = currentPlayer();
    return player ? player->score : qint16(0);
}

bool Game::turnFits() const {
    auto up = [this](int place) { return board.side(place) == Board::Side::Up; };
    int faceUp = 0;
    for (int p = 0; p < board.size(); ++p)
        faceUp += up(p) ? 1 : 0;
    const CardCode first = firstFace();
    const CardCode second = secondFace();
    const bool firstUp = firstPlace >= 0 && up(firstPlace);
    // Two distinct places face up, the first a picture, and nothing else face up on the board.
    const bool twoUp = firstUp && secondPlace >= 0 && secondPlace != firstPlace &&
                       up(secondPlace) && Card::isPicture(first) && faceUp == 2;
    using O = TurnOutcome;
    switch (phase) {
    case TurnPhase::NoGame:
    case TurnPhase::Over:
        return waiting == O::None;
    case TurnPhase::FirstCard:
        return faceUp == 0 && firstPlace == -1 && secondPlace == -1 && waiting == O::None;
    case TurnPhase::SecondCard:
        return firstUp && Card::isPicture(first) && faceUp == 1 && secondPlace == -1 &&
               waiting == O::None;
    // Waiting goes on to the outcome switch below; a Waiting phase with nothing waiting does not
    // fit.
    case TurnPhase::Waiting:
        break;
    }
    switch (waiting) {
    case O::None:
        return false;
    case O::JokerFirst:
    case O::BonusFirst:
        return firstUp && faceUp == 1 && secondPlace == -1 &&
               first == (waiting == O::JokerFirst ? Card::Joker : Card::Bonus);
    case O::JokerSecond:
    case O::BonusSecond:
        return twoUp && second == (waiting == O::JokerSecond ? Card::Joker : Card::Bonus);
    case O::Pair:
    case O::Unequal:
        // Faces 5 and 5 fit only Pair; faces 5 and 7 fit only Unequal.
        return twoUp && Card::isPicture(second) && (first == second) == (waiting == O::Pair);
    }
    return false;
}
