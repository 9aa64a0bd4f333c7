// A name list through readNameList: scores, jokers and bonus counters of all 18 players cleared;
// either the 18 slots as the file holds them, written back and read again unchanged, or the
// built-in list exactly (names 1 .. 12, one blank in 13 .. 18, slots 1 and 2 active, flags 3 .. 12
// as read before the error). Then the players are collected, and the two sorts run on a list read
// from the file, as the names window does with a list it loads.
//
//   fuzz_namelist -max_total_time=3600 fuzz/corpus/namelist
#include "fuzzsupport.h"

#include "files/namelist.h"
#include "files/records.h"

#include <algorithm>

using fuzz::check;

namespace {

constexpr int kSlots = Card::MaxPlayers;

class SilentNotices : public PlayerNotices {
public:
    void noPlayerMarked() override {}
    void onePlayerMarked() override {}
};

void scribble(GameState& state) {
    for (int i = 1; i <= kSlots; ++i) {
        state.names.nameSlots[i] = QStringLiteral("old%1").arg(i);
        state.names.nameActive[i] = 7;
    }
}

// The flags a reading keeps when it stops at an error: those read whole before it.
QVector<qint16> flagsBeforeError(const QByteArray& content) {
    QVector<qint16> flags(kSlots + 1, 0);
    RecordReader in(content);
    in.skip();
    for (int i = 1; i <= kSlots && in.ok(); ++i) {
        QString name;
        in.readText(name);
        in.readNumber(flags[i]);
    }
    return flags;
}

int activeCount(const GameState& state) {
    return static_cast<int>(
        std::count(state.names.nameActive.begin() + 1, state.names.nameActive.end(), 1));
}

// The slots that join a game: marked and named.
int playingCount(const GameState& state) {
    int count = 0;
    for (int i = 1; i < int(state.names.nameActive.size()); ++i)
        count += state.names.nameActive[i] == 1 && isNamedSlot(state.names.nameSlots[i]) ? 1 : 0;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content = fuzz::bytes(data, size);
    GameState state = fuzz::freshState();
    fuzz::put(QStringLiteral("KXX/skx_names1.dat"), content);

    scribble(state);
    const bool read = readNameList(state);
    check(state.names.nameSlots.size() == kSlots + 1 && state.names.nameActive.size() == kSlots + 1,
          "18 slots");

    if (!read) {
        const QStringList names = builtInNames();
        const QVector<qint16> flags = flagsBeforeError(content);
        for (int i = 1; i <= kSlots; ++i) {
            if (i <= 12)
                check(state.names.nameSlots[i] == names[i - 1], "built-in name");
            else
                check(state.names.nameSlots[i] == QLatin1String(" ") &&
                          state.names.nameActive[i] == 0,
                      "blank inactive slot");
            if (i >= 3 && i <= 12)
                check(state.names.nameActive[i] == flags[i], "flag read before the error kept");
        }
        check(state.names.nameActive[1] == 1 && state.names.nameActive[2] == 1,
              "slots 1 and 2 active");
    } else {
        bool storable = true;
        for (int i = 1; i <= kSlots; ++i)
            storable = storable && !state.names.nameSlots[i].contains(QLatin1Char('"'));
        if (storable) {
            const GameState first = state;
            check(writeNameList(state), "written into the scratch tree");
            scribble(state);
            check(readNameList(state), "a written list reads back");
            check(state.names.nameSlots == first.names.nameSlots &&
                      state.names.nameActive == first.names.nameActive,
                  "list survives a write");
        }
    }

    SilentNotices notices;
    const QStringList players = collectActivePlayers(state, notices);
    check(players.size() <= kSlots, "player count 0 .. 18");
    check(players.size() == playingCount(state), "every marked slot with a name plays");

    // The built-in list is always the same: only a list from the file is worth sorting.
    if (!read)
        return 0;
    const int active = activeCount(state);
    GameState sorted = state;
    sortAlphabetically(sorted);
    check(activeCount(sorted) == active, "the alphabetical sort keeps every flag");
    sortActiveFirst(sorted);
    check(activeCount(sorted) == active, "the active-first sort keeps every flag");
    return 0;
}
