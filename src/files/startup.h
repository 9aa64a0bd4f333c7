#pragma once

#include "engine/gamestate.h"
#include "files/catalogue.h"

// The start values set before the folders are derived: soundOff 0, an empty board, backNumber 0,
// currentGroup 1, and countChoice, backName, pictureExt and the point values from Defaults.
void startValues(GameState& state);

// After the first loadStartData: an empty nameListFile or language gets its default.
void applyStartFallbacks(GameState& state);

// Settings, limits, catalogue, group texts and name list, fresh from disk. Returns false when
// the catalogue failed (failure.picturesMissing() has run by then).
bool loadStartData(GameState& state, CatalogueFailure& failure);

// Point values and current group back to their defaults, then everything read again (private
// groups first, so that "Private.dat" decides how many standard groups are read).
bool restoreDefaults(GameState& state, CatalogueFailure& failure);

// What ending the program needs from the windows. The main window implements it; tests record.
class ProgramEndSteps {
public:
    virtual ~ProgramEndSteps() = default;
    virtual void playSound(const QString& name) = 0;
    virtual void unloadAllWindows() = 0;
    // Lets the sound playing end, for at most maxMs (nothing to wait for without sound).
    virtual void waitForSound(int maxMs) = 0;
    virtual void endProcess() = 0;
};

// The sound of the exit. Load it at start: an effect created at the end is never heard.
QString endSoundName();
// How long the end waits for that sound at most.
constexpr int EndSoundMaxMs = 2000;

// The main window's exit (after any confirmation): the end sound, settings written, every window
// closed, the end sound heard out, the process ended. A settings file that cannot be written
// does not stop it.
void endProgram(const GameState& state, ProgramEndSteps& steps);

// After the "pictures missing" message: settings written, every window closed, the process ended.
void endOnMissingPictures(const GameState& state, ProgramEndSteps& steps);
