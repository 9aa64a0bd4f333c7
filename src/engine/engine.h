#pragma once

#include "engineport.h"
#include "game.h"
#include "gamestate.h"
#include "random.h"

#include <QString>

// Texts of the turn in the five languages; an unknown language code gives a null QString.
enum class TurnText {
    ChooseSecond,
    JokerFirst,
    BonusFirst,
    JokerSecond,
    BonusSecond,
    Pair,
    Unequal,
    ContinueJokerFirst,
    ContinueBonusFirst,
    ContinueJokerSecond,
    ContinueBonusSecond,
    ContinuePair,
    ContinueUnequal,
    GameOver,
};
QString turnText(TurnText which, const QString& language);

// The game engine: the deal, the turn and the players. It keeps the game on the table (Game)
// and reads the card-count row, the group and the points from one GameState; it reaches the
// board, pointers, captions and sounds only through its port.
class Engine {
public:
    Engine(GameState& state, EnginePort& port, RandomSource& random);

    // ---- Deal ----
    // The whole deal. Refuses (returns false, touching nothing) when the current group has
    // fewer pictures than the row needs pairs. The deal waits for begin() before a card counts.
    bool deal();
    // Enough pictures in the current group for pairCount, and counts that fit the board.
    bool canDeal() const;
    // The cards of a deal of the row in force before the shuffle: the pairs' pictures drawn from
    // the group, then the jokers and bonus cards (empty when the group cannot fill the row).
    QVector<CardCode> orderedDeck();
    // Exactly deck.size() exchanges of two distinct places.
    static void shuffleDeck(QVector<CardCode>& deck, RandomSource& random);
    void playCardSound(); // "Karte1" .. "Karte8" at random

    // ---- Turn ----
    // The players gathered and the cards dealt: the first card of the first turn is awaited.
    void begin();
    void cardClicked(int place);      // the card click on Karte_<place>
    CardCode cardAt(int place) const; // the face on the place (0 once gone)
    void continueStep();              // the continuing click
    // The game is given up (a new deal, another group): nothing of it is carried out later.
    void giveUp();
    bool isOnBoard(int place) const { return m_game.board.isOnBoard(place); }
    const Game& game() const { return m_game; }
    // A saved game laid out again on the board: the faces, the taken places hidden, the cards
    // of the step face up, the pointers, and the turn waiting for what it waited for.
    // message: the text the continuing click of a waiting step shows with its outcome.
    void resumeGame(const Game& game, const QString& pendingMessage);

    // ---- Players and scoring ----
    void gatherPlayers();
    void shufflePlayers(); // 25 exchanges of two players drawn at random
    void nextPlayer();
    void addPoints(qint16 points); // to the current player
    void showCurrentPlayer();

    // The message a waiting step shows with the continuing click.
    const QString& pendingMessage() const { return m_pendingMessage; }

    GameState& state() { return m_state; }
    RandomSource& random() { return m_random; }

private:
    void judgeFirstCard();
    void judgeSecondCard();
    void judgePair();
    void carryOutStep();
    void turnBack(int n);
    void checkGameOver();
    void judged(qint16 points, TurnText message, const QString& sound, TurnOutcome outcome);
    void takeOff(int place);                 // gone from the board and hidden
    void showFace(CardCode code, int place); // face up on the board and in the window
    void showBack(int place);                // face down on the board and in the window
    void say(TurnText which);                // Nachricht, unless the language is unknown
    void setPending(TurnText which);         // pendingMessage, unless the language is unknown

    GameState& m_state;
    EnginePort& m_port;
    RandomSource& m_random;
    Game m_game;
    QString m_pendingMessage;
};
