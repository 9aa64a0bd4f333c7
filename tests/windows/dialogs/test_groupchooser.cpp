// The two picture-group choosers over small test catalogues: paging, the cut to 45 groups, the
// sample and joker rows, what OK and the exit leave in GameState, the texts, and photos decoded
// at the size they are shown.
#include "dialogs/groupchooser.h"
#include "files/catalogue.h"
#include "files/settings.h"
#include "files/startup.h"
#include "widgets/picturebox.h"

#include "dialogsupport.h"
#include "mainwindowsupport.h"
#include "picturesupport.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <memory>

namespace {

// Builds child object names such as "Bild_45" or "Jokerbild_0" from a stem and an index; the tests
// find the windows' numbered controls by these names.
QString rowName(const char* stem, int i) {
    return QString::fromLatin1(stem) + QLatin1Char('_') + QString::number(i);
}

// Sends a synthetic mouse move with no button held to the widget's centre, with the matching
// global position, so hover texts change without a real cursor. For example, a 100x60 widget gets
// the event at (50, 30).
void moveOver(QWidget* widget) {
    const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, inside, widget->mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Builds a catalogue of count groups in folders G1 to Gcount, each with the same number of
// pictures (12 unless given). Every other TestGroup field keeps its default.
QList<TestGroup> groups(int count, int pictures = 12) {
    QList<TestGroup> result;
    for (int g = 1; g <= count; ++g)
        result.append({.folder = QStringLiteral("G%1").arg(g), .pictures = pictures});
    return result;
}

} // namespace

// In init, each test gets a fresh temporary program folder with a four-group standard catalogue
// and a two-group private one; tests that need other groups overwrite a catalogue before calling
// open.
class TestBilderWahl : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void paging_data();
    void paging();
    void fiftyGroupsOfferFortyFive();
    void jokerRow_data();
    void jokerRow();
    void creditOnlyUnderTheGamesOwnPictures_data();
    void creditOnlyUnderTheGamesOwnPictures();
    void samplesStopAtAMissingFace();
    void closing_data();
    void closing();
    void germanTexts();
    void privateTwinDiffers();
    void ownGroupsByTheirNames_data();
    void ownGroupsByTheirNames();
    void unknownLanguageKeepsTheDesignedTexts();
    void helpWindows_data();
    void helpWindows();
    void photosDecodedAtTheirShownSize();

private:
    // Builds the standard chooser or its private twin over the fixture's state, sound, random
    // source and failure recorder; the caller keeps it, usually in m_window.
    std::unique_ptr<PictureGroupChooser> open(bool isPrivate);
    // A missing control logs its name before null is returned, so a mistyped name shows in the log
    // before the test dereferences it.
    template <typename T = QWidget> T* get(const QString& name) const {
        T* found = m_window->findChild<T*>(name);
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }
    QString labelText(const QString& name) const { return get<QLabel>(name)->text(); }
    // Keeps only the last two path sections, folder and file, so ".../G2/K0005.jpg" becomes
    // "G2/K0005.jpg" and comparisons don't depend on the temporary folder.
    QString shownFile(const QString& name) const {
        return get<PictureBox>(name)->pictureFile().section(QLatin1Char('/'), -2);
    }

    std::unique_ptr<TempProgram> m_program;
    GameState m_state;
    std::unique_ptr<RecordingSound> m_sound;
    // samplesStopAtAMissingFace expects its sample faces to begin at 6 because of this value.
    FixedRandom m_random{0.45}; // sample start 5
    // Counts reported catalogue failures; closing expects none on any way out.
    RecordingCatalogueFailure m_failure;
    // Declared last, so when the fixture is destroyed the window goes before the state, sound,
    // random source and failure recorder given to its constructor.
    std::unique_ptr<PictureGroupChooser> m_window;
};

// The state is reset before prepare, so each test starts from default settings. Both catalogues
// are written with 12 pictures per group: 4 standard groups and 2 private ones.
void TestBilderWahl::init() {
    m_program = std::make_unique<TempProgram>();
    m_state = GameState();
    m_program->prepare(m_state);
    m_sound = std::make_unique<RecordingSound>(m_state);
    writeStandardCatalogue(*m_program, groups(4));
    writePrivateCatalogue(*m_program, groups(2));
}

// Only the window is released here; the program folder and the sound are replaced in the next
// init.
void TestBilderWahl::cleanup() {
    m_window.reset();
}

std::unique_ptr<PictureGroupChooser> TestBilderWahl::open(bool isPrivate) {
    if (isPrivate) {
        // As the main window's private button does before it opens the twin.
        loadStartData(m_state, m_failure);
        readPrivatePictures(m_state);
        return std::make_unique<OwnGroupChooser>(m_state, *m_sound, m_random, m_failure);
    }
    return std::make_unique<StandardGroupChooser>(m_state, *m_sound, m_random, m_failure);
}

// Each row starts on a picture of a 12-picture group, presses one button and expects a picture.
// "forward 5 from 7" reaches exactly 12 and stays there, while "forward 5 from 8" would give 13
// and wraps to 1. "back 10 from 10" would give 0 and wraps to 12, while "back 10 from 11" gives 1.
// "count from 3" uses the count label Bilderzahl and jumps to 12.
void TestBilderWahl::paging_data() {
    QTest::addColumn<bool>("isPrivate");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    struct Row {
        const char* name;
        int start;
        const char* button;
        int expected;
    };
    // A group of 12 pictures: a step past an end lands on the other end, never on a remainder.
    const Row rows[] = {
        {"back 5 from 3", 3, "Image4", 12},       {"forward 10 from 5", 5, "PfeilRe10", 1},
        {"back 1 from 1", 1, "Image1", 12},       {"forward 1 from 12", 12, "Image5", 1},
        {"count from 3", 3, "Bilderzahl", 12},    {"forward 5 from 7", 7, "Image2", 12},
        {"forward 5 from 8", 8, "Image2", 1},     {"back 10 from 11", 11, "PfeilLi10", 1},
        {"back 10 from 10", 10, "PfeilLi10", 12}, {"forward 10 from 2", 2, "PfeilRe10", 12},
        {"back 5 from 6", 6, "Image4", 1},        {"back 1 from 12", 12, "Image1", 11},
        {"forward 1 from 1", 1, "Image5", 2},
    };
    // Every row runs for both choosers; the row name is prefixed with the window's object name.
    for (bool isPrivate : {false, true}) {
        for (const Row& row : rows)
            QTest::addRow("%s %s", isPrivate ? "BilderWahl2" : "BilderWahl1", row.name)
                << isPrivate << row.start << QString::fromLatin1(row.button) << row.expected;
    }
}

// Both catalogues have a group 2, so every row pages through the same 12 pictures. The start is
// reached with single forward steps from picture 1 and checked before the button is pressed. That
// way a failure in reaching the start is told apart from a failure of the button under test.
void TestBilderWahl::paging() {
    QFETCH(bool, isPrivate);
    QFETCH(int, start);
    QFETCH(QString, button);
    QFETCH(int, expected);
    m_window = open(isPrivate);
    clickChild(m_window.get(), QStringLiteral("Bild_2"));
    for (int i = 1; i < start; ++i)
        clickChild(m_window.get(), QStringLiteral("Image5"));
    QCOMPARE(m_window->shownPicture(), qint16(start));
    clickChild(m_window.get(), button);
    QCOMPARE(m_window->shownPicture(), qint16(expected));
    // The counter label and the preview file must follow the picture number. For expected 7, the
    // preview shows "G2/K0007.jpg" with four zero-padded digits.
    QCOMPARE(labelText(QStringLiteral("AnzeigenFeld")), QStringLiteral("Bild:  %1").arg(expected));
    QCOMPARE(shownFile(QStringLiteral("Karte")),
             QStringLiteral("G2/K%1.jpg").arg(expected, 4, 10, QLatin1Char('0')));
}

// A catalogue with 50 groups is cut to 45. Thumbnails past 45 are not created at all, and the
// count line names both numbers.
void TestBilderWahl::fiftyGroupsOfferFortyFive() {
    QList<TestGroup> fifty = groups(50);
    // Index g - 1 is group g, so groups 2 to 50 get one face on disk for the K0001 thumbnail
    // checked below; group 1 keeps its default.
    for (int g = 2; g <= 50; ++g)
        fifty[g - 1].facesOnDisk = 1;
    writeStandardCatalogue(*m_program, fifty);
    m_window = open(false);
    for (int k = 1; k <= 45; ++k) {
        QVERIFY(!get(rowName("Bild", k))->isHidden());
        QCOMPARE(shownFile(rowName("Bild", k)), QStringLiteral("G%1/K0001.jpg").arg(k));
    }
    // findChild is used directly rather than get, so the expected absence logs no warning.
    QVERIFY(!m_window->findChild<QWidget*>(QStringLiteral("Bild_46")));
    QCOMPARE(labelText(QStringLiteral("Text5")),
             QStringLiteral("Es gibt 50 Bildthemen. Maximale Zahl ist 45 Themen."));
    clickChild(m_window.get(), QStringLiteral("Bild_45"));
    QCOMPARE(m_window->selectedGroup(), qint16(45));
    clickChild(m_window.get(), QStringLiteral("OKTaste"));
    // After OK, the state holds only the 45 offered groups, not all 50.
    QCOMPARE(m_state.catalogue.groupCount, qint16(45));
    QCOMPARE(m_state.catalogue.currentGroup, qint16(45));
}

void TestBilderWahl::jokerRow_data() {
    QTest::addColumn<int>("jokers");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("credit0");
    QTest::addColumn<bool>("credit1");
    QTest::newRow("one joker") << 1 << 1 << true << false;
    QTest::newRow("two jokers") << 2 << 2 << false << true;
    QTest::newRow("three jokers") << 3 << 3 << false << false;
    QTest::newRow("nine jokers") << 9 << 8 << false << false;
}

// Every joker place is checked. A place below the shown count must be visible and show J01, J02
// and so on, padded to two digits. For example, place 0 shows "G3/J01.jpg".
void TestBilderWahl::jokerRow() {
    QFETCH(int, jokers);
    QFETCH(int, shown);
    QFETCH(bool, credit0);
    QFETCH(bool, credit1);
    QList<TestGroup> catalogue = groups(3);
    catalogue[2].jokers = jokers;
    writeStandardCatalogue(*m_program, catalogue);
    m_window = open(false);
    // Group 1 has four jokers: the row shrinks or grows from there.
    clickChild(m_window.get(), QStringLiteral("Bild_3"));
    for (int i = 0; i < PictureGroupChooser::JokerPlaces; ++i) {
        QCOMPARE(!get(rowName("Jokerbild", i))->isHidden(), i < shown);
        if (i < shown)
            QCOMPARE(shownFile(rowName("Jokerbild", i)),
                     QStringLiteral("G3/J%1.jpg").arg(i + 1, 2, 10, QLatin1Char('0')));
    }
    QCOMPARE(!get(QStringLiteral("Label1_0"))->isHidden(), credit0);
    QCOMPARE(!get(QStringLiteral("Label1_1"))->isHidden(), credit1);
    // Another group hides the credit lines again.
    clickChild(m_window.get(), QStringLiteral("Bild_1"));
    QVERIFY(get(QStringLiteral("Label1_0"))->isHidden());
    QVERIFY(get(QStringLiteral("Label1_1"))->isHidden());
}

// An empty credit means Label1_0 must stay hidden.
void TestBilderWahl::creditOnlyUnderTheGamesOwnPictures_data() {
    QTest::addColumn<bool>("isPrivate");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("credit"); // empty: none shown
    QTest::newRow("game's group, German")
        << false << "D"
        << "Bilder: Klappix-Werkstatt · Emoji-Grafik: Noto Color Emoji (Apache 2.0)";
    QTest::newRow("game's group, Spanish")
        << false << "S"
        << "Imágenes: taller Klappix · Gráficos emoji: Noto Color Emoji (Apache 2.0)";
    QTest::newRow("family's photos") << true << "D" << QString();
}

// The credit names who drew the game's own pictures: under a family's photos it would be false.
void TestBilderWahl::creditOnlyUnderTheGamesOwnPictures() {
    QFETCH(bool, isPrivate);
    QFETCH(QString, language);
    QFETCH(QString, credit);
    // The language is set in m_state and also written to the start settings, because the private
    // branch of open reloads start data into m_state.
    m_state.settings.language = language;
    writeStartSettings(m_state);
    QList<TestGroup> catalogue = groups(1);
    // One joker, since jokerRow shows the first credit line only in that case.
    catalogue[0].jokers = 1;
    if (isPrivate)
        writePrivateCatalogue(*m_program, catalogue);
    else
        writeStandardCatalogue(*m_program, catalogue);
    m_window = open(isPrivate);
    auto* line = get<QLabel>(QStringLiteral("Label1_0"));
    QCOMPARE(!line->isHidden(), !credit.isEmpty());
    if (!credit.isEmpty())
        QCOMPARE(line->text(), credit);
}

// Group 1 has 30 pictures and group 2 has 12. The sample row takes nine faces after the random
// start of 5, so faces 6 to 14 fit in group 1, but group 2 runs out after face 12.
void TestBilderWahl::samplesStopAtAMissingFace() {
    QList<TestGroup> catalogue = groups(2, 30);
    catalogue[1].pictures = 12;
    writeStandardCatalogue(*m_program, catalogue);
    m_window = open(false);
    // Start 5: faces 6 .. 14 of group 1.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(shownFile(rowName("Bild2", i)),
                 QStringLiteral("G1/K%1.jpg").arg(6 + i, 4, 10, QLatin1Char('0')));
    clickChild(m_window.get(), QStringLiteral("Bild_2"));
    // Group 2 has 12 faces: 6 .. 12 fill places 0 .. 6; 7 and 8 keep group 1's pictures.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(shownFile(rowName("Bild2", i)),
                 QStringLiteral("G2/K%1.jpg").arg(6 + i, 4, 10, QLatin1Char('0')));
    QCOMPARE(shownFile(QStringLiteral("Bild2_7")), QStringLiteral("G1/K0013.jpg"));
    QCOMPARE(shownFile(QStringLiteral("Bild2_8")), QStringLiteral("G1/K0014.jpg"));
    // The bonus picture is face 0 of the selected group, so it follows the selection even where
    // the sample row does not.
    QCOMPARE(shownFile(QStringLiteral("BonusBild")), QStringLiteral("G2/K0000.jpg"));
}

// The thumbnail is clicked first, then the chooser is closed by a button or key, and the group
// left current in GameState is expected. Leaving by exit or Escape after browsing group 2 still
// leaves group 1.
void TestBilderWahl::closing_data() {
    QTest::addColumn<bool>("isPrivate");
    QTest::addColumn<QString>("thumbnail"); // empty: none clicked
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("group");
    for (bool isPrivate : {false, true}) {
        const char* name = isPrivate ? "BilderWahl2" : "BilderWahl1";
        QTest::addRow("%s exit after browsing", name) << isPrivate << "Bild_2"
                                                      << "Verlassen" << 1;
        QTest::addRow("%s Escape after browsing", name) << isPrivate << "Bild_2"
                                                        << "Escape" << 1;
        QTest::addRow("%s OK without a click", name) << isPrivate << ""
                                                     << "OKTaste" << 1;
        QTest::addRow("%s OK on group 2", name) << isPrivate << "Bild_2"
                                                << "OKTaste" << 2;
    }
    // Only the standard catalogue has a group 3 (four groups against two), so this row exists only
    // for BilderWahl1.
    QTest::addRow("BilderWahl1 OK on group 3") << false << "Bild_3"
                                               << "OKTaste" << 3;
}

// The chooser runs modally. The actions are registered with whenModalOpens beforehand and run
// inside its modal loop, and openModal returns only once they have closed it.
void TestBilderWahl::closing() {
    QFETCH(bool, isPrivate);
    QFETCH(QString, thumbnail);
    QFETCH(QString, how);
    QFETCH(int, group);
    m_window = open(isPrivate);
    whenModalOpens([&](QWidget* modal) {
        if (!thumbnail.isEmpty())
            clickChild(modal, thumbnail);
        // Pages forward by 5, so the chooser always closes away from its first picture.
        clickChild(modal, QStringLiteral("Image2"));
        answerModal(modal, how);
    });
    m_window->openModal();
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_state.catalogue.currentGroup, qint16(group));
    // After OK, the state holds the opened catalogue: 2 private or 4 standard groups. The chosen
    // group's folder carries the catalogue's prefix, for example "PRI/G2/" for the private group
    // 2.
    if (how == QLatin1String("OKTaste")) {
        QCOMPARE(m_state.catalogue.groupCount, qint16(isPrivate ? 2 : 4));
        QCOMPARE(m_state.catalogue.groupFolder[group],
                 (isPrivate ? QStringLiteral("PRI/G%1/") : QStringLiteral("KXP/G%1/")).arg(group));
    } else {
        // Every way out reads the standard catalogue again.
        QCOMPARE(m_state.catalogue.groupCount, qint16(4));
        QCOMPARE(m_state.catalogue.groupFolder[1], QStringLiteral("KXP/G1/"));
        QCOMPARE(m_state.catalogue.catalogueSource, CatalogueSource::Catalogue);
    }
    // No way out, OK included, may report a catalogue failure.
    QCOMPARE(m_failure.calls, 0);
}

// With default settings the texts are German.
void TestBilderWahl::germanTexts() {
    m_state.catalogue.groupCount =
        99; // whatever was in force: the window reads the catalogue afresh
    m_window = open(false);
    QCOMPARE(labelText(QStringLiteral("Text1_Titel")), QStringLiteral(" Title 1  "));
    clickChild(m_window.get(), QStringLiteral("Bild_3"));
    QCOMPARE(labelText(QStringLiteral("Text1_Titel")), QStringLiteral(" Title 3  "));
    QCOMPARE(labelText(QStringLiteral("BilderText")), QStringLiteral("Diese Bildergruppe: Text 3"));
    QCOMPARE(labelText(QStringLiteral("Bilderzahl")), QStringLiteral("(12)"));
    // 4 groups of 12 pictures give the total of 48.
    QCOMPARE(labelText(QStringLiteral("MaxLabel")), QStringLiteral("Menge der Karten: \n 48"));
    QCOMPARE(labelText(QStringLiteral("Text5")),
             QStringLiteral("Es gibt 4 Bildthemen. Maximale Zahl ist 45 Themen."));
    for (int i = 0; i < 6; ++i)
        clickChild(m_window.get(), QStringLiteral("Image5"));
    QCOMPARE(labelText(QStringLiteral("AnzeigenFeld")), QStringLiteral("Bild:  7"));
    moveOver(get(QStringLiteral("Bild_4")));
    QCOMPARE(labelText(QStringLiteral("Text2_Inhalt")), QStringLiteral("Text 4 (Bilderzahl: 12)"));
    // Moving over the window itself, off every thumbnail, clears the hover line.
    moveOver(m_window.get());
    QCOMPARE(labelText(QStringLiteral("Text2_Inhalt")), QString());
    QCOMPARE(get(QStringLiteral("Image1"))->toolTip(), QStringLiteral(" 1 Bild zurück "));
}

// Read in French, the private twin differs from the standard chooser. It titles a group by its
// name, hides the group text and shows only as many thumbnails as there are own groups.
void TestBilderWahl::privateTwinDiffers() {
    m_state.settings.language = QStringLiteral("F");
    writeStartSettings(m_state);
    m_window = open(true);
    QCOMPARE(m_window->objectName(), QStringLiteral("BilderWahl2"));
    QCOMPARE(labelText(QStringLiteral("Text1_Titel")), QStringLiteral(" G1  ")); // its name
    QVERIFY(get(QStringLiteral("BilderText"))->isHidden());
    // 2 own groups of 12 pictures give 24.
    QCOMPARE(labelText(QStringLiteral("MaxLabel")), QStringLiteral("Quantité d'images: \n 24"));
    QCOMPARE(labelText(QStringLiteral("Text5")),
             QStringLiteral("Il y a 2 sujets. Le maximum possible est de 45 sujets."));
    QCOMPARE(get(QStringLiteral("Image1"))->toolTip(), QStringLiteral(" 1 image retour"));
    QVERIFY(!get(QStringLiteral("Bild_2"))->isHidden());
    QVERIFY(get(QStringLiteral("Bild_3"))->isHidden());
    QCOMPARE(shownFile(QStringLiteral("Bild_2")), QStringLiteral("G2/K0001.jpg"));
    moveOver(get(QStringLiteral("Bild_2")));
    QCOMPARE(labelText(QStringLiteral("Text2_Inhalt")), QStringLiteral(" Images: 12 - Privé "));
    // Integer division puts MaxLabel at x 256 and Text1 at y 248.
    QCOMPARE(get(QStringLiteral("MaxLabel"))->x(), 3840 / 15);
    QCOMPARE(get(QStringLiteral("Text1"))->y(), 3720 / 15);
}

void TestBilderWahl::ownGroupsByTheirNames_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("named");    // the removal question of a named group, its start
    QTest::addColumn<QString>("numbered"); // of a group listed without a name
    QTest::newRow("de") << "D"
                        << "Die eigene Gruppe „<b>Oma</b> & Öpa“ aus dem Spiel entfernen?"
                        << "Die eigene Gruppe 2 aus dem Spiel entfernen?";
    QTest::newRow("en") << "E"
                        << "Remove own group “<b>Oma</b> & Öpa” from the game?"
                        << "Remove own group 2 from the game?";
    QTest::newRow("es") << "S"
                        << "¿Eliminar del juego el grupo propio «<b>Oma</b> & Öpa»?"
                        << "¿Eliminar del juego el grupo propio 2?";
    QTest::newRow("fr") << "F"
                        << "Supprimer du jeu le groupe personnel « <b>Oma</b> & Öpa » ?"
                        << "Supprimer du jeu le groupe personnel 2 ?";
    QTest::newRow("nl") << "NL"
                        << "Eigen groep ‘<b>Oma</b> & Öpa’ uit het spel verwijderen?"
                        << "Eigen groep 2 uit het spel verwijderen?";
}

// An own group goes by the name the family gave it: the title line, the thumbnail's tooltip and
// name for a screen reader, the question before it is removed. The name is text, never markup.
void TestBilderWahl::ownGroupsByTheirNames() {
    QFETCH(QString, language);
    QFETCH(QString, named);
    QFETCH(QString, numbered);
    // The name holds markup characters and non-ASCII letters. Shown as rich text, the <b> tags
    // would vanish and the comparisons below would fail.
    const QString name = QStringLiteral("<b>Oma</b> & Öpa");
    QList<TestGroup> own = groups(2);
    own[0].name = name;
    // An empty name counts as no name, so group 2 is listed by its number.
    own[1].name = QStringLiteral("");
    writePrivateCatalogue(*m_program, own);
    m_state.settings.language = language;
    writeStartSettings(m_state);
    m_window = open(true);

    QCOMPARE(labelText(QStringLiteral("Text1_Titel")), QLatin1Char(' ') + name + "  ");
    QCOMPARE(get<QLabel>(QStringLiteral("Text1_Titel"))->textFormat(), Qt::PlainText);
    QWidget* first = get(QStringLiteral("Bild_1"));
    QCOMPARE(first->accessibleName(), name);
    QTextDocument tip;
    // The tooltip is parsed as HTML here, so the name comes back whole only if the tooltip escapes
    // it.
    tip.setHtml(first->toolTip()); // as the tooltip shows it
    QCOMPARE(tip.toPlainText(), name);
    // Without a name: its folder for a screen reader, "private" on the title line.
    QCOMPARE(get(QStringLiteral("Bild_2"))->accessibleName(), QStringLiteral("G2"));
    QVERIFY(clickChild(m_window.get(), QStringLiteral("Bild_2")));
    QCOMPARE(labelText(QStringLiteral("Text1_Titel")), QStringLiteral(" - Private - "));

    QStringList asked;
    // The handler must be registered before GruppeEntfernen is clicked, because the question opens
    // modally inside that click. It checks that the question is a plain-text QMessageBox, records
    // its text and presses the last button.
    const auto askAndSayNo = [&] {
        whenModalOpens(
            [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                QCOMPARE(box->textFormat(), Qt::PlainText);
                asked << box->text();
                box->buttons().last()->click(); // no
            },
            m_window.get());
        QVERIFY(clickChild(m_window.get(), QStringLiteral("GruppeEntfernen")));
    };
    // Group 2 is selected at this point, so the first question concerns the unnamed group and the
    // second, after Bild_1, the named one.
    askAndSayNo();
    QVERIFY(clickChild(m_window.get(), QStringLiteral("Bild_1")));
    askAndSayNo();
    QCOMPARE(asked.size(), 2);
    QVERIFY2(asked[0].startsWith(numbered), qPrintable(asked[0]));
    QVERIFY2(asked[1].startsWith(named), qPrintable(asked[1]));
    // Both questions were declined, so both own groups remain.
    QCOMPARE(m_state.catalogue.groupCount, qint16(2));
}

// An unknown language code is kept as it is, not replaced. Labels keep their designed texts or
// stay empty, and tooltips stay empty.
void TestBilderWahl::unknownLanguageKeepsTheDesignedTexts() {
    m_state.settings.language = QStringLiteral("X");
    writeStartSettings(m_state);
    m_window = open(false);
    QCOMPARE(m_state.settings.language, QStringLiteral("X"));
    QCOMPARE(labelText(QStringLiteral("MaxLabel")), QStringLiteral("START"));
    QCOMPARE(labelText(QStringLiteral("BilderText")), QStringLiteral("Bildertext"));
    QCOMPARE(labelText(QStringLiteral("AnzeigenFeld")), QString());
    QCOMPARE(labelText(QStringLiteral("Text5")), QString());
    // The titles come from the English group texts; the pictures show as always.
    QCOMPARE(labelText(QStringLiteral("Text1_Titel")), QStringLiteral(" Title 1 en  "));
    QCOMPARE(shownFile(QStringLiteral("Karte")), QStringLiteral("G1/K0001.jpg"));
    QVERIFY(get(QStringLiteral("OKTaste"))->toolTip().isEmpty());
}

// The standard chooser's help is Info01 and the private twin's is Info11.
void TestBilderWahl::helpWindows_data() {
    QTest::addColumn<bool>("isPrivate");
    QTest::addColumn<QString>("help");
    QTest::newRow("BilderWahl1") << false << "Info01";
    QTest::newRow("BilderWahl2") << true << "Info11";
}

// The handlers are nested: the outer one runs when the chooser opens and registers the inner one
// for the next modal opened from the chooser before clicking HelpPage. The inner handler records
// the help window, then closes it and the chooser, so openModal returns.
void TestBilderWahl::helpWindows() {
    QFETCH(bool, isPrivate);
    QFETCH(QString, help);
    m_window = open(isPrivate);
    QString seen;
    QString text;
    whenModalOpens([&](QWidget* chooser) {
        whenModalOpens(
            [&](QWidget* info) {
                seen = info->objectName();
                text = info->findChild<QLabel*>(QStringLiteral("TextFeld_1"))->text();
                answerModal(info, QStringLiteral("Verlassen"));
                answerModal(chooser, QStringLiteral("Verlassen"));
            },
            chooser);
        clickChild(chooser, QStringLiteral("HelpPage"));
    });
    m_window->openModal();
    QCOMPARE(seen, help);
    // The help text must be filled in and not left as the designed placeholder "Text".
    QVERIFY(!text.isEmpty() && text != QLatin1String("Text"));
    if (isPrivate) // where own pictures are read from first
        QVERIFY2(text.contains(QLatin1String("~/.local/share/superklappix")), qPrintable(text));
}

// Own photos are large, 4000x3000. Before the window is shown no picture box holds a picture.
// After show, QTRY_VERIFY polls until the first thumbnail is loaded.
void TestBilderWahl::photosDecodedAtTheirShownSize() {
    // A family's camera photos: never decoded whole for a thumbnail or the preview.
    TestGroup photos{.folder = QStringLiteral("Urlaub"),
                     .jokers = 1,
                     .pictures = 12,
                     .facesOnDisk = 2,
                     .size = QSize(4000, 3000)};
    writePrivateCatalogue(*m_program, {photos});
    m_window = open(true);
    // Photos wait until the window is on screen, so that opening never waits for them.
    QVERIFY(!get<PictureBox>(QStringLiteral("Bild_1"))->hasPicture());
    m_window->show();
    QTRY_VERIFY(get<PictureBox>(QStringLiteral("Bild_1"))->hasPicture());
    // One box of each kind is checked: thumbnail, preview, bonus picture and joker place.
    for (const char* name : {"Bild_1", "Karte", "BonusBild", "Jokerbild_0"}) {
        auto* box = get<PictureBox>(QString::fromLatin1(name));
        QVERIFY2(box->hasPicture(), name);
        // The decoded picture may be at most twice the box in device pixels. For example, a 100x75
        // box at ratio 1 allows 200x150, far below 4000x3000.
        const QSize limit = box->size() * 2 * box->devicePixelRatioF();
        QVERIFY2(box->picture().width() <= limit.width() &&
                     box->picture().height() <= limit.height(),
                 name);
    }
}

QTEST_MAIN(TestBilderWahl)
#include "test_groupchooser.moc"
