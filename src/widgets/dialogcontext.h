#pragma once

#include "engine/gamestate.h"

// What the window skeleton and the shared widgets read: the language, the zoom and the folders
// (graphicsDir above all). It refers to the state's parts, so a language or zoom changed while a
// window is open shows in it.
struct DialogContext {
    const Settings& settings;
    const Zoom& zoom;
    const Folders& folders;

    DialogContext(const Settings& settings, const Zoom& zoom, const Folders& folders)
        : settings(settings), zoom(zoom), folders(folders) {}
    // Windows are opened over the program's state; they read only these parts of it.
    DialogContext(const GameState& state)
        : DialogContext(state.settings, state.zoom, state.folders) {}
};
