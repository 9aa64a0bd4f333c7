#pragma once

#include "engine/gamestate.h"
#include "files/picturefiles.h"

#include <QString>

// The end on missing pictures. The window side shows the message box "Bilder fehlen / No pictures /
// Pas d'images / No hay imágenes / Geen plaatjes" and then ends the program (see startup.h,
// endOnMissingPictures). Tests record the call instead.
class CatalogueFailure {
public:
    virtual ~CatalogueFailure() = default;
    virtual void picturesMissing() = 0;
};

// The text every language shows when the catalogue cannot be read.
QString picturesMissingText();

// Every per-group table below holds at least groups 1 .. max(groupCount, 1) (index 0 unused), so
// group 1 can always be looked up.

// Reads dataDir + "KX_KDaten.dat": groupCount groups (from "KX_Max.ini"), extra groups ignored.
// Missing file, too few groups, a count field without a number, a picture sum beyond 32767:
// failure.picturesMissing() and false. groupTitle and groupText keep their content (they only
// grow when there are more groups than before).
bool readCatalogue(GameState& state, CatalogueFailure& failure);

// "Sprache_de.dat" ... "Sprache_nl.dat" by language; any other code reads the English file.
QString groupTextFileName(const QString& language);

// Reads the group texts of the current language. The groups the file does not hold (missing,
// short or damaged file) keep empty titles and texts. Returns whether all groups were read.
// A family's own groups and a picture set in force keep their names (and no texts): nothing is
// read then.
bool readGroupTexts(GameState& state);

// Reads programDir + "Private.dat" (UTF-8 or Windows-1252); the private groups have back style 0. A
// count of 0 leaves privateGroupCount 0 and the catalogue in force untouched; so do a missing or
// damaged file, a count below 0, fewer groups than the count, a picture sum beyond 32767, and one
// group that is not a group of pictures below PRI/: a folder with a ".." step, absolute, with a
// drive or empty, or counts that hold no number, no picture or fewer than no jokers. Backslashes in
// folders become '/'. The groups' titles are the names the family gave them, their texts empty.
// Returns whether private groups are now in force.
bool readPrivatePictures(GameState& state);

// Reads the picture-set file at setFilePath (one group; catalogueType from the file; UTF-8 or
// Windows-1252). Returns false on any error, a folder outside the set's folder and counts as
// refused by readPrivatePictures included, and a style that holds no number; the caller then
// reloads the standard catalogue. The set's name (its first field) becomes the title of group 1.
bool readPictureSet(GameState& state);
