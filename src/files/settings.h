#pragma once

#include "engine/gamestate.h"

#include <QString>

// First line of "KX_Start.ini", "KX_Max.ini" and the name-list files.
QString fileHeader();

// The six name lists: "skx_names1.dat" .. "skx_names6.dat" in dataDir.
constexpr int NameListCount = 6;
QString nameListFileName(int k); // k = 1 .. NameListCount

// The name list a value may name: one of the six, in the game's spelling whatever its letter
// case (the files are found whatever the case, so "SKX_NAMES2.DAT" means list 2). An empty
// value stays empty (it reads the built-in names; the start puts in the first list). Anything
// else - a folder, "..", another file - gives the first list: the value is a file name below
// dataDir, never a path.
QString acceptedNameListFile(const QString& value);

// startDir = the data tree: the one installed beside the program (../share/superklappix) when
// there is one, otherwise the working directory now. userDataDir = the user's data folder
// ($XDG_DATA_HOME/superklappix), empty when none is known. Both are put in force for every
// lookup and write (files/datafolders.h).
void recordDirectories(GameState& state);

// programDir = startDir with '/' appended when missing; then soundDir ("KXX/Ton/"), the four back
// folders ("KXX/XRn/", "KXX/XRr/", "KXX/XRr2/", "KXX/XRr3/"; backsDir = backsDirN), graphicsDir
// ("KXX/Gra/") and dataDir ("KXX/"), each below programDir and ending with '/'.
void deriveFolders(GameState& state);

// Reads dataDir + "KX_Start.ini". Any problem (missing, foreign header, cut short, number out of
// range) gives the defaults for all four settings. currentGroup becomes 1 in every case.
// nameListFile goes through acceptedNameListFile.
// Returns whether the file was read.
bool readStartSettings(GameState& state);

// Replaces dataDir + "KX_Start.ini" atomically (in the user folder when the tree is installed).
// Returns whether it was written; callers ignore it.
bool writeStartSettings(const GameState& state);

// Reads dataDir + "KX_Max.ini" into groupCount and backMax. A foreign header, a missing,
// unreadable or short file, and a count below 1 all give groupCount = backMax = 1 (the game
// always indexes group 1 and back 1). Returns whether both values were read.
bool readLimits(GameState& state);
