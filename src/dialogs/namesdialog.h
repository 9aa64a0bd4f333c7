#pragma once

#include "widgets/klappixdialog.h"
#include "widgets/picturestore.h"

#include <QCursor>
#include <QValidator>

class PictureBox;
class QLineEdit;
class SoundPlayer;

// Lets through only what a name list can store (Windows-1252, no double quote, no control
// character): anything else typed or pasted is dropped at the box.
class StorableNameValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

// The player-names window: the eighteen slots of the current name list, the entry box with a
// pencil per slot, both sorts, the six stored lists and the lamp that tells whether what is shown
// is saved. It works on the name list in GameState; leaving always saves and then collects the
// players of the next game.
class NamesDialog : public KlappixDialog {
    Q_OBJECT

public:
    NamesDialog(GameState& state, SoundPlayer& sound, QWidget* parent = nullptr);

    // The lamp: off (saved), yellow (another list loaded), red (changes not saved).
    enum class Lamp { Off, Yellow, Red };
    Lamp lamp() const { return m_lamp; }

    // List k (1 .. 6) as its file name; the only files this window writes.
    static QString listFile(int k);
    // 1 .. 6 for one of the six list files, else 0.
    static int listNumber(const QString& file);

    // Saves, collects the players (with the notice for fewer than two) and closes; with no
    // player it stays open, for a game needs one.
    void leave() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showNameSlots();
    void toggleSlot(int i);
    void writeSlot(int i);
    void switchList(int k);
    void markCurrentList();
    void underline(int k);
    void save();
    void setLamp(Lamp lamp);
    void openHelp();
    void updateSlotTip(int i);
    void nameSlotForScreenReaders(int i);
    void saveCollectAndClose(bool notices);
    // The entry box's whole text is selected when the focus comes to it (Tab, the eraser, a click).
    void selectOnFocus(QLineEdit* entry, QEvent* event);

    GameState& m_state;
    PictureStore m_store; // slot and lamp pictures, decoded once per opening
    Lamp m_lamp = Lamp::Off;
    QCursor m_openHand;
    QCursor m_grabHand;
    bool m_selectOnRelease = false; // a click brought the focus to the entry box
};
