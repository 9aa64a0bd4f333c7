#pragma once

#include "gamestate.h"

#include <QString>

// Everything the engine needs from windows, sounds and files. The main window implements it;
// tests implement a recording fake. Card places are 0 .. 104.
class EnginePort {
public:
    virtual ~EnginePort() = default;

    // Board
    virtual void Rücken_auslegen() = 0;   // size window, screen check (may apply row 0), lay backs
    virtual void hideCard(int place) = 0; // a hidden place gets no clicks
    virtual void DoZeigeEinzelKarte(CardCode code, int place) = 0; // face up + card sound
    virtual void LegeRücken(int place) = 0;
    virtual void ZeigeAnsichtsFeld() = 0; // status line from cardsLeft, jokersLeft, bonusLeft
    virtual void Zeige_alle_am_Ende() = 0;

    // Pointer states of the turn
    virtual void Maus_Spielbereit(int k) = 0;
    virtual void Maus_WeiterKlick() = 0;
    virtual void Maus_Joker() = 0;
    virtual void Maus_bonus() = 0;
    virtual void Maus_Endeclick() = 0;
    virtual void showNormalPointer() = 0;

    // Captions
    virtual void setMessage(const QString& text) = 0;     // Nachricht
    virtual void setNameDisplay(const QString& text) = 0; // NamenAnzeigeFeld

    // Main window flows
    virtual void showButtonBarIfHidden() = 0; // UmSchalten when the bar is hidden
    virtual void startNewGame() = 0;
    virtual void showScoreList() = 0; // modal; sets newGameRequested

    // Elsewhere
    virtual void playSound(const QString& name) = 0;
    // A deal, a judged step or a carried-out step is complete (turnPhase 0): the window keeps
    // the game as it now stands, or forgets it once gameRunning is 0 (the game is over).
    virtual void stepCompleted() = 0;
    // Fills playerNames and playerCount, clears the scores, shows the too-few-players notices.
    virtual void collectActivePlayers() = 0;
};
