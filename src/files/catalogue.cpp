/*
 * Loads the picture groups into the state's catalogue from one of three sources: the standard data
 * file, a family's Private.dat, or a picture-set file. A fourth reader loads the group titles and
 * texts from a language file. The group readers fill a Groups scratch whose tables are sized by
 * tableSize, then move them into the catalogue with storeIn. storeIn also grows the back-style,
 * title and text tables to the same size without emptying them. readGroupTexts reads nothing while
 * the groups in force came from Private.dat or a picture set, which namedByOwnFiles tells from the
 * folder prefix of group 1.
 */
#include "files/catalogue.h"

#include "files/owngroups.h"
#include "files/records.h"

namespace {

const QString kCardPrefix = QStringLiteral("K0000");
const QString kJokerPrefix = QStringLiteral("J00");

// Group 1 is looked up by every window, so the tables always reach it.
int tableSize(int groupCount) {
    // Index 0 is left unused, hence the + 1. A count of 0 or below still gives size 2: groupCount
    // 0 gives 2, and groupCount 5 gives 6.
    return qMax(groupCount, 1) + 1;
}

template <typename T> void clearTable(QVector<T>& table, int size) {
    // Clearing before resizing makes every slot default-constructed instead of keeping an old
    // value.
    table.clear();
    table.resize(size);
}

// Grows a table that must not lose its content.
template <typename T> void reach(QVector<T>& table, int size) {
    // The table only ever grows, so entries already present survive.
    if (table.size() < size)
        table.resize(size);
}

// The per-group tables every reader refills; the back style and the texts are handled apart.
struct Groups {
    QVector<QString> folder, cardPrefix, jokerPrefix;
    QVector<qint16> pictureCount, jokerCount;

    explicit Groups(int size) {
        clearTable(folder, size);
        clearTable(cardPrefix, size);
        clearTable(jokerPrefix, size);
        clearTable(pictureCount, size);
        clearTable(jokerCount, size);
    }

    // The sum of the picture counts, or -1 beyond the 16-bit range.
    int total(int count) const {
        // The sum is taken in int so that 16-bit counts cannot overflow while adding. Two groups
        // of 20000 pictures give 40000, which is reported as -1.
        int sum = 0;
        for (int g = 1; g <= count; ++g)
            sum += pictureCount[g];
        return sum > 32767 || sum < -32768 ? -1 : sum;
    }

    void storeIn(GameState& state) {
        // The tables are moved out, so a Groups object is spent after this call. The moved folder
        // table's size then sets how far the remaining tables must reach.
        state.catalogue.groupFolder = std::move(folder);
        state.catalogue.groupCardPrefix = std::move(cardPrefix);
        state.catalogue.groupJokerPrefix = std::move(jokerPrefix);
        state.catalogue.groupPictureCount = std::move(pictureCount);
        state.catalogue.groupJokerCount = std::move(jokerCount);
        const int size = state.catalogue.groupFolder.size();
        reach(state.catalogue.groupBackStyle, size);
        reach(state.catalogue.groupTitle, size);
        reach(state.catalogue.groupText, size);
    }
};

// The groups in force are named by their own files (a family's Private.dat, a picture set), not
// by the group texts, and keep those names in every language.
bool namedByOwnFiles(const GameState& state) {
    // value(1) gives an empty string when the table is too short, and that counts as not named by
    // own files.
    const QString folder = state.catalogue.groupFolder.value(1);
    return folder.startsWith(QLatin1String("PRI/")) || folder.startsWith(QLatin1String("DLO/"));
}

} // namespace

QString picturesMissingText() {
    return QStringLiteral(
        "Bilder fehlen / No pictures / Pas d'images / No hay imágenes / Geen plaatjes");
}

bool readCatalogue(GameState& state, CatalogueFailure& failure) {
    RecordReader in =
        RecordReader::fromFile(state.folders.dataDir + QStringLiteral("KX_KDaten.dat"));
    // The first record is skipped as the header, and each group below also skips one leading
    // field.
    in.skip();
    const int count = state.catalogue.groupCount;
    Groups groups(tableSize(count));
    // The back styles are kept outside Groups because storeIn only grows groupBackStyle, whereas
    // this reader replaces the whole table.
    QVector<qint16> backStyle(tableSize(count), 0);
    // Reading stops at the first failed record, and the later groups keep their default values.
    for (int g = 1; g <= count && in.ok(); ++g) {
        in.skip();
        groups.cardPrefix[g] = kCardPrefix;
        groups.folder[g] = QStringLiteral("KXP/") + in.text() + QLatin1Char('/');
        groups.jokerPrefix[g] = kJokerPrefix;
        in.readNumber(groups.jokerCount[g], RecordReader::NonNumber::Error);
        in.readNumber(groups.pictureCount[g], RecordReader::NonNumber::Error);
        in.readNumber(backStyle[g], RecordReader::NonNumber::Error);
    }
    const int total = groups.total(count);
    // The tables are stored even when the read fails, so the catalogue then holds the groups that
    // were read and defaults for the rest.
    groups.storeIn(state);
    state.catalogue.groupBackStyle = backStyle;
    state.catalogue.catalogueDir = state.folders.programDir;
    // On failure or an overflowing sum, totalPictures keeps its old value and picturesMissing() is
    // called before returning false.
    if (in.failed() || total < 0) {
        failure.picturesMissing();
        return false;
    }
    state.catalogue.totalPictures = static_cast<qint16>(total);
    return true;
}

QString groupTextFileName(const QString& language) {
    if (language == QLatin1String("D"))
        return QStringLiteral("Sprache_de.dat");
    if (language == QLatin1String("S"))
        return QStringLiteral("Sprache_es.dat");
    if (language == QLatin1String("F"))
        return QStringLiteral("Sprache_fr.dat");
    if (language == QLatin1String("NL"))
        return QStringLiteral("Sprache_nl.dat");
    return QStringLiteral("Sprache_en.dat");
}

bool readGroupTexts(GameState& state) {
    // Returns true without touching the titles and texts, so the family's own names stay in force.
    if (namedByOwnFiles(state))
        return true;
    RecordReader in =
        RecordReader::fromFile(state.folders.dataDir + groupTextFileName(state.settings.language));
    in.skip();
    const int count = state.catalogue.groupCount;
    // Titles and texts are cleared to the new size before reading, so any group the file lacks
    // stays empty.
    clearTable(state.catalogue.groupTitle, tableSize(count));
    clearTable(state.catalogue.groupText, tableSize(count));
    for (int g = 1; g <= count && in.ok(); ++g) {
        in.skip();
        QString title;
        QString text;
        // A group is taken whole or not at all.
        if (in.readText(title) && in.readText(text)) {
            state.catalogue.groupTitle[g] = title;
            state.catalogue.groupText[g] = text;
        }
    }
    state.catalogue.catalogueDir = state.folders.programDir;
    // true only if no read failed, including the last group's.
    return in.ok();
}

bool readPrivatePictures(GameState& state) {
    OwnGroupList list;
    // The count is reset first, so every false return below leaves it at 0.
    state.catalogue.privateGroupCount = 0;
    if (!readOwnGroupList(state.folders.programDir + QStringLiteral("Private.dat"), list) ||
        list.groups.isEmpty())
        return false;

    // Read aside first: a damaged file must leave the catalogue in force as it was.
    const int count = int(list.groups.size());
    Groups groups(tableSize(count));
    for (int g = 1; g <= count; ++g) {
        // list.groups starts at 0 while the tables start at 1, hence g - 1.
        const OwnGroupEntry& entry = list.groups[g - 1];
        groups.cardPrefix[g] = kCardPrefix;
        groups.folder[g] = QStringLiteral("PRI/") + entry.folder + QLatin1Char('/');
        groups.jokerPrefix[g] = kJokerPrefix;
        groups.jokerCount[g] = entry.jokers;
        groups.pictureCount[g] = entry.pictures;
    }
    const int total = groups.total(count);
    // An overflowing sum is refused before anything is stored, so the catalogue in force stays
    // untouched.
    if (total < 0)
        return false;

    state.catalogue.privateGroupCount = qint16(count);
    // The private groups replace the group count, not only add to it.
    state.catalogue.groupCount = qint16(count);
    groups.storeIn(state);
    // Private groups always deal with the standard backs: their styles are 0, not the styles
    // the standard catalogue left in the table.
    for (int g = 1; g <= count; ++g) {
        state.catalogue.groupBackStyle[g] = 0;
        state.catalogue.groupTitle[g] = list.groups[g - 1].label;
        state.catalogue.groupText[g].clear();
    }
    state.catalogue.catalogueDir = state.folders.programDir;
    state.catalogue.totalPictures = static_cast<qint16>(total);
    return true;
}

bool readPictureSet(GameState& state) {
    RecordReader in =
        RecordReader::fromFile(state.pictureSet.setFilePath, RecordReader::Encoding::Utf8OrCp1252);
    // The first field is the set's name, and the second, read next, is its folder.
    const QString name = in.text();
    state.catalogue.groupCount = 1;
    Groups groups(tableSize(1));
    groups.cardPrefix[1] = kCardPrefix;
    const QString folder = folderBelow(in.text());
    // setFolder keeps exactly one trailing slash whether or not the file gave one.
    state.pictureSet.setFolder =
        folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    groups.folder[1] = QStringLiteral("DLO/") + folder + QLatin1Char('/');
    groups.jokerPrefix[1] = kJokerPrefix;
    bool good = readOwnCounts(in, groups.jokerCount[1], groups.pictureCount[1]);
    qint16 type = state.catalogue.catalogueType;
    // The number is read before the && so it is always attempted, even after the counts failed. A
    // null folder also makes the result false.
    good = in.readNumber(type, RecordReader::NonNumber::Error) && good && !folder.isNull();
    // The tables are stored whether or not the read was good, so a false return leaves the set's
    // group in force until the standard catalogue is read again.
    groups.storeIn(state);
    state.catalogue.groupTitle[1] = name;
    state.catalogue.groupText[1].clear();
    state.catalogue.catalogueType = type;
    state.catalogue.catalogueDir = state.folders.programDir;
    return good;
}
