#pragma once

#include "widgets/klappixdialog.h"

class SoundPlayer;

// The yes/no question that protects a running game. It only writes the answer to
// leaveConfirmed (-1 yes, 0 no) and closes; the opener acts on it. A close by the window
// manager counts as no, and the keyboard starts on no: Enter out of habit keeps the game.
class VerlassenFrage : public KlappixDialog {
    Q_OBJECT

public:
    void leave() override;

protected:
    // grabHandOnly: the grabbing hand over both answers, also on hover.
    VerlassenFrage(GameState& state, SoundPlayer& sound, const DialogDescription& description,
                   bool grabHandOnly, QWidget* parent);

private:
    void answer(qint16 leave);

    GameState& m_state;
};

// May the program end while a game runs?
class C3_Verlassen_Programm : public VerlassenFrage {
    Q_OBJECT

public:
    C3_Verlassen_Programm(GameState& state, SoundPlayer& sound, QWidget* parent = nullptr);
};

// May the running game be dropped for another action?
class C4_Verlassen_Spiel : public VerlassenFrage {
    Q_OBJECT

public:
    C4_Verlassen_Spiel(GameState& state, SoundPlayer& sound, QWidget* parent = nullptr);
};
