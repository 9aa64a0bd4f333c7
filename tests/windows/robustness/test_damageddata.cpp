// Whole games on copies of the data tree damaged the ways a family's disk can be: START, a small
// game to its end, the exit. Nothing may crash, hang or leave the player stuck.
#include "filesupport.h"
#include "mainwindowsupport.h"

#include "engine/random.h"
#include "files/settings.h"
#include "mainwindow/cardplace.h"
#include "mainwindow/mainwindow.h"
#include "platform/sound.h"

#include <QApplication>
#include <QBuffer>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <functional>
#include <memory>

static const bool wideScreen = useOffscreenScreen(KLAPPIX_FIXTURES "/screens/1920x1080.json");

namespace {

using Damage = std::function<void(const DataCopy&)>;

// QVERIFY inside this helper only returns from the helper, not from the test. The caller has to
// look at QTest::currentTestFailed after the damage has run. Parent folders are created first, so
// a file can be written into a folder that another damage removed.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Every file below `folder` whose name matches `pattern` gets `bytes` (or is removed).
void replaceFiles(const DataCopy& data, const QString& folder, const QString& pattern,
                  const std::optional<QByteArray>& bytes) {
    // Walks every subfolder below the folder and matches the pattern against file names only. A
    // folder that does not exist yields no files, so the damage does nothing there.
    QDirIterator it(data.file(folder), {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // An empty QByteArray still counts as a value here. The "pictures of 0 bytes" rows
        // therefore write empty files, while std::nullopt removes the files.
        if (bytes)
            writeFile(file, *bytes);
        else
            QFile::remove(file);
    }
}

// The counts are written exactly as given, so zero and negative numbers reach the program's reader
// unchanged.
QByteArray limits(int groups, int backs) {
    return recordLines({"T:" + fileHeader(), "T:[Bildergruppen]", "N:" + QString::number(groups),
                        "T:[Rückseiten]", "N:" + QString::number(backs)});
}

// The generated catalogue with group 1's counts replaced.
Damage firstGroup(const QString& jokers, const QString& pictures, const QString& style = "0") {
    // Each call replaces both files: the limits declare one group and 24 backs, and the catalogue
    // holds a single entry whose joker count, picture count and style line come from the
    // arguments.
    return [=](const DataCopy& data) {
        writeFile(data.file("KXX/KX_Max.ini"), limits(1, 24));
        writeFile(data.file("KXX/KX_KDaten.dat"),
                  recordLines({"T:header", "T:Tiere", "T:Tiere", jokers, pictures, style}));
    };
}

// Only the language text and the back line vary between rows. The name list always points at
// skx_names1.dat, and the last entry is always N:0.
Damage startSettings(const QString& language, const QString& back) {
    return [=](const DataCopy& data) {
        writeFile(data.file("KXX/KX_Start.ini"),
                  recordLines({"T:" + fileHeader(), "T:[Sprache]", "T:" + language, "T:[Rücken]",
                               back, "T:[Namenliste]", "T:skx_names1.dat",
                               "T:[Starte m Fragefenster]", "N:0"}));
    };
}

// Writes one name per slot, from 1 to Card::MaxPlayers, each followed by N:1. The callback
// receives the slot number, so names can differ per slot.
Damage nameList(const std::function<QString(int)>& name) {
    return [=](const DataCopy& data) {
        QStringList lines{"T:" + fileHeader()};
        for (int i = 1; i <= Card::MaxPlayers; ++i)
            lines << "T:" + name(i) << "N:1";
        writeFile(data.file("KXX/skx_names1.dat"), recordLines(lines));
    };
}

// Every .wst file in KXX/Ton and its subfolders gets the same bytes.
Damage sounds(const QByteArray& bytes) {
    return [=](const DataCopy& data) { replaceFiles(data, "KXX/Ton", "*.wst", bytes); };
}

Damage removeFolder(const QString& folder) {
    return [=](const DataCopy& data) { QVERIFY(QDir(data.file(folder)).removeRecursively()); };
}

// The bytes are deterministic, so a failing row damages the tree the same way every time. Byte i
// is (i*7919+13) mod 251: i=0 gives 13, i=1 gives 7932 mod 251 = 151. The largest size used,
// 20000, keeps i*7919 near 1.6e8, well inside int.
QByteArray garbage(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    return bytes;
}

// The four underscores hold the place of the RIFF size, which is filled in once the whole buffer
// is known. Only the data chunk's declared size lies: for example, 40000 is declared while 100
// bytes follow.
QByteArray wave(quint16 channels, quint32 rate, quint16 bits, quint32 dataSize, int dataBytes) {
    // Built by hand after the format block: the data chunk declares a size of our choosing.
    QByteArray out =
        "RIFF____WAVE" + riffChunk("fmt ", waveFormat(1, channels, rate, bits)) + "data";
    QByteArray n(4, '\0');
    // RIFF sizes are little-endian 32-bit values.
    qToLittleEndian<quint32>(dataSize, n.data());
    out += n + garbage(dataBytes);
    // The RIFF size counts everything after the "RIFF" tag and the size field itself, hence the 8.
    // The outer container stays consistent, so only the data chunk is damaged.
    qToLittleEndian<quint32>(quint32(out.size() - 8), out.data() + 4);
    return out;
}

// A photo straight from a camera, as a family puts it among its own pictures.
QByteArray cameraPhoto() {
    // Encoded once and shared by every row that uses it. The 4000x3000 RGB32 image takes
    // 4000*3000*4 = 48,000,000 bytes before it is encoded.
    static const QByteArray bytes = [] {
        QImage image(4000, 3000, QImage::Format_RGB32);
        image.fill(QColor(200, 120, 40));
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return out;
    }();
    return bytes;
}

// Answers every modal window as it shows: message boxes with OK, the score list and the notices
// by their exit picture. Remembers what it answered.
class ModalAnswerer : public QObject {
public:
    // Message boxes are recorded by their text and other windows by their object name, in the
    // order they were answered. The test compares this list or searches it.
    QStringList seen;
    ModalAnswerer() {
        // Polling every 5 ms also works while a modal window runs its own event loop, because
        // timers fire in any running loop. The polling stops when the answerer goes out of scope
        // at the end of the test function.
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start();
    }

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal widget can be active before it is shown; it is answered on a later tick.
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << box->text();
            box->accept();
            return;
        }
        seen << modal->objectName();
        // No game without a named player: the names window is left only with one, so a family
        // writes a name into the first slot and marks it.
        if (modal->objectName() == QLatin1String("A2_Namen")) {
            modal->findChild<QLineEdit*>(QStringLiteral("NamenEingabe"))->setText("Kim");
            // The slot is clicked first; its text is clicked only if the klappixChecked property
            // is still false afterwards, so the slot ends up marked either way.
            clickChild(modal, QStringLiteral("picNamenFeld_0"));
            if (!modal->findChild<QWidget*>(QStringLiteral("NamenText_0"))
                     ->property("klappixChecked")
                     .toBool())
                clickChild(modal, QStringLiteral("NamenText_0"));
            // Left from the event loop: the notice it opens is answered by this timer too.
            QTimer::singleShot(0, modal,
                               [modal] { clickChild(modal, QStringLiteral("Verlassen")); });
            return;
        }
        // Windows without a child named Verlassen are closed instead.
        if (!clickChild(modal, QStringLiteral("Verlassen")))
            modal->close();
    }
    QTimer m_timer;
};

// Members are built in declaration order: state comes before sound because sound is constructed
// from state.folders and state.settings. The window is declared last, so it is destroyed first,
// while the state, sound and random it was given still exist. It is created only after the damage
// has been applied.
struct Program {
    std::unique_ptr<DataCopy> data;
    GameState state;
    SoundPlayer sound{state.folders,
                      state.settings}; // the real one: the damaged sounds reach Qt Multimedia
    ClockRandom random{4711};
    std::unique_ptr<MainWindow> window;
    // Counts calls of the process ender. It is expected to be 1 only after a start that ends or
    // after the final exit.
    int ends = 0;

    QList<int> visiblePlaces() const {
        QList<int> places;
        for (int i = 0; i < Card::Places; ++i) {
            // Both conditions are needed: the widget must be shown, and the engine must still
            // count the place as on the board.
            if (!window->card(i)->isHidden() && window->engine().isOnBoard(i))
                places.append(i);
        }
        return places;
    }
    void continueClick() {
        // A click 10 px in from the main window's bottom-right corner, sent after each step.
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          QPoint(window->width() - 10, window->height() - 10));
    }
    // Plays the deal to its end: jokers and bonus cards first, then pairs. False when stuck.
    bool playToTheEnd() {
        // The 200-step cap turns a game that never ends into a failure instead of a hang.
        for (int steps = 0; steps < 200 && window->engine().game().running() && !window->ended();
             ++steps) {
            const QList<int> places = visiblePlaces();
            // Nothing left to click while the game still runs means the player is stuck.
            if (places.isEmpty())
                return false;
            int first = places.first();
            int second = -1;
            // In scan order, a joker or higher ends the search at once; otherwise the last pair
            // found wins. Example: places 3, 5 and 8 with faces A, A and Joker. Place 3 pairs with
            // 5, then place 5 pairs with 3, then 8 is a joker: first becomes 8 while second still
            // holds 3. With neither a pair nor a joker, only places.first() is clicked.
            for (int i : places) {
                if (faceAt(*window, i) >= Card::Joker) {
                    first = i;
                    break;
                }
                for (int j : places) {
                    if (j != i && faceAt(*window, j) == faceAt(*window, i)) {
                        first = i;
                        second = j;
                    }
                }
            }
            clickWidget(window->card(first));
            // A joker is clicked alone even when second was left over from an earlier pair.
            if (second >= 0 && faceAt(*window, first) < Card::Joker)
                clickWidget(window->card(second));
            continueClick();
        }
        // True only when the game stopped running. Hitting the step cap or the window ending
        // mid-game returns false.
        return !window->engine().game().running();
    }
};

// The handler that was in place before this test's own. Every message not filtered out goes on to
// it, so real warnings still appear.
QtMessageHandler previousHandler = nullptr;

// Without an audio server Qt Multimedia complains on every sound; that noise is expected here.
void quietAudioWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Drops audio complaints by their wording and all messages of the JPEG image-reader category,
    // which the damaged pictures set off.
    if (text.contains(QLatin1String("PulseAudio")) ||
        text.contains(QLatin1String("audio device")) || text.contains(QLatin1String("decoding")) ||
        QLatin1String(context.category) == "qt.gui.imageio.jpeg")
        return;
    previousHandler(type, context, text);
}

} // namespace

class TestDamagedData : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void gameOnDamagedTree_data();
    void gameOnDamagedTree();
};

void TestDamagedData::initTestCase() {
    // The screen was set up at static initialization, before QTEST_MAIN builds the application.
    QVERIFY(wideScreen);
    // Every row copies this tree, so without it no row can run.
    QVERIFY2(QFileInfo::exists(KLAPPIX_DATA_DIR "/KXX/KX_KDaten.dat"), "no generated data tree");
    // Installed once for all rows.
    previousHandler = qInstallMessageHandler(quietAudioWarnings);
}

void TestDamagedData::gameOnDamagedTree_data() {
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("folderName"); // of the working directory; empty: a plain one
    QTest::addColumn<QString>("outcome");    // "plays", "refused" (no deal, told why), "ends"

    // Leaves the copy exactly as generated; it serves as the baseline.
    const Damage none = [](const DataCopy&) {};
    const QByteArray empty;
    QTest::newRow("sound tree") << none << QString() << "plays";
    // Checks that paths containing spaces and non-ASCII letters reach the data.
    QTest::newRow("working directory with blanks and umlauts")
        << none << QString("Spiele für Groß und Klein") << "plays";

    // Catalogue and limits.
    QTest::newRow("limits: 45 groups, catalogue 13")
        << Damage([](const DataCopy& d) { writeFile(d.file("KXX/KX_Max.ini"), limits(45, 24)); })
        << QString() << "ends";
    QTest::newRow("limits: 0 groups")
        << Damage([](const DataCopy& d) { writeFile(d.file("KXX/KX_Max.ini"), limits(0, 24)); })
        << QString() << "plays";
    QTest::newRow("limits: -3 groups, -1 backs")
        << Damage([](const DataCopy& d) { writeFile(d.file("KXX/KX_Max.ini"), limits(-3, -1)); })
        << QString() << "plays";
    QTest::newRow("limits missing")
        << Damage([](const DataCopy& d) { QFile::remove(d.file("KXX/KX_Max.ini")); }) << QString()
        << "plays";
    QTest::newRow("group of 0 pictures") << firstGroup("N:4", "N:0") << QString() << "refused";
    QTest::newRow("group of 9999 pictures") << firstGroup("N:4", "N:9999") << QString() << "plays";
    QTest::newRow("group of -7 pictures") << firstGroup("N:4", "N:-7") << QString() << "ends";
    QTest::newRow("group of 0 jokers") << firstGroup("N:0", "N:60") << QString() << "plays";
    QTest::newRow("group of 9999 jokers") << firstGroup("N:9999", "N:60") << QString() << "plays";
    QTest::newRow("group of -4 jokers") << firstGroup("N:-4", "N:60") << QString() << "plays";
    QTest::newRow("back style 77") << firstGroup("N:4", "N:60", "N:77") << QString() << "plays";
    QTest::newRow("group folder missing") << removeFolder("KXP/Tiere") << QString() << "plays";
    QTest::newRow("KXP missing") << removeFolder("KXP") << QString() << "plays";

    // Pictures.
    QTest::newRow("faces missing")
        << Damage([](const DataCopy& d) { replaceFiles(d, "KXP", "*.jpg", std::nullopt); })
        << QString() << "plays";
    // The picture files are emptied rather than removed, in both trees.
    QTest::newRow("pictures of 0 bytes") << Damage([empty](const DataCopy& d) {
        replaceFiles(d, "KXP", "*.jpg", empty);
        replaceFiles(d, "KXX", "*.jpg", empty);
    }) << QString() << "plays";
    QTest::newRow("garbage with a picture's name") << Damage([](const DataCopy& d) {
        replaceFiles(d, "KXP", "*.jpg", garbage(5000));
        replaceFiles(d, "KXX", "*.jpg", garbage(5000));
    }) << QString() << "plays";
    QTest::newRow("JPEG header, then garbage") << Damage([](const DataCopy& d) {
        // Only the first four bytes look like the start of a JPEG, so a reader that checks the
        // signature goes on into the garbage.
        replaceFiles(d, "KXP", "*.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4) + garbage(5000));
    }) << QString() << "plays";
    QTest::newRow("camera photos")
        << Damage([](const DataCopy& d) { replaceFiles(d, "KXP/Tiere", "*.jpg", cameraPhoto()); })
        << QString() << "plays";
    QTest::newRow("camera photo as card back")
        << Damage([](const DataCopy& d) { replaceFiles(d, "KXX/XRn", "*.jpg", cameraPhoto()); })
        << QString() << "plays";
    QTest::newRow("garbage pointer files")
        << Damage([](const DataCopy& d) { replaceFiles(d, "KXX/Gra", "*.ico", garbage(3000)); })
        << QString() << "plays";
    QTest::newRow("pointer files of 0 bytes")
        << Damage([empty](const DataCopy& d) { replaceFiles(d, "KXX/Gra", "*.ico", empty); })
        << QString() << "plays";
    QTest::newRow("Gra missing") << removeFolder("KXX/Gra") << QString() << "plays";
    QTest::newRow("backs missing") << removeFolder("KXX/XRn") << QString() << "plays";
    QTest::newRow("KXX missing") << removeFolder("KXX") << QString() << "ends";

    // Settings.
    QTest::newRow("back 9999") << startSettings("D", "N:9999") << QString() << "plays";
    QTest::newRow("back 0") << startSettings("D", "N:0") << QString() << "plays";
    QTest::newRow("back -5") << startSettings("D", "N:-5") << QString() << "plays";
    QTest::newRow("language X") << startSettings("X", "N:1") << QString() << "plays";
    QTest::newRow("language empty") << startSettings("", "N:1") << QString() << "plays";
    QTest::newRow("language 1000 characters")
        << startSettings(QString(1000, 'q'), "N:1") << QString() << "plays";
    QTest::newRow("settings file of garbage")
        << Damage([](const DataCopy& d) { writeFile(d.file("KXX/KX_Start.ini"), garbage(4000)); })
        << QString() << "plays";
    // A directory now stands where the settings file belongs, so it can neither be read nor
    // written as a file.
    QTest::newRow("settings cannot be written")
        << Damage([](const DataCopy& d) { QVERIFY(QDir().mkpath(d.file("KXX/KX_Start.ini"))); })
        << QString() << "plays";
    // The relative path climbs out of the data copy.
    QTest::newRow("name list file outside the data folder") << Damage([](const DataCopy& d) {
        writeFile(d.file("KXX/KX_Start.ini"),
                  recordLines({"T:" + fileHeader(), "T:[Sprache]", "T:D", "T:[Rücken]", "N:1",
                               "T:[Namenliste]", "T:../../../../nowhere/x.dat",
                               "T:[Starte m Fragefenster]", "N:0"}));
    }) << QString() << "plays";

    // Name lists.
    QTest::newRow("18 names of 100000 characters")
        << nameList([](int i) { return QString(100000, QChar('a' + i)); }) << QString() << "plays";
    // Tab, 0x01, DEL and CR, followed by the slot number so each name differs.
    QTest::newRow("names with control characters")
        << nameList([](int i) { return QString("Na\tme\x01\x7f\r") + QString::number(i); })
        << QString() << "plays";
    QTest::newRow("18 empty names, all active")
        << nameList([](int) { return QString(); }) << QString() << "plays";
    QTest::newRow("name list of garbage")
        << Damage([](const DataCopy& d) { writeFile(d.file("KXX/skx_names1.dat"), garbage(9000)); })
        << QString() << "plays";

    // Private pictures.
    QTest::newRow("private folders that don't exist") << Damage([](const DataCopy& d) {
        // One entry names a folder that is not there; the other climbs upward with a relative
        // path.
        writeFile(d.file("Private.dat"),
                  recordLines({"T:a", "T:b", "N:2", "T:x", "T:Gibtsnicht", "N:4", "N:60", "T:y",
                               "T:../../..", "N:2", "N:30"}));
    }) << QString() << "plays";
    QTest::newRow("private pictures: counts beyond 32767 in sum") << Damage([](const DataCopy& d) {
        // With 32767 in one entry, adding even the 60 of the other makes 32827, past the 16-bit
        // signed maximum of 32767.
        writeFile(d.file("Private.dat"),
                  recordLines({"T:a", "T:b", "N:2", "T:x", "T:Familie", "N:4", "N:60", "T:z",
                               "T:", "N:-1", "N:32767"}));
    }) << QString() << "plays";
    QTest::newRow("Private.dat of garbage")
        << Damage([](const DataCopy& d) { writeFile(d.file("Private.dat"), garbage(3000)); })
        << QString() << "plays";

    // Sounds.
    QTest::newRow("sounds of 0 bytes") << sounds(empty) << QString() << "plays";
    QTest::newRow("sounds of garbage") << sounds(garbage(20000)) << QString() << "plays";
    QTest::newRow("sounds cut short")
        << sounds(wave(1, 22050, 16, 40000, 100)) << QString() << "plays";
    // The declared data size is the largest 32-bit value, while 100 bytes follow.
    QTest::newRow("sound data size 0xFFFFFFFF")
        << sounds(wave(1, 22050, 16, 0xFFFFFFFFu, 100)) << QString() << "plays";
    QTest::newRow("sounds of 7 channels, 12 bits")
        << sounds(wave(7, 22050, 12, 2000, 2000)) << QString() << "plays";
    // Each frame is 65535 bytes, and 2000 bytes of data are less than one frame.
    QTest::newRow("sounds of 65535 channels, rate 1")
        << sounds(wave(65535, 1, 8, 2000, 2000)) << QString() << "plays";
    QTest::newRow("sounds of 3 channels")
        << sounds(wave(3, 44100, 16, 3000, 3000)) << QString() << "plays";
    // 4000000000 still fits quint32, whose maximum is 4294967295.
    QTest::newRow("sounds at 4000000000 samples a second")
        << sounds(wave(1, 4000000000u, 16, 200, 200)) << QString() << "plays";
    // A 24-bit stereo frame is 6 bytes; 2001 = 333*6 + 3, so the data ends halfway into a frame.
    QTest::newRow("sounds of 24 bits, data ending inside a sample")
        << sounds(wave(2, 22050, 24, 2001, 2001)) << QString() << "plays";
}

void TestDamagedData::gameOnDamagedTree() {
    QFETCH(Damage, damage);
    QFETCH(QString, folderName);
    QFETCH(QString, outcome);

    Program p;
    p.data = std::make_unique<DataCopy>(QStringLiteral(KLAPPIX_DATA_DIR), folderName);
    QVERIFY(p.data->isValid());
    // Damage helpers verify inside lambdas and helpers, whose failures only return from
    // themselves, so the row stops here.
    damage(*p.data);
    if (QTest::currentTestFailed())
        return;

    // Created before the start, because the notices the start shows run their own modal loop,
    // which this timer answers.
    ModalAnswerer answers;
    p.window = std::make_unique<MainWindow>(p.state, p.sound, p.random);
    // The process ender only counts its calls, so the test keeps control after the program ends.
    p.window->setProcessEnder([&p] { ++p.ends; });
    p.window->startSequence();
    if (outcome == "ends") {
        // An ending start must have shown exactly one notice, the missing-pictures text, and
        // called the ender once.
        QCOMPARE(answers.seen, QStringList({picturesMissingText()}));
        QCOMPARE(p.ends, 1);
        return;
    }
    QCOMPARE(p.ends, 0);
    p.window->show();
    QVERIFY(p.window->startFrameShown());

    p.state.countRow.countChoice = 0; // the smallest game: 10 cards
    QVERIFY(clickChild(p.window.get(), QStringLiteral("OKTaste")));
    QVERIFY(!p.window->startFrameShown());
    if (outcome == "plays") {
        QVERIFY(p.window->engine().game().running());
        // Confirms that countChoice 0 really dealt 10 places.
        QCOMPARE(p.visiblePlaces().size(), 10);
        QVERIFY(p.playToTheEnd());
        // The score list appears once the deal ends; the answerer closed it by its exit picture.
        QVERIFY(answers.seen.contains(QStringLiteral("B4_Punkeliste")));
        // The whole deal lies face up; no place holds more picture than it can show.
        for (int i = 0; i < 10; ++i) {
            const CardPlace* card = p.window->card(i);
            // A picture may be at most twice the card's width in device pixels. A card 100 px wide
            // at ratio 1 allows 200 px, so a 4000-pixel camera photo must have been scaled down.
            QVERIFY(card->picture().width() <= 2 * card->width() * card->devicePixelRatioF());
        }
        // The backs of the next deal too.
        QVERIFY(clickChild(p.window.get(), QStringLiteral("SpielBeginn")));
        for (int i = 0; i < 10; ++i) {
            const CardPlace* card = p.window->card(i);
            QVERIFY(card->picture().width() <= 2 * card->width() * card->devicePixelRatioF());
        }
        QVERIFY(p.playToTheEnd());
    } else {
        // No deal: the player was told why and the bar is there to choose again.
        QVERIFY(!p.window->engine().game().running());
        QVERIFY(!answers.seen.isEmpty());
    }
    QVERIFY(!p.window->engine().game().running());
    // Both branches must leave the bar available, so the player can choose again.
    QVERIFY(p.window->barShown());

    // The buttons that read the files again, each game they start played to its end.
    for (const char* button :
         {"PrivatButton", "BilderGruppenTaste", "OpenButton", "RückenTaste", "SpielBeginn"}) {
        // Each of these buttons reads the damaged files again. A game it starts must reach its
        // end, and the bar must be back afterwards.
        QVERIFY(clickChild(p.window.get(), QString::fromUtf8(button)));
        if (p.window->engine().game().running())
            QVERIFY2(p.playToTheEnd(), button);
        QVERIFY(p.window->barShown());
    }

    // The regular exit calls the ender, making its total exactly one.
    QVERIFY(clickChild(p.window.get(), QStringLiteral("Verlassen")));
    QCOMPARE(p.ends, 1);
}

// QTEST_MAIN builds the QApplication after wideScreen has already been set up at static
// initialization.
QTEST_MAIN(TestDamagedData)
#include "test_damageddata.moc"
