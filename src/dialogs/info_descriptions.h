#pragma once

#include "ui/common/dialogbase.h"

// The information windows' descriptions, one file per subject; info_window.cpp picks them by
// topic.
extern const DialogDescription info02; // the player-names window
extern const DialogDescription info03; // about the program
extern const DialogDescription info04; // the score list
extern const DialogDescription info07; // no player marked
extern const DialogDescription info08; // one player marked
extern const DialogDescription info09; // the card-count window
