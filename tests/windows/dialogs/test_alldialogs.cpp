// Every dialog of the game through the ways a family opens and leaves it: it opens modally and
// centred, plays its sound, and its exit picture, Escape and the window manager's close all end
// it the same way, with the normal pointer afterwards. A new window is one row in the table.
#include "dialogs/a2_namen.h"
#include "dialogs/a3_kartenzahl.h"
#include "dialogs/b1_optionen.h"
#include "dialogs/b2_rueckenkarte.h"
#include "dialogs/b3_webseiten.h"
#include "dialogs/b4_punkeliste.h"
#include "dialogs/bilderwahl.h"
#include "dialogs/c1_oeffnen.h"
#include "dialogs/c2_hilfe.h"
#include "dialogs/c3_c4_verlassen.h"
#include "dialogs/c5_fortsetzen.h"
#include "dialogs/infowindow.h"
#include "widgets/cursors.h"

#include "dialogsupport.h"
#include "picturesupport.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Factory = std::function<std::unique_ptr<KlappixDialog>(GameState&, SoundPlayer&)>;

struct DialogRow {
    const char* name;
    Factory make;
    const char* sound; // null: the window plays none
    const char* exit;  // the control that leaves (for the questions: "no")
};

template <class Window> Factory plain() {
    return
        [](GameState& state, SoundPlayer& sound) { return std::make_unique<Window>(state, sound); };
}

Factory info(InfoTopic topic) {
    return [topic](GameState& state, SoundPlayer& sound) {
        return std::make_unique<InfoWindow>(state, sound, topic);
    };
}

// The picture windows read a catalogue: a small program folder, with the pictures and sounds of
// the dialog folder kept.
Factory
withCatalogue(std::function<std::unique_ptr<KlappixDialog>(GameState&, SoundPlayer&)> make) {
    return [make](GameState& state, SoundPlayer& sound) {
        static TempProgram program;
        static const bool written = [] {
            writeStandardCatalogue(
                program, {{.folder = QStringLiteral("Tiere")}, {.folder = QStringLiteral("Haus")}});
            writePrivateCatalogue(program, {{.folder = QStringLiteral("Familie")}});
            writeBacks(program, QStringLiteral("XRn"), 24);
            return true;
        }();
        Q_UNUSED(written);
        const QString graphics = state.graphicsDir;
        const QString sounds = state.soundDir;
        program.prepare(state);
        state.graphicsDir = graphics;
        state.soundDir = sounds;
        return make(state, sound);
    };
}

// A game of two players, cut off after the deal.
std::unique_ptr<KlappixDialog> resumeQuestion(GameState& state, SoundPlayer& sound) {
    SavedGame game;
    game.onBoard = QVector<bool>(10, true);
    game.names = QStringList{"Anna", "Ben"};
    game.scores = {0, 0};
    return std::make_unique<C5_Fortsetzen>(state, sound, game);
}

FixedRandom fixedRandom(0.5);
RecordingCatalogueFailure noFailure;

const DialogRow dialogs[] = {
    {"Info03", info(InfoTopic::About), "Gitarre", "Verlassen"},
    {"Info01", info(InfoTopic::PictureGroups), "Hallo", "Verlassen"},
    {"Info05", info(InfoTopic::CardBacks), "Hallo", "Verlassen"},
    {"Info11", info(InfoTopic::OwnPictures), "Hallo", "Verlassen"},
    {"BilderWahl1", withCatalogue([](GameState& state, SoundPlayer& sound) {
         return std::make_unique<BilderWahl1>(state, sound, fixedRandom, noFailure);
     }),
     nullptr, "Verlassen"},
    {"BilderWahl2", withCatalogue([](GameState& state, SoundPlayer& sound) {
         readPrivatePictures(state);
         return std::make_unique<BilderWahl2>(state, sound, fixedRandom, noFailure);
     }),
     nullptr, "Verlassen"},
    {"B2_RueckenKarte", withCatalogue([](GameState& state, SoundPlayer& sound) {
         return std::make_unique<B2_RueckenKarte>(state, sound);
     }),
     nullptr, "Verlassen"},
    {"C1_OEffnen", withCatalogue([](GameState& state, SoundPlayer& sound) {
         return std::make_unique<C1_OEffnen>(state, sound, noFailure);
     }),
     nullptr, "Verlassen"},
    {"Info04", info(InfoTopic::ScoreList), "Hallo", "Verlassen"},
    {"Info07", info(InfoTopic::NoPlayerMarked), "Hallo", "Verlassen"},
    {"Info08", info(InfoTopic::OnePlayerMarked), "Hallo", "Verlassen"},
    {"Info09", info(InfoTopic::CardCount), nullptr, "Verlassen"},
    {"A3_Kartenzahl", plain<A3_Kartenzahl>(), nullptr, "Verlassen"},
    {"Info02", info(InfoTopic::PlayerNames), "Hallo", "Verlassen"},
    {"A2_Namen", plain<A2_Namen>(), nullptr, "Verlassen"},
    {"B1_Optionen", plain<B1_Optionen>(), nullptr, "Verlassen"},
    {"B4_Punkeliste", plain<B4_Punkeliste>(), "SpielEnde", "Verlassen"},
    {"C3_Verlassen_Programm", plain<C3_Verlassen_Programm>(), "Ding", "nein1"},
    {"C4_Verlassen_Spiel", plain<C4_Verlassen_Spiel>(), "Ding", "nein1"},
    {"C5_Fortsetzen", resumeQuestion, "Ding", "nein1"},
    {"B3_Webseiten", plain<B3_Webseiten>(), "Gitarre", "Verlassen"},
    {"C2_Hilfe", plain<C2_Hilfe>(), nullptr, "Verlassen"},
};

} // namespace

class TestAllDialogs : public QObject {
    Q_OBJECT

private slots:
    void init();
    void openAndLeave_data();
    void openAndLeave();

private:
    DialogFolder m_folder;
    QTemporaryDir m_data; // what the settings windows write
    GameState m_state;
};

void TestAllDialogs::init() {
    m_state = GameState();
    m_folder.prepare(m_state);
    m_state.dataDir = m_data.path() + QLatin1Char('/');
    m_state.language = QStringLiteral("D");
}

void TestAllDialogs::openAndLeave_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("how");
    for (int i = 0; i < int(std::size(dialogs)); ++i) {
        for (const char* how : {"exit", "Escape", "close"})
            QTest::addRow("%s %s", dialogs[i].name, how) << i << QString::fromLatin1(how);
    }
}

void TestAllDialogs::openAndLeave() {
    QFETCH(int, row);
    QFETCH(QString, how);
    const DialogRow& dialog = dialogs[row];
    RecordingSound sound(m_state);
    std::unique_ptr<KlappixDialog> window = dialog.make(m_state, sound);
    QCOMPARE(window->objectName(), QString::fromLatin1(dialog.name));
    QCOMPARE(sound.played,
             dialog.sound ? QStringList{QString::fromLatin1(dialog.sound)} : QStringList());

    bool modal = false;
    bool busy = true;
    whenModalOpens([&](QWidget* open) {
        modal = open == window.get();
        busy = busyPointerShown();
        answerModal(open, how == QLatin1String("exit") ? QString::fromLatin1(dialog.exit) : how);
    });
    const int result = window->openModal();
    QVERIFY(modal);
    QVERIFY(!busy);
    QVERIFY(!window->isVisible());
    QVERIFY(!busyPointerShown());
    // Leaving is never a confirmation: the questions count it as "no".
    if (QString::fromLatin1(dialog.exit) == QLatin1String("nein1"))
        QCOMPARE(result, int(QDialog::Rejected));
    // Centred on its screen (a frame the platform adds only once shown may shift it a little).
    const QPoint offCentre =
        window->frameGeometry().center() - window->screen()->geometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 10, qPrintable(QString::number(offCentre.x())));
}

QTEST_MAIN(TestAllDialogs)
#include "test_alldialogs.moc"
