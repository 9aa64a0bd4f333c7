#pragma once

#include "widgets/klappixdialog.h"

class SoundPlayer;

// The yes/no question that protects a running game. ask() returns the answer; the opener acts
// on it. A close by the window manager counts as no, and the keyboard starts on no: Enter out of
// habit keeps the game.
class LeaveQuestion : public KlappixDialog {
    Q_OBJECT

public:
    // Modal; true for yes.
    bool ask();
    void leave() override;

protected:
    // grabHandOnly: the grabbing hand over both answers, also on hover.
    LeaveQuestion(const GameState& state, SoundPlayer& sound, const DialogDescription& description,
                  bool grabHandOnly, QWidget* parent);
};

// May the program end while a game runs?
class QuitQuestion : public LeaveQuestion {
    Q_OBJECT

public:
    QuitQuestion(const GameState& state, SoundPlayer& sound, QWidget* parent = nullptr);
};

// May the running game be dropped for another action?
class GiveUpQuestion : public LeaveQuestion {
    Q_OBJECT

public:
    GiveUpQuestion(const GameState& state, SoundPlayer& sound, QWidget* parent = nullptr);
};
