#pragma once

#include "ui/common/dialogbase.h"

class SoundPlayer;

// The small information windows Info01 .. Info12, each built from its row of one description
// table (size, controls, language texts, exit tooltip, sound). The objectName is "Info" and two
// digits ("Info07"). They only read language and change no data.
class InfoWindow : public KlappixDialog {
    Q_OBJECT

public:
    InfoWindow(GameState& state, SoundPlayer& sound, int number, QWidget* parent = nullptr);

    int number() const { return m_number; }

    void leave() override;

private:
    SoundPlayer& m_sound;
    int m_number;
};
