/*
 * Reads, writes and sorts the player name list held in the state's nameSlots and nameActive
 * arrays, which are indexed from 1 to Card::MaxPlayers. Both sorts run three steps. Blank slots
 * become the sentinel "ßß", which sorts after names in plain Latin letters. exchangeSort then
 * moves each name together with its active flag, and the sentinels are cleared afterwards.
 * sortActiveFirst also prefixes each marked name with character 31 during the sort, which orders
 * below the blank and every printable character, so marked players come first.
 */
#include "files/namelist.h"

#include "files/records.h"
#include "files/settings.h"

#include <utility>

namespace {

constexpr int kSlots = Card::MaxPlayers;
const QString kSentinel = QStringLiteral("ßß");
constexpr QChar kActivePrefix = QChar(31);

// Only the blank itself (code 32) is trimmed, not tabs or other white space.
QString trimBlanks(const QString& s) {
    qsizetype start = 0;
    qsizetype end = s.size();
    while (start < end && s.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && s.at(end - 1) == QLatin1Char(' '))
        --end;
    return s.mid(start, end - start);
}

// One upper-case character for each character: "ß" stays "ß" and nothing grows longer.
QString upperEach(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        c = c.toUpper();
    return out;
}

void trimAndMarkEmpty(GameState& state) {
    for (int i = 1; i <= kSlots; ++i) {
        QString name = trimBlanks(state.names.nameSlots[i]);
        // The trimmed name is stored back, so a sort also removes blanks around names.
        state.names.nameSlots[i] = name.isEmpty() ? kSentinel : name;
    }
}

// The plain exchange sort: which of two equal names ends up first is exactly what this loop gives.
void exchangeSort(GameState& state) {
    for (int i = 1; i <= kSlots - 1; ++i) {
        for (int j = i; j <= kSlots; ++j) {
            // The comparison is between upper-cased copies, so letter case does not decide the
            // order. Because it uses a strict <, equal names are not swapped.
            if (upperEach(state.names.nameSlots[j]) < upperEach(state.names.nameSlots[i])) {
                std::swap(state.names.nameSlots[i], state.names.nameSlots[j]);
                std::swap(state.names.nameActive[i], state.names.nameActive[j]);
            }
        }
    }
}

void clearSentinels(GameState& state) {
    for (int i = 1; i <= kSlots; ++i) {
        // Trimming before the comparison also clears a sentinel that has picked up blanks.
        if (trimBlanks(state.names.nameSlots[i]) == kSentinel)
            state.names.nameSlots[i].clear();
    }
}

} // namespace

QStringList builtInNames() {
    return {QStringLiteral("Anna"),  QStringLiteral("Ben"),    QStringLiteral("Clara"),
            QStringLiteral("David"), QStringLiteral("Emma"),   QStringLiteral("Felix"),
            QStringLiteral("Greta"), QStringLiteral("Hannes"), QStringLiteral("Ida"),
            QStringLiteral("Jonas"), QStringLiteral("Lena"),   QStringLiteral("Moritz")};
}

bool readNameList(GameState& state) {
    for (int i = 1; i <= kSlots; ++i) {
        // Every slot is cleared first, so a file that ends early leaves the slots it lacks empty
        // and unmarked.
        state.names.nameSlots[i].clear();
        state.names.nameActive[i] = 0;
    }

    RecordReader in;
    const QString file = acceptedNameListFile(state.settings.nameListFile);
    // With no accepted file name the reader stays default-constructed, and in.ok() below decides
    // whether the built-in list is used.
    if (!file.isEmpty())
        in = RecordReader::fromFile(state.folders.dataDir + file);
    in.skip(); // the header may hold anything
    for (int i = 1; i <= kSlots && in.ok(); ++i) {
        in.readText(state.names.nameSlots[i]);
        in.readNumber(state.names.nameActive[i]);
    }
    if (in.ok())
        return true;

    // Fallback: the twelve built-in names fill the first slots in order, and any slot beyond them
    // gets a single blank and no mark.
    const QStringList names = builtInNames();
    for (int i = 1; i <= kSlots; ++i) {
        if (i <= names.size()) {
            state.names.nameSlots[i] = names[i - 1];
        } else {
            state.names.nameSlots[i] = QStringLiteral(" ");
            state.names.nameActive[i] = 0;
        }
    }
    // The first two names are marked so that a game can start with two players. The false return
    // tells the caller the built-in list is in use.
    state.names.nameActive[1] = 1;
    state.names.nameActive[2] = 1;
    return false;
}

bool writeNameList(GameState& state) {
    // The accepted or default file name is written back into the settings, so the next read finds
    // the file written here.
    state.settings.nameListFile = acceptedNameListFile(state.settings.nameListFile);
    if (state.settings.nameListFile.isEmpty())
        state.settings.nameListFile = Defaults::NameListFile;
    RecordWriter out;
    // A header record comes first, then one name and one flag per slot, the same order
    // readNameList expects.
    out.text(fileHeader());
    for (int i = 1; i <= kSlots; ++i) {
        out.text(state.names.nameSlots[i]);
        out.number(state.names.nameActive[i]);
    }
    return out.commit(state.folders.dataDir + state.settings.nameListFile);
}

void sortAlphabetically(GameState& state) {
    trimAndMarkEmpty(state);
    exchangeSort(state);
    clearSentinels(state);
}

void sortActiveFirst(GameState& state) {
    trimAndMarkEmpty(state);
    for (int i = 1; i <= kSlots; ++i) {
        // Only a flag of exactly 1 counts as marked.
        if (state.names.nameActive[i] == 1)
            state.names.nameSlots[i].prepend(kActivePrefix);
    }
    exchangeSort(state);
    for (int i = 1; i <= kSlots; ++i) {
        // The prefix is stripped after sorting, so no stored name keeps it.
        if (state.names.nameSlots[i].startsWith(kActivePrefix))
            state.names.nameSlots[i].remove(0, 1);
    }
    clearSentinels(state);
}

bool isStorableNameChar(QChar c) {
    const char16_t u = c.unicode();
    // Control characters, DEL, the C1 controls and the double quote are refused. Any other
    // character must also be encodable in Windows-1252.
    if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F) || c == QLatin1Char('"'))
        return false;
    return Cp1252::canEncode(c);
}

bool isStorableName(const QString& name) {
    for (const QChar c : name) {
        if (!isStorableNameChar(c))
            return false;
    }
    return true;
}

bool isNamedSlot(const QString& name) {
    // Any white space counts as empty here, unlike trimBlanks, which trims only the blank.
    return !name.trimmed().isEmpty();
}

QStringList markedPlayers(const GameState& state) {
    QStringList names;
    for (int j = 1; j <= kSlots; ++j) {
        if (state.names.nameActive[j] == 1 && isNamedSlot(state.names.nameSlots[j]))
            names << state.names.nameSlots[j];
    }
    return names;
}

QStringList collectActivePlayers(const GameState& state, PlayerNotices& notices) {
    const QStringList names = markedPlayers(state);
    // No marked name triggers noPlayerMarked and exactly one triggers onePlayerMarked. The names
    // are returned in every case.
    if (names.isEmpty())
        notices.noPlayerMarked();
    else if (names.size() == 1)
        notices.onePlayerMarked();
    return names;
}
