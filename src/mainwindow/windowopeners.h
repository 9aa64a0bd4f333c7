#pragma once

#include "dialogs/buttonhelp.h"
#include "engine/gamestate.h"

#include <QString>

#include <span>

class QWidget;
class CatalogueFailure;
class RandomSource;
class SoundPlayer;

// What a window needs from its opener.
struct WindowContext {
    GameState& state;
    SoundPlayer& sound;
    RandomSource& random;
    CatalogueFailure& failure; // a catalogue a window cannot read ends the program
    QWidget* parent;
    std::span<const HelpedButton> helped = {}; // the buttons the button help explains
};

// A window a command opens: its name and how it opens. The windows leave their results in the
// game state themselves (the card-count row, the saved name list, the settings, the chosen
// group, back or set); the flows go on from there.
struct WindowOpener {
    const char* name = nullptr; // the window's objectName
    void (*open)(const WindowContext& context) = nullptr;
};

// Opens the window modally; `extra` goes to its constructor between the sound and the parent.
template <class Window, class... Extra>
void openModal(const WindowContext& context, Extra&... extra) {
    Window window(context.state, context.sound, extra..., context.parent);
    window.openModal();
}

// A chooser whose catalogue could not be read is not shown (the failure has been handled).
template <class Chooser> void openChooser(const WindowContext& context) {
    Chooser chooser(context.state, context.sound, context.random, context.failure, context.parent);
    if (chooser.loaded())
        chooser.openModal();
}

// The private-pictures button found no private group: says so and offers to make one from
// photos (OwnPhotosDialog). True when a group was made.
bool offerOwnGroup(const WindowContext& context);
