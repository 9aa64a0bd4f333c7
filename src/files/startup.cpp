#include "files/startup.h"

#include "files/namelist.h"
#include "files/settings.h"

namespace {

void defaultPoints(GameState& state) {
    state.pointsPair = Defaults::PointsPair;
    state.pointsUnequal = Defaults::PointsUnequal;
    state.pointsJoker = Defaults::PointsJoker;
    state.pointsBonus = Defaults::PointsBonus;
}

} // namespace

void startValues(GameState& state) {
    state.soundOff = 0;
    state.backNumber = 0;
    state.countChoice = Defaults::CountChoice;
    state.currentGroup = 1;
    state.backName = Defaults::BackName;
    state.pictureExt = Defaults::PictureExt;
    defaultPoints(state);
}

void applyStartFallbacks(GameState& state) {
    if (state.nameListFile.isEmpty())
        state.nameListFile = Defaults::NameListFile;
    if (state.language.isEmpty())
        state.language = Defaults::Language;
}

bool loadStartData(GameState& state, CatalogueFailure& failure) {
    state.catalogueSource = CatalogueSource::Catalogue;
    state.catalogueType = 0;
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
    state.privateGroupCount = 0;
    state.currentGroup = 1;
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
    steps.playSound(endSoundName());
    writeStartSettings(state);
    steps.unloadAllWindows();
    // The process would end with the sound just begun, and with it the sound.
    steps.waitForSound(EndSoundMaxMs);
    steps.endProcess();
}

void endOnMissingPictures(const GameState& state, ProgramEndSteps& steps) {
    writeStartSettings(state);
    steps.unloadAllWindows();
    steps.endProcess();
}
