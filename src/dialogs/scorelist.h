#pragma once

#include "engine/game.h"
#include "widgets/klappixdialog.h"

class SoundPlayer;
class PictureBox;

// The score list: every player of the game with the points so far, under a legend of the point
// values. Opened at the end of a game and on demand. askNewGame() tells whether the player left
// by SpielBeginn, so the opener starts the next game afterwards.
class ScoreList : public KlappixDialog {
    Q_OBJECT

public:
    ScoreList(const GameState& state, const Game& game, SoundPlayer& sound,
              QWidget* parent = nullptr);

    // The legend of the point values in a language; empty for an unknown code.
    static QString legend(const Scoring& scoring, const QString& language);

    // Modal; true when the player chose a new game.
    bool askNewGame();

    // Closing, also by the window manager: the same as the exit picture.
    void leave() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showScores();
    void showFace(int index);
    void fitLegend();
    void openHelp();

    const GameState& m_state;
    const Game& m_game;
    PictureBox* m_face = nullptr;
    QWidget* m_help = nullptr;
    bool m_newGameChosen = false;
};
