// "KX_Start.ini" through readStartSettings: either the four settings as the file holds them, or
// all four defaults at once (nothing half read is kept); the current group is 1 either way; and
// what was read is written back and read again unchanged.
//
//   fuzz_start_settings -max_total_time=3600 fuzz/corpus/start_settings
#include "fuzzsupport.h"

#include "files/records.h"
#include "files/settings.h"

using fuzz::check;

namespace {

// Values no file would give, so that a default taken by mistake shows.
void scribble(GameState& state) {
    state.settings.language = QStringLiteral("zz");
    state.settings.backNumber = -77;
    state.settings.nameListFile = QStringLiteral("before.dat");
    state.settings.startWithQuestions = 9;
    state.catalogue.currentGroup = 17;
}

bool isDefault(const GameState& state) {
    return state.settings.language == QLatin1String("D") && state.settings.backNumber == 1 &&
           state.settings.nameListFile == QLatin1String("skx_names1.dat") &&
           state.settings.startWithQuestions == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content = fuzz::bytes(data, size);
    GameState state = fuzz::freshState();
    fuzz::put(QStringLiteral("KXX/KX_Start.ini"), content);

    scribble(state);
    const bool read = readStartSettings(state);
    check(state.catalogue.currentGroup == 1, "current group back to 1");
    if (!read) {
        check(isDefault(state), "all four defaults after a failed read");
        return 0;
    }
    check(RecordReader(content).text() == fileHeader(), "read although the header differs");

    // The writer quotes texts; a quote inside one is what the format cannot carry.
    if (state.settings.language.contains(QLatin1Char('"')) ||
        state.settings.nameListFile.contains(QLatin1Char('"')))
        return 0;
    const GameState first = state;
    check(writeStartSettings(state), "written into the scratch tree");
    scribble(state);
    check(readStartSettings(state), "a written file reads back");
    check(state.settings.language == first.settings.language &&
              state.settings.backNumber == first.settings.backNumber &&
              state.settings.nameListFile == first.settings.nameListFile &&
              state.settings.startWithQuestions == first.settings.startWithQuestions,
          "settings survive a write");
    return 0;
}
