#include "files/picturefiles.h"

#include "files/pathresolver.h"

namespace {

QString folderOf(const GameState& state, qint16 g) {
    return g >= 1 ? state.groupFolder.value(g) : QString();
}

} // namespace

QString paddedNumber(const QString& stem, qint16 number) {
    const QString digits = QString::number(number);
    return stem.left(qMax<qsizetype>(0, stem.size() - digits.size())) + digits;
}

QString groupFolderPath(const GameState& state, qint16 g) {
    return state.catalogueSource == CatalogueSource::PictureSet
               ? state.setFolderPath + state.setFolder
               : state.catalogueDir + folderOf(state, g);
}

QString groupPictureFile(const GameState& state, qint16 g, const QString& stem, qint16 n) {
    return resolvePath(groupFolderPath(state, g) + paddedNumber(stem, n) + state.pictureExt);
}

QString chooserPictureFile(const GameState& state, qint16 g, const QString& stem, qint16 n) {
    return resolvePath(state.programDir + folderOf(state, g) + paddedNumber(stem, n) +
                       state.pictureExt);
}

QString backPictureFile(const GameState& state, qint16 b) {
    return resolvePath(state.backsDir + paddedNumber(state.backName, b) + state.pictureExt);
}

qint16 takeGroupBackStyle(GameState& state) {
    state.catalogueType = state.groupBackStyle.value(state.currentGroup, 0);
    return state.catalogueType;
}

CardBorder applyBackStyle(GameState& state, qint16 style) {
    switch (style) {
    case 0:
        state.backsDir = state.backsDirN;
        return CardBorder::On;
    case 1:
        state.backsDir = state.backsDirR;
        return CardBorder::Off;
    case 2:
        state.backsDir = state.backsDirR2;
        return CardBorder::Off;
    case 3:
        state.backsDir = state.backsDirR3;
        return CardBorder::Off;
    default:
        return CardBorder::Unchanged;
    }
}
