// A picture-set file (".kxd", anywhere on disk) through readPictureSet: one group in force,
// the tables reach it, setFolder ends with '/' and holds no backslash, the group's folder is
// below "DLO/"; a good reading names a folder below the set's (no step up, not absolute) and a
// picture or more; a failed one changes nothing the caller's reload would not replace.
//
//   fuzz_picture_set -max_total_time=3600 fuzz/corpus/picture_set
#include "catalogueprobe.h"

#include "files/catalogue.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameState state = fuzz::freshState();
    state.pictureSet.setFilePath =
        fuzz::put(QStringLiteral("DLO/Set.kxd"), fuzz::bytes(data, size));
    state.pictureSet.setFolderPath = fuzz::root() + QStringLiteral("/DLO/");
    state.catalogue.groupCount = 3;
    state.catalogue.totalPictures = 60;
    fuzz::markTexts(state);

    const bool read = readPictureSet(state);
    check(state.catalogue.groupCount == 1, "one group");
    fuzz::checkTables(state, 1);
    check(state.catalogue.groupCardPrefix[1] == QLatin1String("K0000") &&
              state.catalogue.groupJokerPrefix[1] == QLatin1String("J00"),
          "picture stems");
    check(state.catalogue.groupFolder[1].startsWith(QLatin1String("DLO/")) &&
              state.catalogue.groupFolder[1].endsWith(QLatin1Char('/')),
          "group folder below DLO");
    check(state.pictureSet.setFolder.endsWith(QLatin1Char('/')) &&
              !state.pictureSet.setFolder.contains(QLatin1Char('\\')),
          "set folder ends with '/'");
    check(state.catalogue.totalPictures == 60, "total kept");
    check(fuzz::namedByTheirFile(state, 1) && state.catalogue.groupBackStyle.size() >= 4 &&
              state.catalogue.groupBackStyle[2] == 2,
          "the set names its group; back styles and the other rows kept");
    check(state.catalogue.catalogueDir == state.folders.programDir, "catalogue folder");
    if (read) {
        check(fuzz::staysBelow(state.pictureSet.setFolder), "set folder stays below");
        fuzz::checkOwnGroup(state, 1, QStringLiteral("DLO"));
    }
    return 0;
}
