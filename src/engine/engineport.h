#pragma once

#include "gamestate.h"

#include <QString>
#include <QStringList>

// Everything the engine needs from windows, sounds and files. The main window implements it;
// tests implement a recording fake. Card places are 0 .. 104.
class EnginePort {
public:
    virtual ~EnginePort() = default;

    // Board
    virtual void layBacks() = 0;          // size window, screen check (may apply row 0), lay backs
    virtual void hideCard(int place) = 0; // a hidden place gets no clicks
    virtual void showFace(CardCode code, int place) = 0; // face up + card sound
    virtual void showBackAt(int place) = 0;
    virtual void showStatus() = 0; // status line from the cards, jokers and bonus cards left
    virtual void revealAll() = 0;

    // Pointer states of the turn
    virtual void pointerReady(int k) = 0;
    virtual void pointerContinue() = 0;
    virtual void pointerJoker() = 0;
    virtual void pointerBonus() = 0;
    virtual void pointerGameOver() = 0;
    virtual void showNormalPointer() = 0;

    // Captions
    virtual void setMessage(const QString& text) = 0;     // Nachricht
    virtual void setNameDisplay(const QString& text) = 0; // NamenAnzeigeFeld

    // Main window flows
    virtual void showButtonBarIfHidden() = 0; // flipBar when the bar is hidden
    virtual void startNewGame() = 0;
    virtual bool showScoreList() = 0; // modal; true when the player chose a new game

    // Elsewhere
    virtual void playSound(const QString& name) = 0;
    // A deal, a judged step or a carried-out step is complete, or a first picture was turned:
    // the window keeps the game as it now stands, or forgets it once no game runs (it is over).
    virtual void stepCompleted() = 0;
    // The names of the players marked to play, in the order of the name list; shows the
    // too-few-players notices.
    virtual QStringList collectActivePlayers() = 0;
};
