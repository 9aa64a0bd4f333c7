#pragma once

#include "common.h"
#include "groups.h"

// Card faces, bonus and joker pictures, and the card backs, each written at its size and at
// twice its size.

constexpr int kCardW = 105;
constexpr int kCardH = 129;
constexpr int kBacks = 24;

// The faces a group's definition yields (emoji checked against the font); at most `wanted`.
QStringList groupFaces(const GroupDef& group, int wanted);

// Writes K0000 (bonus), K0001 .. K<n> and J01 .. J<kJokers> into folder, and the names of the
// faces (names.h); returns n.
int writeGroup(gen::Tree& tree, const QString& folder, const GroupDef& group, int wanted,
               QString& error);

// Writes R0001 .. R<kBacks> into the four back folders.
void writeBacks(gen::Tree& tree);

// A single card face, also used by the window pictures; drawn at twice the size (2w x 2h).
QImage emojiCard(const QString& emoji, QRgb background, QRgb accent, int w = kCardW,
                 int h = kCardH);
