/*
 * Builds the paths of face, chooser and back pictures from the game state, and switches the backs
 * folder by back style. Each path is a folder, then paddedNumber(stem, n), then pictureExt, passed
 * through findInDataFolders. takeGroupBackStyle stores the group's style in catalogueType and
 * returns it for the caller to hand to applyBackStyle.
 */
#include "files/picturefiles.h"

#include "files/datafolders.h"

namespace {

// Any g below 1 gives "" without asking the table; value() also gives "" for a group the table
// lacks.
QString folderOf(const GameState& state, qint16 g) {
    return g >= 1 ? state.catalogue.groupFolder.value(g) : QString();
}

} // namespace

QString paddedNumber(const QString& stem, qint16 number) {
    const QString digits = QString::number(number);
    // Example: "K0000" and 12 give digits "12", keep "K00", result "K0012"; qMax keeps nothing
    // when the digits outnumber the stem.
    return stem.left(qMax<qsizetype>(0, stem.size() - digits.size())) + digits;
}

// With a picture set g is ignored: every group reads from the one set folder.
QString groupPictureFolder(const GameState& state, qint16 g) {
    return state.catalogue.catalogueSource == CatalogueSource::PictureSet
               ? state.pictureSet.setFolderPath + state.pictureSet.setFolder
               : state.catalogue.catalogueDir + folderOf(state, g);
}

QString groupPictureFile(const GameState& state, qint16 g, const QString& stem, qint16 n) {
    return findInDataFolders(groupPictureFolder(state, g) + paddedNumber(stem, n) +
                             state.catalogue.pictureExt);
}

QString chooserPictureFile(const GameState& state, qint16 g, const QString& stem, qint16 n) {
    return findInDataFolders(state.folders.programDir + folderOf(state, g) + paddedNumber(stem, n) +
                             state.catalogue.pictureExt);
}

QString backPictureFile(const GameState& state, qint16 b) {
    return findInDataFolders(state.backs.backsDir + paddedNumber(state.backs.backName, b) +
                             state.catalogue.pictureExt);
}

qint16 takeGroupBackStyle(GameState& state) {
    state.catalogue.catalogueType =
        state.catalogue.groupBackStyle.value(state.catalogue.currentGroup, 0);
    return state.catalogue.catalogueType;
}

CardBorder applyBackStyle(GameState& state, qint16 style) {
    switch (style) {
    case 0:
        state.backs.backsDir = state.backs.backsDirN;
        return CardBorder::On;
    case 1:
        state.backs.backsDir = state.backs.backsDirR;
        return CardBorder::Off;
    case 2:
        state.backs.backsDir = state.backs.backsDirR2;
        return CardBorder::Off;
    case 3:
        state.backs.backsDir = state.backs.backsDirR3;
        return CardBorder::Off;
    // backsDir keeps its earlier folder.
    default:
        return CardBorder::Unchanged;
    }
}
