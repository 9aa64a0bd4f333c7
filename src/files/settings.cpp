/*
 * Reads and writes the start settings and limits files as record files, and derives the game's
 * folders from the data tree. recordDirectories finds the tree and the user folder. deriveFolders
 * then builds every subfolder from startDir, and only after that do readStartSettings,
 * writeStartSettings and readLimits have a dataDir to use. Each reader takes values into the state
 * only once the whole file has been read without failure; otherwise it puts in its fallbacks.
 */
#include "files/settings.h"

#include "files/datafolders.h"
#include "files/records.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

const QString kStartFile = QStringLiteral("KX_Start.ini");
const QString kLimitsFile = QStringLiteral("KX_Max.ini");

// These are the fallbacks of readStartSettings. They replace all four settings together, so a
// half-read file never mixes its values with defaults.
void startDefaults(GameState& state) {
    state.settings.language = Defaults::Language;
    state.settings.backNumber = 1;
    state.catalogue.currentGroup = 1;
    state.settings.startWithQuestions = 0;
    state.settings.nameListFile = Defaults::NameListFile;
}

} // namespace

QString nameListFileName(int k) {
    return QStringLiteral("skx_names%1.dat").arg(k);
}

// Compares case-blind against each of the NameListCount names and returns the game's own spelling.
// "Skx_Names4.dat" gives "skx_names4.dat", while "../skx_names4.dat" matches none and gives
// Defaults::NameListFile.
QString acceptedNameListFile(const QString& value) {
    if (value.isEmpty())
        return value;
    for (int k = 1; k <= NameListCount; ++k) {
        const QString name = nameListFileName(k);
        if (value.compare(name, Qt::CaseInsensitive) == 0)
            return name;
    }
    return Defaults::NameListFile;
}

QString fileHeader() {
    return QStringLiteral("Super Klappix Datei");
}

void recordDirectories(GameState& state) {
    // Without an application object there is no program folder to ask for, so an empty one is
    // passed on.
    const QString programFolder =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    const DataFolders folders =
        locateDataFolders(programFolder, QDir::currentPath(),
                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    useDataFolders(folders);
    state.folders.startDir = folders.tree;
    state.folders.userDataDir = folders.user;
}

void deriveFolders(GameState& state) {
    state.folders.programDir = state.folders.startDir;
    if (!state.folders.programDir.endsWith(QLatin1Char('/')))
        state.folders.programDir += QLatin1Char('/');
    const QString kxx = state.folders.programDir + QStringLiteral("KXX");
    state.folders.soundDir = kxx + QStringLiteral("/Ton/");
    state.backs.backsDirN = kxx + QStringLiteral("/XRn/");
    state.backs.backsDirR = kxx + QStringLiteral("/XRr/");
    state.backs.backsDirR2 = kxx + QStringLiteral("/XRr2/");
    state.backs.backsDirR3 = kxx + QStringLiteral("/XRr3/");
    state.backs.backsDir = state.backs.backsDirN;
    state.folders.graphicsDir = kxx + QStringLiteral("/Gra/");
    state.folders.dataDir = kxx + QLatin1Char('/');
}

bool readStartSettings(GameState& state) {
    RecordReader in = RecordReader::fromFile(state.folders.dataDir + kStartFile);
    if (in.text() != fileHeader() || in.failed()) {
        startDefaults(state);
        return false;
    }
    // Each skip() passes over a section label. The values are held in locals and taken over only
    // when the reader has not failed by the last one.
    in.skip();
    const QString language = in.text();
    in.skip();
    const qint16 backNumber = in.number();
    in.skip();
    const QString nameListFile = in.text();
    in.skip();
    const qint16 startWithQuestions = in.number();
    if (in.failed()) {
        startDefaults(state);
        return false;
    }
    state.settings.language = language;
    state.settings.backNumber = backNumber;
    state.settings.nameListFile = acceptedNameListFile(nameListFile);
    state.settings.startWithQuestions = startWithQuestions;
    state.catalogue.currentGroup = 1;
    return true;
}

bool writeStartSettings(const GameState& state) {
    RecordWriter out;
    // The records come in the order readStartSettings reads them, label before value, so a setting
    // added here needs the same place there.
    out.text(fileHeader());
    out.text(QStringLiteral("[Sprache]"));
    out.text(state.settings.language);
    out.text(QStringLiteral("[Rücken]"));
    out.number(state.settings.backNumber);
    out.text(QStringLiteral("[Namenliste]"));
    out.text(state.settings.nameListFile);
    out.text(QStringLiteral("[Starte m Fragefenster]"));
    out.number(state.settings.startWithQuestions);
    return out.commit(state.folders.dataDir + kStartFile);
}

bool readLimits(GameState& state) {
    RecordReader in = RecordReader::fromFile(state.folders.dataDir + kLimitsFile);
    bool ok = in.text() == fileHeader() && in.ok();
    qint16 groupCount = 0;
    qint16 backMax = 0;
    if (ok) {
        in.skip();
        groupCount = in.number();
        in.skip();
        backMax = in.number();
        // Every window looks up group 1 and back 1, so a count below 1 is as good as none.
        ok = in.ok() && groupCount >= 1 && backMax >= 1;
    }
    // Both counts fall back together: if one is valid and the other is not, each still becomes 1.
    state.catalogue.groupCount = ok ? groupCount : qint16(1);
    state.backs.backMax = ok ? backMax : qint16(1);
    return ok;
}
