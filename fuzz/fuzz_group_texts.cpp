// A group-text file through readGroupTexts, the language and the group count taken from the
// first input byte: titles and texts reach every group, and a failed reading leaves the last
// group empty in both.
//
//   fuzz_group_texts -max_total_time=3600 fuzz/corpus/group_texts
#include "catalogueprobe.h"

#include "files/catalogue.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    static const char* const languages[] = {"D", "E", "S", "F", "NL", "X"};
    GameState state = fuzz::freshState();
    state.settings.language = QString::fromLatin1(languages[data[0] % 6]);
    const int count = data[0] == 0xFF ? 32767 : fuzz::groupCountFrom(data[0] / 6);
    fuzz::put(QStringLiteral("KXX/") + groupTextFileName(state.settings.language),
              fuzz::bytes(data + 1, size - 1));

    state.catalogue.groupCount = static_cast<qint16>(count);
    fuzz::markTexts(state);
    const bool read = readGroupTexts(state);
    check(state.catalogue.groupTitle.size() == qMax(count, 1) + 1 &&
              state.catalogue.groupText.size() == qMax(count, 1) + 1,
          "titles and texts for every group");
    check(state.catalogue.catalogueDir == state.folders.programDir, "catalogue folder");
    // A group is taken whole or not at all, and a failed reading never reaches the last group.
    if (!read)
        check(state.catalogue.groupTitle[count].isEmpty() &&
                  state.catalogue.groupText[count].isEmpty(),
              "last group empty after a failed reading");
    return 0;
}
