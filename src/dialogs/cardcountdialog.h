#pragma once

#include "widgets/klappixdialog.h"

#include <QCursor>
#include <QPixmap>

class SoundPlayer;

// The card-count window: one button and one lamp per row of the card-count table. A click lights
// the lamp, shows the row's numbers and reveals OK; OK applies the row (countChoice and the four
// counts), the exit picture leaves everything as it was and sets countSelection to 999.
class CardCountDialog : public KlappixDialog {
    Q_OBJECT

public:
    CardCountDialog(GameState& state, SoundPlayer& sound, QWidget* parent = nullptr);

    // The card-count row that button b selects, or -1.
    static int rowOfButton(int button);
    // The caption of button b ("cards:jokers:bonus", some with a leading blank).
    static QString caption(int button);
    // What a screen reader says for button b: "15 Karten, 1 Joker, 2 Bonuskarten"; null for an
    // unknown language.
    static QString spokenChoice(int button, const QString& language);
    // The picture cards and pairs line of a row for a language; null for an unknown code.
    static QString picturesLine(int cards, int jokers, int bonus, const QString& language);

    // The window's exit: nothing is taken.
    void leave() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void select(int button);
    void takeChoice();
    void openHelp();

    GameState& m_state;
    QPixmap m_lampOff;
    QPixmap m_lampOn;
    QCursor m_openHand;
    QCursor m_grabHand;
    QList<QWidget*> m_buttons;
    QList<PictureBox*> m_lamps;
    bool m_pickedByKey = false; // the count coming next was picked by Enter or Space
};
