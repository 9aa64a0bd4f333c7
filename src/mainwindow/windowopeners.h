#pragma once

#include "engine/gamestate.h"

#include <QString>

class QWidget;
class CatalogueFailure;
class RandomSource;
class SoundPlayer;

// The windows the main window's buttons open.
enum class WindowId {
    None,
    NamesDialog,
    CardCountDialog,
    OptionsDialog,
    BackChooser,
    WebLinksDialog,
    StandardGroupChooser,
    OwnGroupChooser,
    OpenSetDialog,
    ButtonHelp,
};

QString windowName(WindowId id);

// What a window needs from its opener.
struct WindowContext {
    GameState& state;
    SoundPlayer& sound;
    RandomSource& random;
    CatalogueFailure& failure; // a catalogue a window cannot read ends the program
    QWidget* parent;
};

// Opens the window modally and leaves its result where the main window's flows read it.
// False for a window that does not exist yet (nothing opens).
bool openWindow(WindowId id, const WindowContext& context);

// The private-pictures button found no private group: says so and offers to make one from
// photos (OwnPhotosDialog). True when a group was made.
bool offerOwnGroup(const WindowContext& context);
