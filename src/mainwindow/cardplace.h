#pragma once

#include "engine/gamestate.h"
#include "widgets/accessibility.h"
#include "widgets/picturebox.h"

#include <functional>

// One card place of the board: a stretched picture; what lies there is the engine's board's.
// Every click reports the place index. From the keyboard, the arrows,
// Home and End ask the board to move on (moveRequested), Space and Enter act as a click
// (placeActivated); a thick frame in the accent colour shows the place the keyboard is on, once
// a key brought it there. A screen reader hears its number and what it shows.
class CardPlace : public PictureBox, public SpokenControl {
    Q_OBJECT

public:
    CardPlace(int index, QWidget* parent);

    int index() const { return m_index; }

    // What the place shows, for screen readers: the back (NoFace) or a card's code.
    static constexpr CardCode NoFace = -1;
    void setShownCode(CardCode code);
    CardCode shownCode() const { return m_shownCode; }
    // Words the place for screen readers (the board knows numbers and picture names).
    void setSpeaker(std::function<QString(const CardPlace&)> speaker) {
        m_speaker = std::move(speaker);
    }
    QString spokenName() const override;

    // The keyboard frame: shown while the place has the focus that a key brought.
    bool keyFrame() const { return m_keyFrame; }
    void setKeyFrame(bool shown);

    // The zoom the place is drawn at (percent): its frames' lines.
    void setZoom(int percent);

signals:
    void placeClicked(int index);
    void placeActivated(int index);         // Space or Enter
    void moveRequested(int index, int key); // an arrow, Home or End

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_index;
    CardCode m_shownCode = NoFace;
    bool m_keyFrame = false;
    int m_zoomPercent = Zoom::Normal;
    std::function<QString(const CardPlace&)> m_speaker;
};
