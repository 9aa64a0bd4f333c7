#pragma once

#include <QLatin1String>
#include <QString>
#include <QVector>
#include <QtGlobal>

// What a card is: a picture number of the current group, or one of the codes below.
using CardCode = qint16;

namespace Card {
constexpr CardCode Joker = 10000;
constexpr CardCode Bonus = 20000;
constexpr CardCode Empty = 30000;
constexpr int Places = 105;    // card places Karte_0 .. Karte_104
constexpr int MaxPlayers = 18; // player and name slots 1 .. 18
// A picture of the group (1 .. its number of pictures), not a joker, bonus card or empty place.
constexpr bool isPicture(CardCode code) {
    return code >= 1 && code != Joker && code != Bonus && code != Empty;
}
} // namespace Card

// How large the windows are drawn: a percentage of their designed size. The keys step through
// Steps; fitting the main window to a small screen may go down to Min.
namespace Zoom {
constexpr int Normal = 100;
constexpr int Min = 60;
constexpr int Max = 300;
constexpr int Steps[] = {75, 90, 100, 125, 150, 175, 200, 250, 300};
} // namespace Zoom

// The values a fresh GameState holds and the start steps put back, each defined once.
namespace Defaults {
constexpr qint16 PointsPair = 5;
constexpr qint16 PointsUnequal = 0;
constexpr qint16 PointsJoker = -10;
constexpr qint16 PointsBonus = 10;
constexpr qint16 CountChoice = 34;
constexpr QLatin1String Language("D");
constexpr QLatin1String NameListFile("skx_names1.dat"); // the first of the six name lists
constexpr QLatin1String BackName("R0000");
constexpr QLatin1String PictureExt(".jpg");
} // namespace Defaults

// Where the pictures of the groups in force lie.
enum class CatalogueSource : qint16 {
    Catalogue = 1,  // catalogueDir + groupFolder: the standard or the private catalogue
    PictureSet = 2, // setFolderPath + setFolder: an opened picture set
};

// The one record every window and module shares (the game on the table is the engine's). Created
// in main and passed by reference;
// tests create as many independent ones as they like. Arrays that the game indexes from 1
// keep index 0 unused so that the indices read as the game speaks of them.
struct GameState {
    // ---- Card-count choice (applied by applyCountRow) ----
    qint16 countChoice = Defaults::CountChoice;
    qint16 cardCount = 0;
    qint16 pairCount = 0;
    qint16 jokerCount = 0;
    qint16 bonusCount = 0;
    qint16 deckSize = 0;
    qint16 mainWidth = 0; // layout units
    qint16 mainHeight = 0;
    qint16 countSelection = 0; // the card-count window's pending choice

    // ---- Scoring constants ----
    qint16 pointsPair = Defaults::PointsPair;
    qint16 pointsUnequal = Defaults::PointsUnequal;
    qint16 pointsJoker = Defaults::PointsJoker;
    qint16 pointsBonus = Defaults::PointsBonus;

    // ---- Settings, persisted in KX_Start.ini ----
    QString language = Defaults::Language; // "D", "E", "S", "F", "NL"
    qint16 backNumber = 1;
    QString nameListFile = Defaults::NameListFile;
    qint16 startWithQuestions = 0; // 1: ask for names, group and card count before the first game
    qint16 soundOff = 0;           // -1: muted; never stored

    // ---- Zoom (percent), remembered per user in the user folder ----
    qint16 zoomWanted = Zoom::Normal;  // the player's choice
    qint16 zoomPercent = Zoom::Normal; // in force: the choice, lowered while the main window
                                       // would not fit the screen at it

    // ---- Folders (every folder value ends with '/') ----
    QString startDir;
    QString userDataDir; // a family's own pictures; the settings too when the tree is read-only
    QString programDir;
    QString dataDir;
    QString soundDir;
    QString graphicsDir;

    // ---- Limits from KX_Max.ini ----
    qint16 groupCount = 1;
    qint16 backMax = 1;

    // ---- Name list (slots 1 .. 18) ----
    QVector<QString> nameSlots = QVector<QString>(Card::MaxPlayers + 1);
    QVector<qint16> nameActive = QVector<qint16>(Card::MaxPlayers + 1, 0);

    // ---- Picture catalogue (groups 1 .. groupCount; index 0 unused) ----
    qint16 currentGroup = 1;
    QVector<QString> groupFolder;
    QVector<QString> groupCardPrefix;
    QVector<QString> groupJokerPrefix;
    QVector<qint16> groupPictureCount;
    QVector<qint16> groupJokerCount;
    QVector<qint16> groupBackStyle;
    QVector<QString> groupTitle; // a group's name: the catalogue's title in the language in
                                 // force, the name a family gave its own group, a set's name
    QVector<QString> groupText;
    CatalogueSource catalogueSource = CatalogueSource::Catalogue;
    QString catalogueDir;
    qint16 catalogueType = 0; // back style in force, 0 .. 3
    qint16 totalPictures = 0;
    qint16 privateGroupCount = 0;
    QString pictureExt = Defaults::PictureExt;

    // ---- Opened picture set ----
    QString setFilePath;
    QString setFolderPath;
    QString setFileName;
    QString setFolder;

    // ---- Card backs ----
    QString backName = Defaults::BackName;
    QString backsDir;
    QString backsDirN;
    QString backsDirR;
    QString backsDirR2;
    QString backsDirR3;
};
