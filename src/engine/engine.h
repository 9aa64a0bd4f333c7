#pragma once

#include "board.h"
#include "engineport.h"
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

// The game engine: the deal, the turn and the players, over one GameState. It reaches the
// board, pointers, captions and sounds only through its port. The five turn variables live
// here (one engine per main window).
class Engine {
public:
    Engine(GameState& state, EnginePort& port, RandomSource& random);

    // ---- Deal ----
    // The whole deal. Refuses (returns false, touching nothing) when the current group has
    // fewer pictures than the row needs pairs.
    bool deal();
    // Enough pictures in the current group for pairCount, and counts that fit the board.
    bool canDeal() const;
    void fillBoard();
    void shuffleBoard();
    void layFaces();      // the shuffled deal onto the board, every card face down
    void playCardSound(); // "Karte1" .. "Karte8" at random

    // ---- Turn ----
    void cardClicked(int place); // the card click on Karte_<place>
    CardCode cardAt(int place);  // the face on the place (0 once gone), into clickedCardCode
    void judgeFirstCard();
    void judgeSecondCard();
    void judgePair();
    void continueStep(); // the continuing click
    void carryOutStep();
    void turnBack(int n);
    void resetTurn(); // a new game enters Ready: turnPhase 0, waitingForClick 0
    // Drops a step that waits for the continuing click: a new deal must not carry out a step
    // of the game it replaces.
    void stopWaiting();
    // Whether the card of a place of the deal is still on the board.
    bool isOnBoard(int place) const;
    const Board& board() const { return m_board; }
    // A saved game laid out again on the board of a resumed state (board, players and turn
    // fields filled in): the faces, the taken places hidden, the cards of a waiting step face
    // up, the pointers, and the turn waiting for what it waited for. openFirst: the place of a
    // first picture turned while nothing waited (-1: none), open again for its second card.
    void resumeGame(const QVector<bool>& onBoard, TurnOutcome waiting, const QString& message,
                    int openFirst = -1);

    // ---- Players and scoring ----
    void gatherPlayers();
    void shufflePlayers();
    void nextPlayer();
    void addPoints(qint16 player, qint16 points);
    void showCurrentPlayer();
    void checkGameOver();

    // The turn variables, for reading
    quint8 turnPhase() const { return m_turnPhase; }
    quint8 openSlot() const { return m_openSlot; }
    // The place of the first picture of a step while its second card is awaited, else -1.
    int openFirstPlace() const {
        return m_turnPhase == 1 && m_waitingForClick != -1 ? m_openSlot : -1;
    }
    qint16 waitingForClick() const { return m_waitingForClick; }
    TurnOutcome pendingOutcome() const { return m_pendingOutcome; }
    const QString& pendingMessage() const { return m_pendingMessage; }

    GameState& state() { return m_state; }
    RandomSource& random() { return m_random; }

private:
    void judged(qint16 points, TurnText message, const QString& sound, TurnOutcome outcome);
    void takeOff(int place);                 // gone from the board and hidden
    void showFace(CardCode code, int place); // face up on the board and in the window
    void showBack(int place);                // face down on the board and in the window
    void say(TurnText which);                // Nachricht, unless the language is unknown
    void setPending(TurnText which);         // pendingMessage, unless the language is unknown

    GameState& m_state;
    EnginePort& m_port;
    RandomSource& m_random;
    Board m_board;

    quint8 m_turnPhase = 0; // 0 no card open, 1 first card open, 2 second card being judged
    quint8 m_openSlot = 0;
    qint16 m_waitingForClick = 0; // -1 while a judged step waits for the continuing click
    TurnOutcome m_pendingOutcome = TurnOutcome::None;
    QString m_pendingMessage;
};
