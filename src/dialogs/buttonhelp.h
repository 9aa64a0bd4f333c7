#pragma once

#include "widgets/klappixdialog.h"

class SoundPlayer;

// The help page for the main window's buttons: a still picture of every button (the same files
// the bar shows; none reacts) beside a short explanation in three columns, a sample name plate
// and the rights notice. Only the exit picture is live; the window plays no sound.
class ButtonHelp : public KlappixDialog {
    Q_OBJECT

public:
    ButtonHelp(const GameState& state, SoundPlayer& sound, QWidget* parent = nullptr);
};
