#pragma once

#include "widgets/klappixdialog.h"

class SoundPlayer;

// The options window: the language (every text of the window at once, and the group texts),
// the sound, whether START asks first, the online help pages and the rules document. Closing it
// writes the settings file; the main window then applies the language.
class OptionsDialog : public KlappixDialog {
    Q_OBJECT

public:
    OptionsDialog(GameState& state, SoundPlayer& sound, QWidget* parent = nullptr);

    // The rules document of a language below programDir ("DOCs/Spielregeln_de.rtf"); empty for an
    // unknown code.
    static QString rulesDocument(const QString& language);

    // Writes the settings and closes.
    void leave() override;

private:
    void switchLanguage(const QString& code);
    void switchSound();
    void switchStartQuestions();
    // The checked states screen readers read for the language, the sound and the questions.
    void showStates();
    void openRules();

    GameState& m_state;
};
