// "KX_KDaten.dat" through readCatalogue with a group count taken from the first input byte (as
// "KX_Max.ini" would give it): the tables reach every group, titles and texts are kept, the
// failure is reported exactly when the reading fails, and a good reading has folders below
// "KXP/" and a picture total within 0 .. 32767.
//
//   fuzz_catalogue -max_total_time=3600 fuzz/corpus/catalogue
#include "catalogueprobe.h"

#include "files/catalogue.h"

using fuzz::check;

namespace {

class CountingFailure : public CatalogueFailure {
public:
    int calls = 0;
    void picturesMissing() override { ++calls; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    GameState state = fuzz::freshState();
    const int count = fuzz::groupCountFrom(data[0]);
    fuzz::put(QStringLiteral("KXX/KX_KDaten.dat"), fuzz::bytes(data + 1, size - 1));

    state.catalogue.groupCount = static_cast<qint16>(count);
    fuzz::markTexts(state);
    CountingFailure failure;
    const bool read = readCatalogue(state, failure);
    check(failure.calls == (read ? 0 : 1), "missing pictures reported once, on failure only");
    check(state.catalogue.groupCount == count, "group count untouched");
    fuzz::checkTables(state, count);
    check(state.catalogue.groupTitle[3] == QLatin1String("t3") &&
              state.catalogue.groupText[1] == QLatin1String("x1"),
          "titles and texts kept");
    check(state.catalogue.catalogueDir == state.folders.programDir, "catalogue folder");
    if (read)
        fuzz::checkGroups(state, count, QStringLiteral("KXP"));
    return 0;
}
