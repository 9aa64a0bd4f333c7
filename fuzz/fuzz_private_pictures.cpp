// "Private.dat" through readPrivatePictures over a standard catalogue of three groups: a failed
// or empty reading leaves that catalogue exactly as it was and privateGroupCount 0; a good one
// puts in 1 .. 32767 groups below "PRI/" (no step up) of a picture or more each, with a picture
// total within 0 .. 32767, and keeps the back styles, titles and texts.
//
//   fuzz_private_pictures -max_total_time=3600 fuzz/corpus/private_pictures
#include "catalogueprobe.h"

#include "files/catalogue.h"

using fuzz::check;

namespace {

// Three groups whose picture counts 10 + 20 + 30 match totalPictures 60; privateGroupCount 5 is
// set so that a failed reading must visibly reset it to 0. Row 0 stays empty because groups count
// from 1.
void standardCatalogue(GameState& state) {
    state.catalogue.groupCount = 3;
    state.catalogue.groupFolder = {QString(), QStringLiteral("KXP/a/"), QStringLiteral("KXP/b/"),
                                   QStringLiteral("KXP/c/")};
    state.catalogue.groupCardPrefix = {QString(), QStringLiteral("K0000"), QStringLiteral("K0000"),
                                       QStringLiteral("K0000")};
    state.catalogue.groupJokerPrefix = {QString(), QStringLiteral("J00"), QStringLiteral("J00"),
                                        QStringLiteral("J00")};
    state.catalogue.groupPictureCount = {0, 10, 20, 30};
    state.catalogue.groupJokerCount = {0, 1, 2, 3};
    state.catalogue.totalPictures = 60;
    state.catalogue.privateGroupCount = 5;
    // The marks t1..t3, x1..x3 and back styles 0..3 let the checks tell kept rows from rewritten
    // ones.
    fuzz::markTexts(state);
}

// Compares every table and the catalogue folder but not privateGroupCount, which a failed reading
// sets to 0.
bool sameCatalogue(const GameState& a, const GameState& b) {
    return a.catalogue.groupCount == b.catalogue.groupCount &&
           a.catalogue.groupFolder == b.catalogue.groupFolder &&
           a.catalogue.groupCardPrefix == b.catalogue.groupCardPrefix &&
           a.catalogue.groupJokerPrefix == b.catalogue.groupJokerPrefix &&
           a.catalogue.groupPictureCount == b.catalogue.groupPictureCount &&
           a.catalogue.groupJokerCount == b.catalogue.groupJokerCount &&
           a.catalogue.groupBackStyle == b.catalogue.groupBackStyle &&
           a.catalogue.groupTitle == b.catalogue.groupTitle &&
           a.catalogue.groupText == b.catalogue.groupText &&
           a.catalogue.totalPictures == b.catalogue.totalPictures &&
           a.catalogue.catalogueDir == b.catalogue.catalogueDir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameState state = fuzz::freshState();
    fuzz::put(QStringLiteral("Private.dat"), fuzz::bytes(data, size));

    standardCatalogue(state);
    // This copy is the reference the failure branch compares against.
    const GameState before = state;
    const bool read = readPrivatePictures(state);
    if (!read) {
        check(state.catalogue.privateGroupCount == 0, "no private groups after a failed reading");
        check(sameCatalogue(state, before), "the catalogue in force untouched");
        return 0;
    }
    // After a good reading groupCount is the number of private groups the file named.
    const int count = state.catalogue.groupCount;
    check(count >= 1 && state.catalogue.privateGroupCount == count, "private group count in force");
    fuzz::checkTables(state, count);
    fuzz::checkGroups(state, count, QStringLiteral("PRI"));
    for (int g = 1; g <= count; ++g)
        fuzz::checkOwnGroup(state, g, QStringLiteral("PRI"));
    // Rows past count up to 3 must keep their marks: with count 1, rows 2 and 3 still hold t2/x2
    // and t3/x3.
    check(fuzz::namedByTheirFile(state, count), "the list names its groups; the other rows kept");
    for (int g = 1; g <= count; ++g)
        check(state.catalogue.groupBackStyle[g] == 0, "own groups deal with the standard backs");
    check(state.catalogue.catalogueDir == state.folders.programDir, "catalogue folder");
    return 0;
}
