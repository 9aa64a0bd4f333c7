#pragma once

#include "ui/common/dialogbase.h"

class SoundPlayer;

// The score list: every player of the current game with the points so far, under a legend of
// the point values. Opened at the end of a game and on demand; SpielBeginn sets
// newGameRequested to 1 before closing, so the opener starts the next game afterwards.
class B4_Punkeliste : public KlappixDialog {
    Q_OBJECT

public:
    B4_Punkeliste(GameState& state, SoundPlayer& sound, QWidget* parent = nullptr);

private:
    SoundPlayer& m_sound;
};
