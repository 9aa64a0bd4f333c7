#pragma once

#include "widgets/klappixdialog.h"

class SoundPlayer;

// The web links: ten rows, each opening one page of the game's site (which ships with the game,
// so every row lands on a real page, also offline), and the about window behind `Info`. The
// window stays open while pages are opened one after the other. It only reads the language.
class WebLinksDialog : public KlappixDialog {
    Q_OBJECT

public:
    WebLinksDialog(const GameState& state, SoundPlayer& sound, QWidget* parent = nullptr);

    static constexpr int LinkCount = 10;

    // The page of row `index` (Webadressen_<index>); empty outside 0 .. 9.
    static QString linkTarget(const GameState& state, int index);

    // Opens the page of row `index` in the browser; an index outside 0 .. 9 does nothing.
    void openLink(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openAbout();

    const GameState& m_state;
    bool m_secondPress = false; // the second press of a double-click
};
