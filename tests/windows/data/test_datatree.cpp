// Checks the generated data tree the game runs in: every name the code asks for exists, the
// catalogue matches the pictures on disk, the pictures are real and the sounds load.

#include "files/catalogue.h"
#include "files/pathresolver.h"
#include "files/picturenames.h"
#include "files/settings.h"
#include "platform/sound.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSoundEffect>
#include <QtEndian>
#include <QtTest>

namespace {

// This is the root of the generated data tree, fixed at build time. Every path below is relative
// to it.
const QString kData = QStringLiteral(KLAPPIX_DATA_DIR);
// These are file-name suffixes. The game's language setting uses the codes D, E, S, F and NL
// instead.
const QStringList kSuffixes = {"de", "en", "es", "fr", "nl"};

// Records whether catalogue reading reported missing pictures, so a test can require that it did
// not.
class NoteFailure : public CatalogueFailure {
public:
    void picturesMissing() override { failed = true; }
    bool failed = false;
};

// Each test gets its own state: the start folder is the data root, and deriveFolders fills in the
// rest from it.
GameState freshState() {
    GameState state;
    state.folders.startDir = kData;
    deriveFolders(state);
    return state;
}

// The path goes through the game's resolvePath before the check, so a name is looked up the way
// the game looks it up.
bool exists(const QString& relative) {
    return QFileInfo::exists(resolvePath(kData + QLatin1Char('/') + relative));
}

// Share of pixels that stand out from the card's own background (taken just inside the frame):
// a blank picture has almost none.
double inkShare(const QImage& picture) {
    // Converting to 32-bit RGB lets each scan line be read directly as QRgb values.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // The background is sampled at one eighth of the width and one seventh of the height. For a
    // 105x129 card that is pixel (13, 18).
    const QRgb bg = image.pixel(image.width() / 8, image.height() / 7);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            // A pixel counts as ink when its three channel differences add up to more than 90.
            // White against a grey of 230 gives 3 × 25 = 75, which is not ink.
            if (qAbs(qRed(c) - qRed(bg)) + qAbs(qGreen(c) - qGreen(bg)) +
                    qAbs(qBlue(c) - qBlue(bg)) >
                90)
                ++ink;
        }
    }
    // The result is a fraction from 0 to 1, compared below with 0.05 for faces and 0.02 for layout
    // pictures.
    return double(ink) / (image.width() * image.height());
}

// The hash covers the decoded pixels, not the file bytes, so pictures are compared by what they
// show.
QByteArray pixelHash(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    return QCryptographicHash::hash(QByteArrayView(rgb.constBits(), rgb.sizeInBytes()),
                                    QCryptographicHash::Sha1);
}

// Every quoted name in the game's sources that ends in a data-file extension.
QStringList namesInSources() {
    // This matches a double-quoted literal, escaped characters included, whose text ends in one of
    // the data extensions in any case. Group 1 is the text without its quotes.
    static const QRegularExpression literal(
        QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*\\.(?:jpg|ico|wst|dat|rtf))\""),
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> names;
    QDirIterator it(QStringLiteral(KLAPPIX_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // Unreadable files are skipped here; they add no rows.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = literal.globalMatch(text);
        while (matches.hasNext())
            names.insert(matches.next().captured(1).replace(QStringLiteral("\\\\"), "/"));
    }
    // The set drops repeated names, and sorting keeps the row order the same from run to run.
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

// Where a bare name from the code lives in the tree.
QString locate(const QString& name) {
    // The folders are tried in this order, ending with the data root itself. The first folder
    // holding the name wins, and an empty string means none does.
    for (const QString& folder : {QStringLiteral("KXX/Gra/"), QStringLiteral("KXX/"),
                                  QStringLiteral("KXX/Ton/"), QString()}) {
        if (exists(folder + name))
            return folder + name;
    }
    return {};
}

} // namespace

class TestDataTree : public QObject {
    Q_OBJECT

private slots:
    void namesInCodeExist_data();
    void namesInCodeExist();
    void knownNamesExist_data();
    void knownNamesExist();
    void catalogueMatchesPictures();
    void groupTextsInEveryLanguage();
    void pictureNamesInEveryLanguage_data();
    void pictureNamesInEveryLanguage();
    void backsInEveryFolder();
    void privateGroupAndPictureSet();
    void pointerIcons();
    void picturesHaveTheirLayoutSizes_data();
    void picturesHaveTheirLayoutSizes();
    void largePicturesBesideThePictures();
    void soundsAreWaves();
    void soundEffectLoads();
    void rulesAreRtf();
};

void TestDataTree::namesInCodeExist_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : namesInSources()) {
        // Names the game writes itself, and pieces that code completes at run time.
        if (name.startsWith(QLatin1String("skx_names"), Qt::CaseInsensitive) ||
            name == QLatin1String("KX_Spielstand.dat") || name.contains(QLatin1Char('%')) ||
            name.contains(QLatin1Char('<')) || name.startsWith(QLatin1Char('.')) ||
            name.startsWith(QLatin1Char('-')) || name.startsWith(QLatin1Char('_')))
            continue;
        // Each row is named after the file, so a failure names the missing file directly.
        QTest::newRow(qPrintable(name)) << name;
    }
}

void TestDataTree::namesInCodeExist() {
    QFETCH(QString, name);
    QVERIFY2(!locate(name).isEmpty(), qPrintable(name + " is asked for but not in the tree"));
}

void TestDataTree::knownNamesExist_data() {
    QTest::addColumn<QString>("path");
    const QStringList topics = {
        "Kartenzahl",    "Spieler", "Punkte",       "Thema",     "Rückseite",
        "Einstellungen", "Infos",   "Programmende", "Spielende", "WEB"};
    // 10 topics times 5 languages give 50 heading pictures such as Y_Thema_es.jpg.
    for (const QString& topic : topics)
        for (const QString& lang : kSuffixes)
            QTest::newRow(qPrintable(topic + lang))
                << QStringLiteral("KXX/Gra/Y_%1_%2.jpg").arg(topic, lang);
    const QStringList gra = {
        // Picture store: pointers, plates and lamps.
        "EndeMaus.ico", "Hand1.ico", "Hand2.ico", "Hand5.ico", "Hand6.ico", "Hand_normal.ico",
        "Joker_Ikon.ico", "Bonus_Ikon.ico", "Hand_ENDE.ico", "Hand_END.ico", "Hand_FIN.ico",
        "Hand_EINDE.ico", "NamenEin.jpg", "NamenAus.jpg", "Ampel_aus.jpg", "Ampel_gelb.jpg",
        "Ampel_rot.jpg", "X_Greifhand_re2.ico", "X_GreifHand_re2.ico", "X_Greifhand_re3.ico",
        // Pictures whose controls carry no file name of their own.
        "START_gedrückt.jpg", "START_normal.jpg", "Optionen_normal.jpg", "Namensleiste.jpg",
        "Pfeil_leer.jpg", "Button12n.jpg", "SpNLN.jpg", "Gesicht0.jpg", "Gesicht1.jpg",
        "Gesicht2.jpg", "Gesicht3.jpg", "Gesicht5.jpg", "Gesichtrahmen.jpg", "Punkte_Deko.jpg",
        // Title pictures and the picture pairs of every window.
        "Titelbild.jpg", "Mibo.jpg", "Mädchen.jpg", "Button07bg.jpg", "Button10closed.jpg",
        "Lampe_an.jpg", "Lampe_aus.jpg", "Unterstrich0.jpg", "Unterstrich1.jpg"};
    for (const QString& name : gra)
        QTest::newRow(qPrintable(name)) << QStringLiteral("KXX/Gra/") + name;
    // Buttons 1 to 12 each have a g and an n picture, except number 10, which has only g: 23 rows.
    // The file number is padded to two digits, so 1 becomes Button01g.jpg.
    for (int b = 1; b <= 12; ++b)
        for (const char* kind : {"g", "n"})
            if (b != 10 || QLatin1String(kind) == QLatin1String("g"))
                QTest::newRow(qPrintable(QStringLiteral("Button%1%2").arg(b).arg(kind)))
                    << QStringLiteral("KXX/Gra/Button%1%2.jpg")
                           .arg(b, 2, 10, QLatin1Char('0'))
                           .arg(kind);
    // Six numbers in blue and red give 12 pictures such as 3-rot.jpg.
    for (int k = 1; k <= 6; ++k)
        for (const char* colour : {"blau", "rot"})
            QTest::newRow(qPrintable(QStringLiteral("list%1%2").arg(k).arg(colour)))
                << QStringLiteral("KXX/Gra/%1-%2.jpg").arg(k).arg(colour);
    const QStringList sounds = {"Titel", "Joker", "APPLAUS1", "APPLAUS2", "Ungleich", "SpielEnde",
                                "Mmh",   "OFF",   "Halloo",   "Hallo",    "Gitarre",  "Ding"};
    for (const QString& s : sounds)
        QTest::newRow(qPrintable(s)) << QStringLiteral("KXX/Ton/%1.wst").arg(s);
    // These eight card sounds plus the 12 named ones make the 20 sounds that soundsAreWaves
    // counts.
    for (int k = 1; k <= 8; ++k)
        QTest::newRow(qPrintable(QStringLiteral("Karte%1").arg(k)))
            << QStringLiteral("KXX/Ton/Karte%1.wst").arg(k);
    for (const QString& lang : kSuffixes) {
        QTest::newRow(qPrintable("rules " + lang))
            << QStringLiteral("DOCs/Spielregeln_%1.rtf").arg(lang);
        QTest::newRow(qPrintable("texts " + lang))
            << QStringLiteral("KXX/Sprache_%1.dat").arg(lang);
    }
    QTest::newRow("catalogue") << QStringLiteral("KXX/KX_KDaten.dat");
    QTest::newRow("limits") << QStringLiteral("KXX/KX_Max.ini");
    QTest::newRow("private") << QStringLiteral("Private.dat");
}

void TestDataTree::knownNamesExist() {
    QFETCH(QString, path);
    QVERIFY2(exists(path), qPrintable(path + " is missing"));
}

void TestDataTree::catalogueMatchesPictures() {
    GameState state = freshState();
    // Limits are read first. Only after them does readCatalogue fill in the groups.
    QVERIFY(readLimits(state));
    QVERIFY2(state.catalogue.groupCount >= 12, "at least twelve picture groups");
    NoteFailure failure;
    QVERIFY(readCatalogue(state, failure));
    QVERIFY(!failure.failed);
    // Groups are numbered from 1.
    for (qint16 g = 1; g <= state.catalogue.groupCount; ++g) {
        const QString folder = state.catalogue.groupFolder[g];
        QVERIFY2(state.catalogue.groupPictureCount[g] >= 60, qPrintable(folder));
        QVERIFY2(state.catalogue.groupJokerCount[g] >= 1, qPrintable(folder));
        QVERIFY(state.catalogue.groupBackStyle[g] >= 0 && state.catalogue.groupBackStyle[g] <= 3);
        QSet<QByteArray> faces;
        // Faces run from 0 up to and including the count, so a group has count + 1 face files.
        for (qint16 n = 0; n <= state.catalogue.groupPictureCount[g]; ++n) {
            const QString file = groupPictureFile(state, g, state.catalogue.groupCardPrefix[g], n);
            const QImage image(file);
            QVERIFY2(!image.isNull(), qPrintable(file));
            // Every face has the card size of 105x129 pixels.
            QCOMPARE(image.size(), QSize(105, 129));
            QVERIFY2(inkShare(image) > 0.05, qPrintable(file + " looks blank"));
            // Hashes of the decoded pixels catch the same face saved under two numbers.
            QVERIFY2(!faces.contains(pixelHash(image)), qPrintable(file + " repeats a face"));
            faces.insert(pixelHash(image));
        }
        // No picture beyond the count: the catalogue tells the truth about the folder.
        QVERIFY(
            !QFileInfo::exists(groupPictureFile(state, g, state.catalogue.groupCardPrefix[g],
                                                qint16(state.catalogue.groupPictureCount[g] + 1))));
        // Jokers, unlike faces, are numbered from 1.
        for (qint16 j = 1; j <= state.catalogue.groupJokerCount[g]; ++j) {
            const QString file = groupPictureFile(state, g, state.catalogue.groupJokerPrefix[g], j);
            QVERIFY2(!QImage(file).isNull(), qPrintable(file));
        }
        QVERIFY(
            !QFileInfo::exists(groupPictureFile(state, g, state.catalogue.groupJokerPrefix[g],
                                                qint16(state.catalogue.groupJokerCount[g] + 1))));
    }
}

void TestDataTree::groupTextsInEveryLanguage() {
    // A fresh state for each language keeps texts from one language out of the next.
    for (const char* code : {"D", "E", "S", "F", "NL"}) {
        GameState state = freshState();
        QVERIFY(readLimits(state));
        state.settings.language = QLatin1String(code);
        QVERIFY2(readGroupTexts(state), code);
        QSet<QString> titles;
        for (qint16 g = 1; g <= state.catalogue.groupCount; ++g) {
            QVERIFY2(!state.catalogue.groupTitle[g].trimmed().isEmpty(), code);
            // A group text of 60 characters or fewer counts as too short.
            QVERIFY2(state.catalogue.groupText[g].size() > 60, code);
            titles.insert(state.catalogue.groupTitle[g]);
        }
        // If two groups shared a title, the set would be smaller than the group count.
        QCOMPARE(titles.size(), int(state.catalogue.groupCount));
    }
}

void TestDataTree::pictureNamesInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dog");   // what face 1 of the animals shows
    QTest::addColumn<QString>("shape"); // face 1 of the shapes
    QTest::addColumn<QString>("sign");  // face 27 of the signs: the first number
    QTest::newRow("de") << "D"
                        << "Hundegesicht"
                        << "Kreis in Rot"
                        << "Zahl 1";
    QTest::newRow("en") << "E"
                        << "dog face"
                        << "red circle"
                        << "number 1";
    QTest::newRow("es") << "S"
                        << "cara de perro"
                        << "círculo de color rojo"
                        << "número 1";
    QTest::newRow("fr") << "F"
                        << "tête de chien"
                        << "cercle de couleur rouge"
                        << "nombre 1";
    QTest::newRow("nl") << "NL"
                        << "hondengezicht"
                        << "cirkel in het rood"
                        << "getal 1";
}

// Every picture of every group can be said by a screen reader: one name per face, in the order
// of the faces, read back through the game's reader; only a few emoji newer than the annotations
// go without one (the game then says "picture n").
void TestDataTree::pictureNamesInEveryLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, dog);
    QFETCH(QString, shape);
    QFETCH(QString, sign);
    GameState state = freshState();
    QVERIFY(readLimits(state));
    NoteFailure failure;
    QVERIFY(readCatalogue(state, failure));
    state.settings.language = language;
    for (qint16 g = 1; g <= state.catalogue.groupCount; ++g) {
        // The list has one name per counted face. Index 0 belongs to face 1, so index 26 is face
        // 27.
        const QStringList names = readPictureNames(state, g);
        const QString folder = state.catalogue.groupFolder[g];
        QCOMPARE(names.size(), int(state.catalogue.groupPictureCount[g]));
        // An empty string marks a face without a name, and a group may have at most three.
        QVERIFY2(names.count(QString()) <= 3, qPrintable(folder));
        // Two faces that sound alike could not be told apart by ear.
        QStringList named = names;
        named.removeAll(QString());
        // The set is as large as the list only if no name appears twice.
        QCOMPARE(QSet<QString>(named.begin(), named.end()).size(), named.size());
        if (folder.contains(QLatin1String("Tiere")))
            QCOMPARE(names.first(), dog);
        if (folder.contains(QLatin1String("Formen")))
            QCOMPARE(names.first(), shape);
        if (folder.contains(QLatin1String("Zeichen")))
            QCOMPARE(names.value(26), sign);
    }
    // A picture set has them too; an unknown language has none.
    state.catalogue.catalogueSource = CatalogueSource::PictureSet;
    state.pictureSet.setFolderPath = kData + QStringLiteral("/DLO/");
    state.pictureSet.setFolder = QStringLiteral("Bauernhof/");
    QVERIFY(readPictureNames(state, 1).size() >= 60);
    state.settings.language = QStringLiteral("X");
    // The unknown language "X" gives an empty list, not a fallback.
    QVERIFY(readPictureNames(state, 1).isEmpty());
}

void TestDataTree::backsInEveryFolder() {
    GameState state = freshState();
    QVERIFY(readLimits(state));
    QVERIFY(state.backs.backMax >= 24);
    // Each of the back styles 0 to 3 has its own backs, chosen through applyBackStyle.
    for (qint16 style = 0; style <= 3; ++style) {
        applyBackStyle(state, style);
        QSet<QByteArray> backs;
        for (qint16 b = 1; b <= state.backs.backMax; ++b) {
            const QImage image(backPictureFile(state, b));
            QVERIFY2(!image.isNull(), qPrintable(backPictureFile(state, b)));
            QCOMPARE(image.size(), QSize(105, 129));
            backs.insert(pixelHash(image));
        }
        // All backs of a style must look different, so no two of them may share a pixel hash.
        QCOMPARE(backs.size(), int(state.backs.backMax));
        QVERIFY(!QFileInfo::exists(backPictureFile(state, qint16(state.backs.backMax + 1))));
    }
}

void TestDataTree::privateGroupAndPictureSet() {
    GameState state = freshState();
    QVERIFY(readPrivatePictures(state));
    // Exactly one private group is expected, and it is group 1.
    QCOMPARE(state.catalogue.privateGroupCount, qint16(1));
    for (qint16 n = 0; n <= state.catalogue.groupPictureCount[1]; ++n)
        QVERIFY(
            !QImage(groupPictureFile(state, 1, state.catalogue.groupCardPrefix[1], n)).isNull());

    const QStringList sets = QDir(kData + "/DLO").entryList({"*.kxd"}, QDir::Files);
    QVERIFY(!sets.isEmpty());
    GameState set = freshState();
    set.pictureSet.setFilePath = kData + "/DLO/" + sets.first();
    set.pictureSet.setFolderPath = kData + "/DLO/";
    QVERIFY(readPictureSet(set));
    // The set's catalogue type, from 1 to 3, stands for a back style of its own.
    QVERIFY2(set.catalogue.catalogueType >= 1 && set.catalogue.catalogueType <= 3,
             "a set with its own back style");
    QVERIFY(set.catalogue.groupPictureCount[1] >= 52);
    // Without this switch, groupPictureFile would build paths in the game's own group folders.
    set.catalogue.catalogueSource = CatalogueSource::PictureSet;
    for (qint16 n = 0; n <= set.catalogue.groupPictureCount[1]; ++n)
        QVERIFY(!QImage(groupPictureFile(set, 1, set.catalogue.groupCardPrefix[1], n)).isNull());
    for (qint16 j = 1; j <= set.catalogue.groupJokerCount[1]; ++j)
        QVERIFY(!QImage(groupPictureFile(set, 1, set.catalogue.groupJokerPrefix[1], j)).isNull());
}

void TestDataTree::pointerIcons() {
    QStringList icons = QDir(kData + "/KXX/Gra").entryList({"*.ico"}, QDir::Files);
    // Versions at twice the size are left out so that each pointer is counted once here.
    icons.removeIf([](const QString& name) { return name.contains("@2x."); });
    QVERIFY(icons.size() >= 14);
    for (const QString& name : icons) {
        // The pointer and its version at twice the size (for screens with scaling).
        for (const int scale : {1, 2}) {
            const QString file =
                scale == 1 ? name : name.chopped(4) + QStringLiteral("@%1x.ico").arg(scale);
            // The format is given explicitly, so the file is read as an icon whatever its name.
            QImageReader reader(kData + "/KXX/Gra/" + file, "ico");
            const QImage icon = reader.read();
            QVERIFY2(!icon.isNull(), qPrintable(file));
            QCOMPARE(icon.size(), QSize(32, 32) * scale);
            QVERIFY(icon.hasAlphaChannel());
            // Transparent around the hand, and the hand's tip near the top-left hotspot.
            QCOMPARE(qAlpha(icon.pixel(icon.width() - 1, 0)), 0);
            bool tip = false;
            // The tip is searched for in the top-left 8x8 pixels, 16x16 at double size, as any
            // pixel more than half opaque.
            for (int y = 0; y < 8 * scale; ++y)
                for (int x = 0; x < 8 * scale; ++x)
                    tip = tip || qAlpha(icon.pixel(x, y)) > 128;
            QVERIFY2(tip, qPrintable(file + ": nothing near the hotspot"));
        }
    }
}

void TestDataTree::picturesHaveTheirLayoutSizes_data() {
    // Sizes of the controls (layout units / 15), so no picture is stretched out of shape.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // 750 layout units / 15 = 50 pixels a side.
    QTest::newRow("button") << "Button01n.jpg" << QSize(50, 50);
    QTest::newRow("pencil") << "Stift_ruht.jpg" << QSize(54, 36);
    QTest::newRow("eraser") << "RadierButton_normal.jpg" << QSize(57, 39);
    QTest::newRow("list") << "3-rot.jpg" << QSize(49, 57);
    QTest::newRow("underline") << "Unterstrich1.jpg" << QSize(49, 9);
    QTest::newRow("plate") << "NamenEin.jpg" << QSize(172, 25);
    QTest::newRow("lamp") << "Lampe_an.jpg" << QSize(36, 33);
    QTest::newRow("title") << "Titelbild.jpg" << QSize(457, 345);
    QTest::newRow("child") << "Mibo.jpg" << QSize(161, 121);
    QTest::newRow("girl") << "Mädchen.jpg" << QSize(225, 201);
    QTest::newRow("heading count") << "Y_Kartenzahl_fr.jpg" << QSize(265, 73);
    QTest::newRow("heading players") << "Y_Spieler_de.jpg" << QSize(289, 73);
    QTest::newRow("heading scores") << "Y_Punkte_nl.jpg" << QSize(305, 81);
    QTest::newRow("heading groups") << "Y_Thema_es.jpg" << QSize(281, 65);
    QTest::newRow("heading backs") << "Y_Rückseite_en.jpg" << QSize(313, 65);
}

void TestDataTree::picturesHaveTheirLayoutSizes() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image(kData + "/KXX/Gra/" + name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
    // Layout pictures may be mostly plain, so the threshold is lower than for faces.
    QVERIFY(inkShare(image) > 0.02);
}

// Every picture and pointer has its version at twice the size beside it, listed in the generator's
// manifest like the picture itself, so that a new run keeps both up to date (or leaves both alone).
void TestDataTree::largePicturesBesideThePictures() {
    QFile manifest(kData + "/KXX/.datagen-manifest");
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    // A line reads "f ", then 64 hex digits, a space and the path. The path therefore starts at
    // offset 2 + 64 + 1 = 67.
    QMap<QString, QByteArray> listed; // file -> SHA-256
    while (!manifest.atEnd()) {
        const QByteArray line = manifest.readLine().trimmed();
        // Lines of any other kind are ignored.
        if (line.startsWith("f "))
            listed.insert(QString::fromUtf8(line.mid(67)), line.mid(2, 64));
    }
    int pictures = 0;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        const QString& file = it.key();
        // The web site's pictures are copies for the browser.
        if ((!file.endsWith(".jpg") && !file.endsWith(".ico")) || file.contains("@2x.") ||
            file.startsWith("Web/"))
            continue;
        ++pictures;
        const QString large = file.chopped(4) + "@2x" + file.right(4);
        QVERIFY2(listed.contains(large), qPrintable(large + " is not in the manifest"));
        QFile onDisk(kData + '/' + large);
        QVERIFY2(onDisk.open(QIODevice::ReadOnly), qPrintable(large + " is missing"));
        // The file on disk must hash to the digest in the manifest, compared in the lowercase hex
        // that toHex produces.
        QCOMPARE(QCryptographicHash::hash(onDisk.readAll(), QCryptographicHash::Sha256).toHex(),
                 listed.value(large));
        const QSize size = QImageReader(kData + '/' + file).size();
        // The large version is exactly twice as wide and twice as high.
        QCOMPARE(QImageReader(kData + '/' + large).size(), size * 2);
    }
    QVERIFY2(pictures > 1000, "faces, backs and the windows' pictures");
}

void TestDataTree::soundsAreWaves() {
    const QStringList sounds = QDir(kData + "/KXX/Ton").entryList({"*.wst"}, QDir::Files);
    // The 12 named sounds plus Karte1 to Karte8 make exactly 20.
    QCOMPARE(sounds.size(), 20);
    for (const QString& name : sounds) {
        const QString path = kData + "/KXX/Ton/" + name;
        // After the game's own check, the fields are read at the fixed offsets of a plain 44-byte
        // WAVE header.
        QVERIFY2(isCompleteWave(path), qPrintable(name));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.left(4), QByteArray("RIFF"));
        QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        // Offset 20 holds the sample format (1 is PCM) and offset 34 the bits per sample. Offset
        // 24 holds the sample rate and offset 40 the size of the data chunk.
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 20), quint16(1));  // PCM
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 34), quint16(16)); // 16-bit
        const quint32 rate = qFromLittleEndian<quint32>(bytes.constData() + 24);
        const quint32 data = qFromLittleEndian<quint32>(bytes.constData() + 40);
        // The file must be exactly the 44-byte header followed by the data, with no chunks after
        // it.
        QCOMPARE(qsizetype(data) + 44, bytes.size());
        // The division by 2 assumes one 16-bit channel. At 22050 Hz, 44100 bytes of data make 1
        // second.
        const double seconds = double(data) / 2 / rate;
        QVERIFY2(seconds > 0.1 && seconds < 3.0, qPrintable(name));
        // Silent at both ends: no click when it starts or stops.
        QCOMPARE(qFromLittleEndian<qint16>(bytes.constData() + 44), qint16(0));
        QVERIFY(qAbs(qFromLittleEndian<qint16>(bytes.constData() + bytes.size() - 2)) < 200);
    }
}

void TestDataTree::soundEffectLoads() {
    const QStringList sounds = QDir(kData + "/KXX/Ton").entryList({"*.wst"}, QDir::Files);
    for (const QString& name : sounds) {
        QSoundEffect effect;
        effect.setSource(QUrl::fromLocalFile(kData + "/KXX/Ton/" + name));
        // The wait ends at either Ready or Error, so a broken file fails fast instead of waiting
        // out all 5000 ms.
        QTRY_VERIFY2_WITH_TIMEOUT(effect.status() == QSoundEffect::Ready ||
                                      effect.status() == QSoundEffect::Error,
                                  qPrintable(name), 5000);
        QVERIFY2(effect.status() == QSoundEffect::Ready, qPrintable(name));
    }
}

void TestDataTree::rulesAreRtf() {
    for (const QString& lang : kSuffixes) {
        QFile file(kData + "/DOCs/Spielregeln_" + lang + ".rtf");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray rtf = file.readAll();
        // The file must begin with an RTF header.
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi"));
        int depth = 0;
        for (char c : rtf) {
            // Every byte must be ASCII, so all other characters have to appear as RTF escapes.
            QVERIFY2(uchar(c) < 0x80, "non-ASCII bytes are escaped");
            // The brace depth may never drop below zero and must end at zero, so every group that
            // opens also closes.
            depth += c == '{' ? 1 : c == '}' ? -1 : 0;
            QVERIFY(depth >= 0);
        }
        QCOMPARE(depth, 0);
        // A file of 2000 bytes or fewer is too small to hold the rules.
        QVERIFY(rtf.size() > 2000);
    }
}

QTEST_MAIN(TestDataTree)
#include "test_datatree.moc"
