#pragma once

#include "engine/gamestate.h"

#include <QChar>
#include <QString>
#include <QStringList>

// The twelve names of the built-in list (slots 1 .. 12).
QStringList builtInNames();

// Fills nameSlots/nameActive from dataDir + nameListFile (as acceptedNameListFile gives it) and
// clears the per-player scores, jokers and bonus counters. On any problem the built-in list is put
// in (slots 1 .. 12 the built-in names, 13 .. 18 one blank, slots 1 and 2 active, the flags of 3 ..
// 12 as read before the error). Returns whether the file was read whole.
bool readNameList(GameState& state);

// Replaces dataDir + nameListFile (set first to what acceptedNameListFile gives, the first list
// when empty; in the user folder when the tree is installed). Silent on failure; returns whether
// the file was written.
bool writeNameList(GameState& state);

// "ABC": names trimmed for good, code-value order of the upper-cased names, empty slots last.
void sortAlphabetically(GameState& state);
// "BCA": active players first, then the inactive ones, then the empty slots; each part in "ABC"
// order. An active slot without a name ends up as an empty slot.
void sortActiveFirst(GameState& state);

// What a name may hold so that it survives a save and a reading: a character Windows-1252 can
// store, not a double quote, not a control character. The name entry box refuses the others as
// they are typed.
bool isStorableNameChar(QChar c);
bool isStorableName(const QString& name);

// The notices of collectActivePlayers; the windows show them as modal dialogs (Info07, Info08).
class PlayerNotices {
public:
    virtual ~PlayerNotices() = default;
    virtual void noPlayerMarked() = 0;
    virtual void onePlayerMarked() = 0;
};

// Whether a slot holds a name: one of blanks (or other white space) only is a free slot.
bool isNamedSlot(const QString& name);

// The players of a new game: the active slots that hold a name, in slot order; a notice when
// fewer than two such players are marked. A marked slot without a name never plays: the names
// window lets a free slot be lit before a name is written into it. Nothing is stopped: the caller
// goes on.
QStringList collectActivePlayers(const GameState& state, PlayerNotices& notices);
// The same players, without the notices.
QStringList markedPlayers(const GameState& state);
