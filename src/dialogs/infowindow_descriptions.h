#pragma once

#include "widgets/klappixdialog.h"

// The information windows' descriptions, one file per subject; infowindow.cpp picks them by
// topic.
extern const DialogDescription info01; // choosing a picture group
extern const DialogDescription info02; // the player-names window
extern const DialogDescription info03; // about the program
extern const DialogDescription info04; // the score list
extern const DialogDescription info05; // card backs
extern const DialogDescription info07; // no player marked
extern const DialogDescription info08; // one player marked
extern const DialogDescription info09; // the card-count window
extern const DialogDescription info11; // choosing a group of one's own pictures
extern const DialogDescription info13; // making a group of one's own photos

// Info11's one live control besides the exit: the button that opens the help page on own
// pictures in the language. Returns it.
QWidget* connectOwnPicturesLink(QWidget* window, const GameState& state);
