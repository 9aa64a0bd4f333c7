// "KX_Max.ini" through readLimits: groupCount and backMax are at least 1 whatever the file holds
// (every window looks up group 1 and back 1); a failed read gives exactly 1 and 1; a good one
// the numbers of fields 3 and 5.
//
//   fuzz_limits -max_total_time=3600 fuzz/corpus/limits
#include "fuzzsupport.h"

#include "files/records.h"
#include "files/settings.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content = fuzz::bytes(data, size);
    GameState state = fuzz::freshState();
    fuzz::put(QStringLiteral("KXX/KX_Max.ini"), content);

    state.catalogue.groupCount = -5;
    state.backs.backMax = 0;
    const bool read = readLimits(state);
    check(state.catalogue.groupCount >= 1 && state.backs.backMax >= 1, "limits at least 1");
    if (!read) {
        check(state.catalogue.groupCount == 1 && state.backs.backMax == 1,
              "1 and 1 after a failed read");
        return 0;
    }
    RecordReader in(content);
    check(in.text() == fileHeader(), "read although the header differs");
    in.skip();
    const qint16 groups = in.number();
    in.skip();
    const qint16 backs = in.number();
    check(in.ok() && state.catalogue.groupCount == groups && state.backs.backMax == backs,
          "the file's numbers");
    return 0;
}
