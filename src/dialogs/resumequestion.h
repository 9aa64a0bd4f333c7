#pragma once

#include "files/savedgame.h"
#include "widgets/klappixdialog.h"

class SoundPlayer;

// At start, when a game was left unfinished: go on with it? It shows the players with their
// points and the cards left, and returns Accepted for "yes" (ja1, Enter) and Rejected for "no"
// (nein1, Escape, the window manager's close). The opener acts on the answer.
class ResumeQuestion : public KlappixDialog {
    Q_OBJECT

public:
    ResumeQuestion(const GameState& state, SoundPlayer& sound, const SavedGame& game,
                   QWidget* parent = nullptr);

    // "Anna (15),  Ben (5)": the players in playing order with their points.
    static QString playersText(const SavedGame& game);
    // "Noch 12 Karten auf dem Tisch." in the language (German for an unknown code).
    static QString cardsLeftText(qint16 cards, const QString& language);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
