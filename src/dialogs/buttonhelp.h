#pragma once

#include "engine/language.h"
#include "widgets/klappixdialog.h"

#include <QHash>
#include <QKeySequence>

#include <span>

class QAction;
class SoundPlayer;

// A button of the main window as the help shows it: its still picture, the explanation in the
// label beside it (the label is the help's own), its key and the command it stands for.
struct HelpedButton {
    const char* picture;     // objectName of the still picture
    const char* file;        // the picture the bar shows for the button
    int left;                // where the picture stands, layout units
    int top;                 //
    const char* explanation; // objectName of the label beside it
    LangText text;           // what the label says
    QKeySequence key;        // empty: none
    const QAction* command = nullptr;
};

// The help page for the main window's buttons: a still picture of every button (the same files
// the bar shows; none reacts) beside a short explanation in three columns, a sample name plate
// and the rights notice. Only the exit picture is live; the window plays no sound.
class ButtonHelp : public KlappixDialog {
    Q_OBJECT

public:
    ButtonHelp(const GameState& state, SoundPlayer& sound, std::span<const HelpedButton> buttons,
               QWidget* parent = nullptr);

    // The command a still picture stands for (by the picture's name); null for none.
    const QAction* command(const QString& picture) const { return m_commands.value(picture); }

private:
    QHash<QString, const QAction*> m_commands;
};
