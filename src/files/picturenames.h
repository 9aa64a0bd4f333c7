#pragma once

#include "engine/gamestate.h"

#include <QString>
#include <QStringList>

// What the pictures of a group show, for screen readers: Namen_de.dat … Namen_nl.dat in the
// group's folder, in the record format (a header, then one text per picture, 1 .. n). A group
// without such a file (own photos) has no names; an empty text names nothing either.

// The names file of group g in the language; empty for an unknown language code.
QString pictureNamesFile(const GameState& state, qint16 g);

// The names of group g in the language, picture 1 first; empty when there is no file.
QStringList readPictureNames(const GameState& state, qint16 g);
