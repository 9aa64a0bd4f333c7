#pragma once

#include "widgets/klappixdialog.h"

class SoundPlayer;

// The card-back chooser: the candidate back beside the one in use, six arrows that act as soon
// as they are pressed, the number and the last number. OK takes the candidate as backNumber and
// writes "KX_Start.ini" at once; the exit changes nothing. Backs come from the back folder of
// the style in force (backsDir).
class BackChooser : public KlappixDialog {
    Q_OBJECT

public:
    BackChooser(GameState& state, SoundPlayer& sound, QWidget* parent = nullptr);

    qint16 shownBack() const { return m_shownBack; }

private:
    void step(int delta);
    void toLastBack();
    void showCandidate();
    void takeBack();
    void openHelp();

    bool eventFilter(QObject* watched, QEvent* event) override;

    GameState& m_state;
    qint16 m_shownBack = 1;
};
