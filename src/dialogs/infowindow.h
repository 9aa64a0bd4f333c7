#pragma once

#include "widgets/klappixdialog.h"

class SoundPlayer;

// The information windows by their subject; the value is the window's number ("Info07").
enum class InfoTopic {
    PictureGroups = 1,
    PlayerNames = 2,
    About = 3,
    ScoreList = 4,
    CardBacks = 5,
    NoPlayerMarked = 7,
    OnePlayerMarked = 8,
    CardCount = 9,
    OwnPictures = 11,
    OwnPhotos = 13, // making a group of one's own photos (OwnPhotosDialog)
};

// The small information windows: a header, paragraphs in the language, sometimes samples of
// the controls they explain, a sound and the exit picture. They only read the language.
class InfoWindow : public KlappixDialog {
    Q_OBJECT

public:
    InfoWindow(const GameState& state, SoundPlayer& sound, InfoTopic topic,
               QWidget* parent = nullptr);

    InfoTopic topic() const { return m_topic; }

    // The window's description; a topic without its own gives header and exit picture only.
    static const DialogDescription& describe(InfoTopic topic);

private:
    InfoTopic m_topic;
};
