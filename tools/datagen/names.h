#pragma once

#include "common.h"
#include "groups.h"

#include <QString>
#include <QStringList>

// What each picture of a group shows, in the five languages, so a screen reader can say it: an
// emoji by its short name in the Unicode CLDR annotations (Debian unicode-cldr-core), a drawn
// shape by its colour and form, a sign as the letter or number it is.

// Reads the annotations; false (with the missing file in error) when they are not installed.
bool initPictureNames(QString& error);

// Writes <folder>/Namen_de.dat … Namen_nl.dat through the tree: a header line, then one text per
// face in the order of the faces (K0001 first). A name the record format's code page cannot
// hold, or an emoji the annotations do not know, is written empty: the game then says "picture n".
void writePictureNames(gen::Tree& tree, const QString& folder, const GroupDef& group,
                       const QStringList& faces);

// The name of face i (0-based) of the group in language 0 .. 4 (de, en, es, fr, nl).
QString pictureName(const GroupDef& group, const QStringList& faces, int i, int language);
