#pragma once

#include "buttonflows.h"
#include "dialogs/buttonhelp.h"
#include "engine/language.h"
#include "widgets/controls.h"
#include "widgets/windowtexts.h"

#include <QString>
#include <Qt>

#include <span>
#include <vector>

class MainWindow;
class QAction;

// The commands the code asks for by themselves; the others are found by their rows.
enum class CommandId {
    Other,
    NewGame,
    CardCount,
    Names,
    PictureGroup,
    ToggleBar,
    Exit,
};

// A command's still picture in the button help and the explanation beside it.
struct HelpPlace {
    int left = 0; // the picture's place there, layout units
    int top = 0;
    const char* explanation = nullptr; // the help's label beside it; none: not in the help
    LangText text = {};
    const char* picture = nullptr; // the picture's name there when it is not the button's
};

// One command of the main window: its button, key, texts, help and what it does. Each is backed
// by a QAction of the main window that its button, its key and the button help share.
struct Command {
    const char* name; // objectName of its button, and of its action
    CommandId id = CommandId::Other;
    // The button on the bar: its left edge (layout units) and pictures. A row without pictures
    // runs a button of the start frame, which that frame's tables describe.
    int left = 0;
    const char* normal = nullptr;
    const char* pressed = nullptr;
    // Function keys, which no desktop of ours takes for itself (only with Alt or Ctrl), and which
    // need no language; shown in the button help and the web help.
    Qt::Key key = Qt::Key(0);
    LangText tooltip = {}; // also what a screen reader calls the button
    HelpPlace help = {};
    ButtonFlow flow = {};
    void (MainWindow::*own)() = nullptr; // what it does instead of a flow

    bool onBar() const { return normal != nullptr; }
    bool runsFlow() const { return own == nullptr; }
};

// Every command, in the order of the bar (which is also the keyboard's), the start frame's last.
const std::vector<Command>& commands();
const Command& command(CommandId id);
// By its button's name; null for none.
const Command* command(const QString& name);

// The bar's buttons as control rows, in the order of the bar.
std::vector<ControlSpec> barButtons();
// The tooltips of the buttons, for the language table of the bar.
std::span<const WindowText> commandTooltips();
// What the button help shows of the commands; with the main window's actions (one per row, in
// the order of the rows) each entry names its action.
std::vector<HelpedButton> helpedButtons(std::span<QAction* const> actions = {});
