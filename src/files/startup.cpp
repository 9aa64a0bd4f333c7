/*
 * Puts the start values in place, reads the settings, limits, catalogue, group texts and name list
 * from disk, and runs the program's two ways out through ProgramEndSteps. The readers of settings
 * and limits fill in their own fallbacks on failure, so their results go unchecked. Only the
 * catalogue can stop a load.
 */
#include "files/startup.h"

#include "files/namelist.h"
#include "files/settings.h"

namespace {

void defaultPoints(GameState& state) {
    state.scoring.pair = Defaults::PointsPair;
    state.scoring.unequal = Defaults::PointsUnequal;
    state.scoring.joker = Defaults::PointsJoker;
    state.scoring.bonus = Defaults::PointsBonus;
}

} // namespace

void startValues(GameState& state) {
    state.settings.soundOff = 0;
    state.settings.backNumber = 0;
    state.countRow.countChoice = Defaults::CountChoice;
    state.catalogue.currentGroup = 1;
    state.backs.backName = Defaults::BackName;
    state.catalogue.pictureExt = Defaults::PictureExt;
    defaultPoints(state);
}

void applyStartFallbacks(GameState& state) {
    if (state.settings.nameListFile.isEmpty())
        state.settings.nameListFile = Defaults::NameListFile;
    if (state.settings.language.isEmpty())
        state.settings.language = Defaults::Language;
}

bool loadStartData(GameState& state, CatalogueFailure& failure) {
    // The load starts from the standard catalogue of type 0, whatever was in force before.
    state.catalogue.catalogueSource = CatalogueSource::Catalogue;
    state.catalogue.catalogueType = 0;
    readStartSettings(state);
    readLimits(state);
    if (!readCatalogue(state, failure))
        return false;
    readGroupTexts(state);
    readNameList(state);
    return true;
}

bool restoreDefaults(GameState& state, CatalogueFailure& failure) {
    defaultPoints(state);
    // The private count is cleared here and read again by readPrivatePictures before readCatalogue
    // uses it.
    state.catalogue.privateGroupCount = 0;
    state.catalogue.currentGroup = 1;
    readStartSettings(state);
    readLimits(state);
    // With private groups listed, their number also decides how many standard groups are read.
    readPrivatePictures(state);
    if (!readCatalogue(state, failure))
        return false;
    readGroupTexts(state);
    readNameList(state);
    return true;
}

QString endSoundName() {
    return QStringLiteral("OFF");
}

void endProgram(const GameState& state, ProgramEndSteps& steps) {
    // The sound is begun first, so it plays while the settings are written and the windows
    // unloaded.
    steps.playSound(endSoundName());
    writeStartSettings(state);
    steps.unloadAllWindows();
    // The process would end with the sound just begun, and with it the sound.
    steps.waitForSound(EndSoundMaxMs);
    steps.endProcess();
}

// Works like endProgram, but with no end sound and no wait for one.
void endOnMissingPictures(const GameState& state, ProgramEndSteps& steps) {
    writeStartSettings(state);
    steps.unloadAllWindows();
    steps.endProcess();
}
