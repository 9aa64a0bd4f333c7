// The player-names window and its help: the lamp, the pencil, the sorts, the six lists, what is
// saved, and what the entry box refuses.
#include "dialogs/infowindow.h"
#include "dialogs/namesdialog.h"
#include "files/namelist.h"
#include "files/settings.h"
#include "widgets/picturebox.h"

#include "dialogsupport.h"
#include "mainwindowsupport.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// Returns only the file name after the last slash, so tests compare names without the folder; a
// path without a slash is returned whole.
QString pictureOf(const QWidget& window, const QString& name) {
    return window.findChild<PictureBox*>(name)->pictureFile().section(QLatin1Char('/'), -1);
}

// Widget indexes count from 0 while GameState slots count from 1, so NamenText_i shows slot i + 1
// (NamenText_10 is slot 11).
QString slotText(const QWidget& window, int i) {
    return window.findChild<QLabel*>(QStringLiteral("NamenText_%1").arg(i))->text();
}

// Types text key by key, as a keyboard would (also letters QTest has no key for).
void typeInto(QWidget* box, const QString& text) {
    // Iterating code points keeps a character outside the basic plane, such as an emoji, as one
    // key event rather than two surrogate halves.
    for (const uint code : text.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        // Key_unknown with the text set makes the widget insert the character even though no Qt
        // key code matches it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(box, &release);
    }
}

QString lampPicture(const QWidget& window) {
    return pictureOf(window, QStringLiteral("Ampel"));
}

} // namespace

class TestNamen : public QObject {
    Q_OBJECT

private slots:
    void init();

    void lamp_data();
    void lamp();
    void pencilWithTheUntouchedBox_data();
    void pencilWithTheUntouchedBox();
    void emptySlotLitThenUnlit_data();
    void emptySlotLitThenUnlit();
    void switchingListsLosesTheEdit();
    void opensTheListOfTheSettings_data();
    void opensTheListOfTheSettings();
    void savedBytes();
    void leavingSavesAndCollects_data();
    void leavingSavesAndCollects();
    void noLeavingWithoutAPlayer_data();
    void noLeavingWithoutAPlayer();
    void programEndSavesWithoutNotice();
    void pointerOverNamesAndLists();
    void entryBoxRefuses_data();
    void entryBoxRefuses();
    void openingFocusIsTheEntryBox();
    void typingReplacesTheBoxText_data();
    void typingReplacesTheBoxText();
    void texts_data();
    void texts();
    void helpWindow_data();
    void helpWindow();

private:
    void writeSettings(const QString& language, const QString& listFile);
    // List file k with these names; the first `active` of them marked.
    void writeList(int k, const QStringList& names, int active);

    DialogFolder m_folder;
    // Replaced by init for every test function and row, and the previous temporary folder is
    // removed along with its settings and list files.
    std::unique_ptr<QTemporaryDir> m_data;
    GameState m_state;
};

void TestNamen::init() {
    m_state = GameState();
    m_folder.prepare(m_state);
    // Writes solid-colour pictures for the lamp, the underlines, the pencil and the German and
    // English headings into the prepared folder.
    for (const char* name : {"Ampel_aus.jpg", "Ampel_gelb.jpg", "Ampel_rot.jpg", "Unterstrich0.jpg",
                             "Unterstrich1.jpg", "Stift_ruht.jpg", "Stift_schreibt.jpg",
                             "Y_Spieler_de.jpg", "Y_Spieler_en.jpg"})
        m_folder.writePicture(QString::fromLatin1(name), Qt::darkCyan);
    // Each of the six lists gets a blue and a red picture; the current list is the one shown red.
    for (int k = 1; k <= 6; ++k) {
        m_folder.writePicture(QStringLiteral("%1-blau.jpg").arg(k), Qt::blue);
        m_folder.writePicture(QStringLiteral("%1-rot.jpg").arg(k), Qt::red);
    }
    m_data = std::make_unique<QTemporaryDir>();
    // dataDir ends in a slash because the tests append file names directly to it.
    m_state.folders.dataDir = m_data->path() + QLatin1Char('/');
    // Every test starts on list 1 in German, holding Oma, Opa, Kim and Lu with Oma and Opa marked.
    writeSettings(QStringLiteral("D"), QStringLiteral("skx_names1.dat"));
    writeList(1, {"Oma", "Opa", "Kim", "Lu"}, 2);
}

// Writes the settings from a copy, so m_state keeps its own language and list file until a test
// changes them.
void TestNamen::writeSettings(const QString& language, const QString& listFile) {
    GameState settings = m_state;
    settings.settings.language = language;
    settings.settings.nameListFile = listFile;
    // QVERIFY inside a helper returns only from the helper; the failure is still recorded for the
    // running test.
    QVERIFY(writeStartSettings(settings));
}

void TestNamen::writeList(int k, const QStringList& names, int active) {
    GameState list = m_state;
    list.settings.nameListFile = NamesDialog::listFile(k);
    // All slots from 1 to MaxPlayers are filled: names.value gives an empty string past the end.
    // For {Ada, Bo} with active 2, slots 1 and 2 are named and marked and every other slot is
    // blank and unmarked.
    for (int slot = 1; slot <= Card::MaxPlayers; ++slot) {
        list.names.nameSlots[slot] = names.value(slot - 1);
        list.names.nameActive[slot] = slot <= active ? 1 : 0;
    }
    QVERIFY(writeNameList(list));
}

// The lamp starts off; a toggle or the pencil turns it red, a list switch yellow, and Save turns
// it off. The last change decides: toggle then list gives yellow, list then pencil red.
void TestNamen::lamp_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("picture");
    QTest::newRow("opened") << QStringList() << "Ampel_aus.jpg";
    QTest::newRow("toggle") << QStringList{"NamenText_2"} << "Ampel_rot.jpg";
    QTest::newRow("pencil") << QStringList{"picNamenFeld_5"} << "Ampel_rot.jpg";
    QTest::newRow("list") << QStringList{"KX_NAME_LIST_3"} << "Ampel_gelb.jpg";
    QTest::newRow("toggle, list") << QStringList{"NamenText_0", "KX_NAME_LIST_1"}
                                  << "Ampel_gelb.jpg";
    QTest::newRow("list, pencil") << QStringList{"KX_NAME_LIST_1", "picNamenFeld_0"}
                                  << "Ampel_rot.jpg";
    QTest::newRow("toggle, save") << QStringList{"NamenText_0", "Save"} << "Ampel_aus.jpg";
    QTest::newRow("list, save") << QStringList{"KX_NAME_LIST_4", "Save"} << "Ampel_aus.jpg";
    // Sorting keeps the lamp as it was.
    QTest::newRow("toggle, ABC") << QStringList{"NamenText_0", "ABC"} << "Ampel_rot.jpg";
    QTest::newRow("list, BCA") << QStringList{"KX_NAME_LIST_2", "BCA"} << "Ampel_gelb.jpg";
    QTest::newRow("ABC") << QStringList{"ABC"} << "Ampel_aus.jpg";
    // The eraser leaves the lamp off.
    QTest::newRow("eraser") << QStringList{"picNamenOK"} << "Ampel_aus.jpg";
}

void TestNamen::lamp() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, picture);
    RecordingSound sound(m_state);
    NamesDialog window(m_state, sound);
    window.show();
    // Each click must find its child by name, or the row fails at that click.
    for (const QString& click : clicks)
        QVERIFY(clickChild(&window, click));
    QCOMPARE(lampPicture(window), picture);
}

void TestNamen::pencilWithTheUntouchedBox_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("initial");
    QTest::newRow("D") << "D"
                       << "Name eintragen";
    QTest::newRow("E") << "E"
                       << "New Name";
    QTest::newRow("F") << "F"
                       << "Entrez le nom.";
}

void TestNamen::pencilWithTheUntouchedBox() {
    QFETCH(QString, language);
    QFETCH(QString, initial);
    // The language goes into the settings file as well as into m_state, so both agree when the
    // window opens.
    writeSettings(language, QStringLiteral("skx_names1.dat"));
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    NamesDialog window(m_state, sound);
    window.show();
    // Pencil 2 writes the untouched box's default text into slot 3 (index 2 plus one), as both the
    // state and the label must show.
    QVERIFY(clickChild(&window, QStringLiteral("picNamenFeld_2")));
    QCOMPARE(m_state.names.nameSlots[3], initial);
    QCOMPARE(slotText(window, 2), initial);
    QCOMPARE(m_state.names.nameActive[3], qint16(0)); // the flag stays
}

// Each of these actions must unmark a marked slot that has no name.
void TestNamen::emptySlotLitThenUnlit_data() {
    QTest::addColumn<QString>("then");
    QTest::newRow("ABC") << "ABC";
    QTest::newRow("BCA") << "BCA";
    QTest::newRow("list switch") << "KX_NAME_LIST_0";
}

void TestNamen::emptySlotLitThenUnlit() {
    QFETCH(QString, then);
    RecordingSound sound(m_state);
    NamesDialog window(m_state, sound);
    window.show();
    QVERIFY(clickChild(&window, QStringLiteral("NamenText_10"))); // slot 11 has no name
    QCOMPARE(m_state.names.nameActive[11], qint16(1));
    QCOMPARE(pictureOf(window, "NamenFeld_10"), QString("NamenEin.jpg"));
    QVERIFY(clickChild(&window, then));
    // Only unnamed slots are checked; a name of spaces counts as unnamed because it is trimmed.
    for (int slot = 1; slot <= Card::MaxPlayers; ++slot) {
        const bool named = !m_state.names.nameSlots[slot].trimmed().isEmpty();
        if (!named) {
            QCOMPARE(m_state.names.nameActive[slot], qint16(0));
            QCOMPARE(pictureOf(window, QStringLiteral("NamenFeld_%1").arg(slot - 1)),
                     QString("NamenAus.jpg"));
        }
    }
    // Oma and Opa remain the only marked slots, so the mark on slot 11 is gone.
    QCOMPARE(m_state.names.nameActive.count(qint16(1)), 2); // Oma and Opa
}

void TestNamen::switchingListsLosesTheEdit() {
    // List 2 holds Ada and Bo, while list 1 stays the one the window opens with.
    writeList(2, {"Ada", "Bo"}, 2);
    RecordingSound sound(m_state);
    NamesDialog window(m_state, sound);
    window.show();
    auto* entry = window.findChild<QLineEdit*>("NamenEingabe");
    // The box starts with its default text, so it is cleared before Zora is typed.
    entry->clear();
    QTest::keyClicks(entry, "Zora");
    QVERIFY(clickChild(&window, "picNamenFeld_0"));
    QCOMPARE(slotText(window, 0), QString("Zora"));
    QCOMPARE(lampPicture(window), QString("Ampel_rot.jpg"));
    // KX_NAME_LIST_1 is the second list: switching turns the lamp yellow and makes skx_names2.dat
    // the list file in the state.
    QVERIFY(clickChild(&window, "KX_NAME_LIST_1"));
    QCOMPARE(lampPicture(window), QString("Ampel_gelb.jpg"));
    QCOMPARE(m_state.settings.nameListFile, QString("skx_names2.dat"));
    QCOMPARE(slotText(window, 0), QString("Ada"));
    // Picture names count lists from 1, while widget indexes count from 0.
    QCOMPARE(pictureOf(window, "KX_NAME_LIST_1"), QString("2-rot.jpg"));
    QCOMPARE(pictureOf(window, "KX_NAME_LIST_0"), QString("1-blau.jpg"));
    // Switching back shows list 1 as it is on disk, without Zora.
    QVERIFY(clickChild(&window, "KX_NAME_LIST_0"));
    QCOMPARE(slotText(window, 0), QString("Oma"));
    // The switch wrote the settings, never the list that was on screen.
    QVERIFY(fileBytes(m_state.folders.dataDir + "KX_Start.ini").contains("\"skx_names1.dat\""));
    QVERIFY(!fileBytes(m_state.folders.dataDir + "skx_names1.dat").contains("Zora"));
    QVERIFY(!fileBytes(m_state.folders.dataDir + "skx_names2.dat").contains("Zora"));
}

void TestNamen::opensTheListOfTheSettings_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("listFile");
    QTest::addColumn<int>("red"); // list picture shown red
    QTest::addColumn<QString>("first");
    // red is the 0-based widget index of the list shown red, so list 3 is index 2 and list 6 is
    // index 5.
    QTest::newRow("list 3") << "skx_names3.dat"
                            << "skx_names3.dat" << 2 << "Cleo";
    QTest::newRow("list 6") << "skx_names6.dat"
                            << "skx_names6.dat" << 5 << "Fin";
    // A file other than the six is read as the first list; Save writes nothing outside KXX.
    QTest::newRow("foreign") << "../names.dat"
                             << "skx_names1.dat" << 0 << QString();
}

void TestNamen::opensTheListOfTheSettings() {
    QFETCH(QString, setting);
    QFETCH(QString, listFile);
    QFETCH(int, red);
    QFETCH(QString, first);
    writeList(3, {"Cleo"}, 1);
    writeList(6, {"Fin"}, 1);
    writeSettings("D", setting);
    m_state.settings.nameListFile = QStringLiteral("skx_names1.dat"); // the settings file decides
    RecordingSound sound(m_state);
    NamesDialog window(m_state, sound);
    window.show();
    // After opening, the state holds the list that the settings file chose, or skx_names1.dat for
    // a name outside the six.
    QCOMPARE(m_state.settings.nameListFile, listFile);
    for (int k = 0; k < 6; ++k)
        QCOMPARE(pictureOf(window, QStringLiteral("KX_NAME_LIST_%1").arg(k)),
                 QStringLiteral("%1-%2.jpg").arg(k + 1).arg(k == red ? "rot" : "blau"));
    // The foreign row has a null first, so its first slot is not checked.
    if (!first.isNull())
        QCOMPARE(slotText(window, 0), first);
    // The folder above the data folder is listed before and after Save, so a path like
    // ../names.dat must not create a file there.
    const QStringList before = QDir(m_data->path() + "/..").entryList(QDir::Files);
    QVERIFY(clickChild(&window, "Save"));
    QCOMPARE(QDir(m_data->path() + "/..").entryList(QDir::Files), before);
    QVERIFY(QFileInfo::exists(m_state.folders.dataDir + listFile));
}

void TestNamen::savedBytes() {
    RecordingSound sound(m_state);
    NamesDialog window(m_state, sound);
    window.show();
    auto* entry = window.findChild<QLineEdit*>("NamenEingabe");
    entry->clear();
    // The leading space, ë and ß must all be kept.
    typeInto(entry, QString::fromUtf8(" Zoë, die Große"));
    // Pencil 5 puts the text into slot 5, NamenText_4 marks that slot and NamenText_1 unmarks Opa.
    QVERIFY(clickChild(&window, "picNamenFeld_4"));
    QVERIFY(clickChild(&window, "NamenText_4"));
    QVERIFY(clickChild(&window, "NamenText_1")); // Opa no longer plays
    QVERIFY(clickChild(&window, "Save"));
    // A header line, then a quoted name and a flag per slot, each line ending in CR LF. ë and ß
    // appear as the single bytes \xeb and \xdf rather than UTF-8 sequences. The literal is split
    // after \xdf because a following e would be read as part of the hex escape.
    QByteArray expected = "\"Super Klappix Datei\"\r\n"
                          "\"Oma\"\r\n1\r\n"
                          "\"Opa\"\r\n0\r\n"
                          "\"Kim\"\r\n0\r\n"
                          "\"Lu\"\r\n0\r\n"
                          "\" Zo\xeb, die Gro\xdf"
                          "e\"\r\n1\r\n";
    // Slots 6 to MaxPlayers are written as empty names with flag 0.
    for (int slot = 6; slot <= Card::MaxPlayers; ++slot)
        expected += "\"\"\r\n0\r\n";
    QCOMPARE(fileBytes(m_state.folders.dataDir + "skx_names1.dat"), expected);
    // Save also writes the settings with this list's file name.
    QVERIFY(fileBytes(m_state.folders.dataDir + "KX_Start.ini").contains("\"skx_names1.dat\""));
    QVERIFY(window.isVisible()); // Save does not close
}

void TestNamen::leavingSavesAndCollects_data() {
    QTest::addColumn<QString>("typed");      // into the entry box first; null: untouched
    QTest::addColumn<QStringList>("clicks"); // Oma and Opa play at first
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QStringList>("players");
    // NamenText_1 unmarks Opa, leaving one player, so Info08 appears.
    QTest::newRow("one player") << QString() << QStringList{"NamenText_1"} << "Info08"
                                << QStringList{"Oma"};
    // NamenText_3 marks Lu; players come out in slot order.
    QTest::newRow("three") << QString() << QStringList{"NamenText_3"} << QString()
                           << QStringList{"Oma", "Opa", "Lu"};
    // A lit slot without a name (slot 11) joins no game and counts for no notice.
    QTest::newRow("empty slot lit")
        << QString() << QStringList{"NamenText_10"} << QString() << QStringList{"Oma", "Opa"};
    QTest::newRow("one player, empty slot lit")
        << QString() << QStringList{"NamenText_1", "NamenText_10"} << "Info08"
        << QStringList{"Oma"};
    // Three spaces pencilled into slot 1 blank out Oma, leaving only Opa as a player.
    QTest::newRow("a player's name blanked")
        << "   " << QStringList{"picNamenFeld_0"} << "Info08" << QStringList{"Opa"};
}

void TestNamen::leavingSavesAndCollects() {
    QFETCH(QString, typed);
    QFETCH(QStringList, clicks);
    QFETCH(QString, notice);
    QFETCH(QStringList, players);
    RecordingSound sound(m_state);
    NamesDialog window(m_state, sound);
    QString seen;
    // The outer callback acts on the names window. When a notice is expected, a nested
    // whenModalOpens on that window catches the info window, records its name and closes it with
    // its exit picture.
    whenModalOpens([&](QWidget* open) {
        if (!notice.isNull()) {
            whenModalOpens(
                [&](QWidget* info) {
                    seen = info->objectName();
                    clickChild(info, "Verlassen");
                },
                open);
        }
        // A null typed value leaves the box untouched; any non-null value, even an empty one,
        // clears the box first.
        if (!typed.isNull()) {
            auto* entry = open->findChild<QLineEdit*>("NamenEingabe");
            entry->clear();
            typeInto(entry, typed);
        }
        for (const QString& click : clicks)
            clickChild(open, click);
        // Verlassen comes after all the row's clicks; where a notice opens, it is closed and the
        // window still leaves.
        clickChild(open, "Verlassen");
    });
    // openModal returns Accepted in every row, including those that raised a notice.
    QCOMPARE(window.openModal(), int(QDialog::Accepted));
    QCOMPARE(seen, notice);
    QVERIFY(!window.isVisible());
    // Saved whatever the lamp showed; the players in slot order.
    GameState saved = m_state;
    // The list is read back into a copy and must hold the same marks as the state.
    QVERIFY(readNameList(saved));
    QCOMPARE(saved.names.nameActive, m_state.names.nameActive);
    QCOMPARE(markedPlayers(m_state), players);
}

void TestNamen::noLeavingWithoutAPlayer_data() {
    QTest::addColumn<QStringList>("clicks"); // Oma and Opa play at first
    QTest::newRow("nobody") << QStringList{"NamenText_0", "NamenText_1"};
    // A lit slot without a name is nobody.
    QTest::newRow("only an empty slot lit")
        << QStringList{"NamenText_0", "NamenText_1", "NamenText_10"};
}

// A game needs a player: OK with none marked tells so and keeps the window open; once a name is
// marked, OK leaves.
void TestNamen::noLeavingWithoutAPlayer() {
    QFETCH(QStringList, clicks);
    RecordingSound sound(m_state);
    NamesDialog window(m_state, sound);
    QStringList notices;
    bool stayed = false;
    // The notice callback closes Info07, then on a later event-loop turn records that the names
    // window is still visible, marks Lu and Kim and leaves again. The single shot is tied to open,
    // so it is dropped if that window is destroyed first.
    whenModalOpens([&](QWidget* open) {
        whenModalOpens(
            [&](QWidget* info) {
                notices << info->objectName();
                clickChild(info, "Verlassen");
                QTimer::singleShot(0, open, [&, open] {
                    stayed = open->isVisible();
                    clickChild(open, "NamenText_3"); // Lu
                    clickChild(open, "NamenText_2"); // Kim
                    clickChild(open, "Verlassen");
                });
            },
            open);
        for (const QString& click : clicks)
            clickChild(open, click);
        clickChild(open, "Verlassen");
    });
    QCOMPARE(window.openModal(), int(QDialog::Accepted));
    // Only Info07 appears: the second Verlassen, with two players marked, raises no notice.
    QCOMPARE(notices, QStringList{"Info07"});
    QVERIFY(stayed);
    // Kim comes before Lu in slot order, though Lu was clicked first.
    QCOMPARE(markedPlayers(m_state), QStringList({"Kim", "Lu"}));
}

// Ctrl+C or the program's end closes every window: the list is saved, no notice holds it up.
void TestNamen::programEndSavesWithoutNotice() {
    RecordingSound sound(m_state);
    NamesDialog window(m_state, sound);
    QStringList opened;
    QObject guard; // ends the check below with the test
    whenModalOpens([&](QWidget* open) {
        clickChild(open, "NamenText_1"); // only Oma plays
        // A notice opened by the close would be found and closed here instead of hanging.
        QTimer::singleShot(0, &guard, [&] {
            // The modal window active at that moment is collected and closed only if it is
            // something other than the names window.
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != open) {
                opened << modal->objectName();
                modal->close();
            }
        });
        open->close(); // as the program's end does
    });
    // Closing through close counts as Accepted as well.
    QCOMPARE(window.openModal(), int(QDialog::Accepted));
    QVERIFY(opened.isEmpty());
    QVERIFY(sound.played.isEmpty()); // no notice greeted anyone
    QCOMPARE(markedPlayers(m_state), QStringList{"Oma"});
    // The file on disk shows Opa unmarked, so the close saved the list.
    QVERIFY(fileBytes(m_state.folders.dataDir + "skx_names1.dat").contains("\"Opa\"\r\n0\r\n"));
}

void TestNamen::pointerOverNamesAndLists() {
    writeSettings("E", QStringLiteral("skx_names1.dat"));
    m_state.settings.language = QStringLiteral("E");
    RecordingSound sound(m_state);
    NamesDialog window(m_state, sound);
    window.show();
    // hover sends an enter event at (5, 5) and returns the tooltip the widget carries afterwards,
    // so tooltips set on entering are included.
    auto hover = [&](const QString& name) {
        QWidget* widget = window.findChild<QWidget*>(name);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(widget, &enter);
        return widget->toolTip();
    };
    // A marked slot reads Active Player and an unmarked one Player not chosen, with the spaces
    // exactly as shown.
    QCOMPARE(hover("NamenText_0"), QString("  Active Player "));
    QCOMPARE(hover("NamenText_2"), QString(" Player not chosen "));
    QVERIFY(clickChild(&window, "NamenText_2"));
    // After Kim is marked, the next hover shows the marked tip.
    QCOMPARE(hover("NamenText_2"), QString("  Active Player "));
    // Hovering list 5 lights only its underline: Unterstrich1 under index 4 and Unterstrich0 under
    // the other five.
    hover("KX_NAME_LIST_4");
    for (int k = 0; k < 6; ++k)
        QCOMPARE(pictureOf(window, QStringLiteral("Unterstrich_%1").arg(k)),
                 QStringLiteral("Unterstrich%1.jpg").arg(k == 4 ? 1 : 0));
}

void TestNamen::entryBoxRefuses_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The double quote is dropped; the file stores each name between double quotes.
    QTest::newRow("double quote") << "Ann\"a"
                                  << "Anna";
    // Umlauts and the euro sign are kept.
    QTest::newRow("umlaut, euro") << QString::fromUtf8("Jürgen €") << QString::fromUtf8("Jürgen €");
    // Characters outside the code page are dropped one by one: Ω and both CJK characters go, and
    // the rest stays, trailing space included.
    QTest::newRow("not in the code page")
        << QString::fromUtf8("Ωmega 日本") << QString::fromUtf8("mega ");
    QTest::newRow("emoji") << QString::fromUtf8("Max😀") << "Max";
    // Twenty-one letters are cut to the first 17.
    QTest::newRow("17 at most") << "Abcdefghijklmnopqrstu"
                                << "Abcdefghijklmnopq";
}

void TestNamen::entryBoxRefuses() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    RecordingSound sound(m_state);
    NamesDialog window(m_state, sound);
    window.show();
    auto* entry = window.findChild<QLineEdit*>("NamenEingabe");
    QVERIFY(clickChild(&window, "picNamenOK")); // the eraser empties the box and focuses it
    QCOMPARE(entry->text(), QString());
    // Focus can only be checked when the platform gives the application a focus window; without
    // one, this check passes.
    QVERIFY(entry->hasFocus() || !QApplication::focusWindow());
    typeInto(entry, typed);
    QCOMPARE(entry->text(), kept);
    // A paste goes through the same gate.
    entry->clear();
    entry->insert(typed);
    QCOMPARE(entry->text(), kept);
    // The kept text must also satisfy isStorableName.
    QVERIFY(isStorableName(entry->text()));
}

// Enter at once must not act on a hidden control (it once sorted the list).
void TestNamen::openingFocusIsTheEntryBox() {
    RecordingSound sound(m_state);
    NamesDialog window(m_state, sound);
    window.show();
    // Waits until the window is active, so the focus widget is the real one.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* entry = window.findChild<QLineEdit*>("NamenEingabe");
    QCOMPARE(QApplication::focusWidget(), entry);
    // Return goes to the focus widget, which must leave the slots in their loaded order and the
    // window open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(slotText(window, 0), QString("Oma")); // not sorted: Kim would lead
    QCOMPARE(slotText(window, 2), QString("Kim"));
    QVERIFY(window.isVisible());
}

void TestNamen::typingReplacesTheBoxText_data() {
    QTest::addColumn<QString>("way");    // how the focus comes to the box
    QTest::addColumn<QString>("before"); // the box's text then
    QTest::newRow("opening") << "opening"
                             << "Name eintragen";
    QTest::newRow("Tab") << "Tab"
                         << "Name eintragen";
    QTest::newRow("click") << "click"
                           << "Name eintragen";
    // After the pencil the box still holds the typed Ida rather than its default text.
    QTest::newRow("pencil") << "pencil"
                            << "Ida";
}

void TestNamen::typingReplacesTheBoxText() {
    QFETCH(QString, way);
    QFETCH(QString, before);
    RecordingSound sound(m_state);
    NamesDialog window(m_state, sound);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* entry = window.findChild<QLineEdit*>("NamenEingabe");
    if (way == "Tab" || way == "click") {
        entry->deselect(); // a cursor in the text, then the focus elsewhere
        // Backtab moves the focus to the eraser, picNamenOK, which must come just before the box.
        QTest::keyClick(entry, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("picNamenOK"));
        if (way == "Tab")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else
            QTest::mouseClick(entry, Qt::LeftButton, {},
                              QPoint(entry->width() / 3, entry->height() / 2));
    } else if (way == "pencil") {
        typeInto(entry, "Ida");
        QVERIFY(clickChild(&window, "picNamenFeld_4"));
        QCOMPARE(slotText(window, 4), QString("Ida"));
    }
    // However the focus arrives, the box must hold it with all of its text selected, so the first
    // key replaces that text.
    QCOMPARE(QApplication::focusWidget(), entry);
    QCOMPARE(entry->text(), before);
    QCOMPARE(entry->selectedText(), before);
    typeInto(entry, "Bob");
    QCOMPARE(entry->text(), QString("Bob"));

    // A second click into the box that has the focus places the cursor as usual.
    QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(entry->width() - 2, entry->height() / 2));
    QVERIFY(!entry->hasSelectedText());
    typeInto(entry, "by");
    // With the cursor placed at the end, by is appended, giving Bobby.
    QCOMPARE(entry->text(), QString("Bobby"));
}

void TestNamen::texts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("listTip");
    QTest::addColumn<QString>("exitTip");
    QTest::newRow("D") << "D"
                       << "Y_Spieler_de.jpg"
                       << "Alphabetisch"
                       << " Namensliste  3 "
                       << " Sichern und verlassen ";
    QTest::newRow("E") << "E"
                       << "Y_Spieler_en.jpg"
                       << "Alphabetical"
                       << " List of Names  3 "
                       << " Save and leave ";
    // Q is unknown: no heading picture, the German Text1 and empty tooltips.
    QTest::newRow("unknown") << "Q" << QString() << "Alphabetisch" << QString() << QString();
}

void TestNamen::texts() {
    QFETCH(QString, language);
    QFETCH(QString, heading);
    QFETCH(QString, text1);
    QFETCH(QString, listTip);
    QFETCH(QString, exitTip);
    writeSettings(language, QStringLiteral("skx_names1.dat"));
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    NamesDialog window(m_state, sound);
    // The texts are checked without showing the window.
    QCOMPARE(pictureOf(window, "Kopf"), heading);
    QCOMPARE(window.findChild<QLabel*>("Text1")->text(), text1);
    QCOMPARE(window.findChild<QWidget*>("KX_NAME_LIST_2")->toolTip(), listTip);
    QCOMPARE(window.findChild<QWidget*>("Verlassen")->toolTip(), exitTip);
    // Building the names window plays no sound.
    QVERIFY(sound.played.isEmpty());
}

void TestNamen::helpWindow_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("exitTip");
    QTest::newRow("D") << "D"
                       << " Verlassen ";
    QTest::newRow("S") << "S"
                       << " Salida ";
    QTest::newRow("NL") << "NL"
                        << " Exit ";
    QTest::newRow("unknown") << "??" << QString();
}

void TestNamen::helpWindow() {
    QFETCH(QString, language);
    QFETCH(QString, exitTip);
    writeSettings(language, QStringLiteral("skx_names1.dat"));
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    NamesDialog window(m_state, sound);
    QString opened;
    QString tip;
    QStringList paragraphs;
    bool inert = false;
    // The outer callback opens the help with HelpPage; the nested one reads Info02, then closes
    // both the help and the names window so that openModal returns.
    whenModalOpens([&](QWidget* open) {
        whenModalOpens(
            [&](QWidget* help) {
                opened = help->objectName();
                tip = help->findChild<QWidget*>("Verlassen")->toolTip();
                for (int i = 0; i < 4; ++i)
                    paragraphs
                        << help->findChild<QLabel*>(QStringLiteral("TextFeld_%1").arg(i))->text();
                auto* box = help->findChild<QLineEdit*>("NamenEingabe");
                // In the help copy the entry box is read-only and outside the Tab order, and ABC
                // is a plain PictureBox rather than a PictureButton.
                inert = box->isReadOnly() && box->focusPolicy() == Qt::NoFocus &&
                        !help->findChild<PictureBox*>("ABC")->inherits("PictureButton");
                clickChild(help, "Verlassen");
                clickChild(open, "Verlassen");
            },
            open);
        clickChild(open, "HelpPage");
    });
    window.openModal();
    QCOMPARE(opened, QString("Info02"));
    QCOMPARE(tip, exitTip);
    QCOMPARE(sound.played, QStringList{"Hallo"}); // also with an unknown language
    QVERIFY(inert);
    if (language == "??") {
        // With an unknown language the first three paragraphs read Text and the fourth SICHERN.
        QCOMPARE(paragraphs, QStringList({"Text", "Text", "Text", "SICHERN"}));
    } else {
        // For a known language all four paragraphs are longer than 80 characters.
        for (const QString& paragraph : paragraphs)
            QVERIFY(paragraph.size() > 80);
    }
}

// QTEST_MAIN creates the application and runs each private slot, with init before each one.
QTEST_MAIN(TestNamen)
#include "test_names.moc"
