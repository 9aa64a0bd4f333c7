#pragma once

#include "ui/common/dialogbase.h"

class SoundPlayer;

// The two yes/no questions that protect a running game. Both only write the answer to
// leaveConfirmed (-1 yes, 0 no) and close; the opener acts on it. A close by the window
// manager counts as no.
class C3_Verlassen_Programm : public KlappixDialog {
    Q_OBJECT

public:
    C3_Verlassen_Programm(GameState& state, SoundPlayer& sound, QWidget* parent = nullptr);

private:
    SoundPlayer& m_sound;
};

class C4_Verlassen_Spiel : public KlappixDialog {
    Q_OBJECT

public:
    C4_Verlassen_Spiel(GameState& state, SoundPlayer& sound, QWidget* parent = nullptr);

private:
    SoundPlayer& m_sound;
};
