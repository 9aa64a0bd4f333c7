#pragma once

#include "engine/gamestate.h"

#include <QString>

// Puts the decimal digits of number over the end of stem: ("K0000", 7) -> "K0007",
// ("J00", 100) -> "100". The base of every picture file name.
QString paddedNumber(const QString& stem, qint16 number);

// File of picture n of group g: the folder (setFolderPath + setFolder for a picture set,
// catalogueDir + groupFolder(g) otherwise) + paddedNumber(stem, n) + pictureExt. Faces use
// groupCardPrefix(g) with n = 1 .., the bonus picture the same stem with n = 0, jokers
// groupJokerPrefix(g). A group outside the tables gives the folder "". The path is resolved
// case-insensitively when the file exists.
QString groupPictureFile(const GameState& state, qint16 g, const QString& stem, qint16 n);

// The folder those pictures are in, with '/' at its end.
QString groupFolderPath(const GameState& state, qint16 g);

// The choosers' variant: always programDir + groupFolder(g) + paddedNumber(stem, n) + pictureExt.
QString chooserPictureFile(const GameState& state, qint16 g, const QString& stem, qint16 n);

// backsDir + paddedNumber(backName, b) + pictureExt, resolved like groupPictureFile.
QString backPictureFile(const GameState& state, qint16 b);

// What applyBackStyle did to the single-line border of the cards on the board.
enum class CardBorder {
    On,       // style 0
    Off,      // styles 1 .. 3
    Unchanged // any other style: backsDir and the border stay as they were
};

// Sets backsDir from the back style (0: backsDirN, 1: backsDirR, 2: backsDirR2, 3: backsDirR3) and
// tells the board what to do with the border. Does not touch catalogueType.
CardBorder applyBackStyle(GameState& state, qint16 style);

// After the picture-group chooser: the back style of currentGroup (0 for a group outside the
// table) becomes the style in force, catalogueType. Returns it, for applyBackStyle.
qint16 takeGroupBackStyle(GameState& state);
