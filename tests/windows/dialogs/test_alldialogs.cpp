// Every dialog of the game through the ways a family opens and leaves it: it opens modally and
// centred, plays its sound, and its exit picture, Escape and the window manager's close all end
// it the same way, with the normal pointer afterwards; its heading picture shows in every
// language. A new window is one row in the table.
// From the keyboard: each opens on the control a player wants first, without a focus frame;
// Tab walks every live control in reading order, showing the frame, and each has a name for
// screen readers in German and English.
#include "dialogs/backchooser.h"
#include "dialogs/buttonhelp.h"
#include "dialogs/cardcountdialog.h"
#include "dialogs/groupchooser.h"
#include "dialogs/infowindow.h"
#include "dialogs/leavequestions.h"
#include "dialogs/namesdialog.h"
#include "dialogs/opensetdialog.h"
#include "dialogs/optionsdialog.h"
#include "dialogs/ownphotosdialog.h"
#include "dialogs/resumequestion.h"
#include "dialogs/scorelist.h"
#include "dialogs/weblinksdialog.h"
#include "files/headings.h"
#include "files/settings.h"
#include "mainwindow/commands.h"
#include "widgets/accessibility.h"
#include "widgets/cursors.h"
#include "widgets/picturebox.h"
#include "widgets/units.h"

#include "dialogsupport.h"
#include "mainwindowsupport.h"
#include "picturesupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using Factory = std::function<std::unique_ptr<KlappixDialog>(GameState&, SoundPlayer&)>;

struct DialogRow {
    const char* name;
    Factory make;
    const char* sound;   // null: the window plays none
    const char* exit;    // the control that leaves (for the questions: "no")
    const char* heading; // the `Kopf` picture's name before "_de.jpg" ...; null: no heading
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
        const QString graphics = state.folders.graphicsDir;
        const QString sounds = state.folders.soundDir;
        program.prepare(state);
        state.folders.graphicsDir = graphics;
        state.folders.soundDir = sounds;
        // The settings on disk name the language in force, as the game's own do.
        writeStartSettings(state);
        return make(state, sound);
    };
}

// A game of two players, cut off after the deal.
std::unique_ptr<KlappixDialog> resumeQuestion(GameState& state, SoundPlayer& sound) {
    SavedGame game;
    game.game.board.lay({1, 1, 2, 2, 3, 3, 4, 4, 5, 5});
    game.game.players = {{QStringLiteral("Anna"), 0}, {QStringLiteral("Ben"), 0}};
    game.game.phase = TurnPhase::FirstCard;
    return std::make_unique<ResumeQuestion>(state, sound, game);
}

FixedRandom fixedRandom(0.5);
RecordingCatalogueFailure noFailure;

const DialogRow dialogs[] = {
    {"Info03", info(InfoTopic::About), "Gitarre", "Verlassen", "Y_Infos"},
    {"Info01", info(InfoTopic::PictureGroups), "Hallo", "Verlassen", "Y_Infos"},
    {"Info05", info(InfoTopic::CardBacks), "Hallo", "Verlassen", "Y_Infos"},
    {"Info11", info(InfoTopic::OwnPictures), "Hallo", "Verlassen", "Y_Infos"},
    {"Info13", info(InfoTopic::OwnPhotos), "Hallo", "Verlassen", "Y_Infos"},
    {"D1_EigeneFotos", withCatalogue([](GameState& state, SoundPlayer& sound) {
         return std::make_unique<OwnPhotosDialog>(state, sound);
     }),
     nullptr, "Verlassen", "Y_Thema"},
    {"BilderWahl1", withCatalogue([](GameState& state, SoundPlayer& sound) {
         return std::make_unique<StandardGroupChooser>(state, sound, fixedRandom, noFailure);
     }),
     nullptr, "Verlassen", "Y_Thema"},
    {"BilderWahl2", withCatalogue([](GameState& state, SoundPlayer& sound) {
         readPrivatePictures(state);
         return std::make_unique<OwnGroupChooser>(state, sound, fixedRandom, noFailure);
     }),
     nullptr, "Verlassen", "Y_Thema"},
    {"B2_RueckenKarte", withCatalogue([](GameState& state, SoundPlayer& sound) {
         return std::make_unique<BackChooser>(state, sound);
     }),
     nullptr, "Verlassen", "Y_Rückseite"},
    {"C1_OEffnen", withCatalogue([](GameState& state, SoundPlayer& sound) {
         return std::make_unique<OpenSetDialog>(state, sound, noFailure);
     }),
     nullptr, "Verlassen", "Y_Thema"},
    {"Info04", info(InfoTopic::ScoreList), "Hallo", "Verlassen", "Y_Infos"},
    {"Info07", info(InfoTopic::NoPlayerMarked), "Hallo", "Verlassen", "Y_Infos"},
    {"Info08", info(InfoTopic::OnePlayerMarked), "Hallo", "Verlassen", "Y_Infos"},
    {"Info09", info(InfoTopic::CardCount), nullptr, "Verlassen", "Y_Infos"},
    {"A3_Kartenzahl", plain<CardCountDialog>(), nullptr, "Verlassen", "Y_Kartenzahl"},
    {"Info02", info(InfoTopic::PlayerNames), "Hallo", "Verlassen", "Y_Infos"},
    {"A2_Namen", plain<NamesDialog>(), nullptr, "Verlassen", "Y_Spieler"},
    {"B1_Optionen", plain<OptionsDialog>(), nullptr, "Verlassen", "Y_Einstellungen"},
    {"B4_Punkeliste",
     [](GameState& state, SoundPlayer& sound) -> std::unique_ptr<KlappixDialog> {
         static const Game game;
         return std::make_unique<ScoreList>(state, game, sound);
     },
     "SpielEnde", "Verlassen", "Y_Punkte"},
    {"C3_Verlassen_Programm", plain<QuitQuestion>(), "Ding", "nein1", "Y_Programmende"},
    {"C4_Verlassen_Spiel", plain<GiveUpQuestion>(), "Ding", "nein1", "Y_Spielende"},
    {"C5_Fortsetzen", resumeQuestion, "Ding", "nein1", "Y_Punkte"},
    {"B3_Webseiten", plain<WebLinksDialog>(), "Gitarre", "Verlassen", "Y_WEB"},
    {"C2_Hilfe",
     [](GameState& state, SoundPlayer& sound) {
         return std::make_unique<ButtonHelp>(state, sound, helpedButtons());
     },
     nullptr, "Verlassen", nullptr},
};

// The first focus and the Tab order of each window; "Name_0..2" stands for Name_0 Name_1 Name_2.
// The picture windows show the two groups of the small catalogue above.
struct KeyRow {
    const char* name;
    const char* first; // null: not this window's choice here; "German|English" where they differ
    const char* order; // the Tab cycle, from any of its controls
    // Named for itself, "German|English": a window without a heading, or one whose heading
    // other windows show too (the resume question shows the score list's).
    const char* title = nullptr;
};

const KeyRow keyRows[] = {
    {"Info03", "Verlassen", "Verlassen"},
    {"Info01", "Verlassen", "Verlassen"},
    {"Info05", "Verlassen", "Verlassen"},
    {"Info11", "Verlassen", "Verlassen Webseite"},
    {"Info13", "Verlassen", "Verlassen"},
    {"BilderWahl1", "Bild_1",
     "Bild_1..2 PfeilLi10 Image4 Image1 Bilderzahl Image5 Image2 PfeilRe10 HelpPage OKTaste "
     "Verlassen",
     "Bildergruppe wählen|Choose a picture group"},
    {"BilderWahl2", "Bild_1",
     "Bild_1 PfeilLi10 Image4 Image1 Bilderzahl Image5 Image2 PfeilRe10 HelpPage OKTaste "
     "Verlassen NeueGruppe GruppeEntfernen",
     "Eigene Bildergruppe wählen|Choose an own picture group"},
    {"B2_RueckenKarte", "PfeilRe01",
     "PfeilRe01 PfeilRe05 PfeilRe10 aufMax H1 OKTaste Verlassen PfeilLi01 PfeilLi05 PfeilLi10"},
    {"C1_OEffnen", "DateienFeld",
     "DateienFeld Webadressen_2 HelpPage Verlassen Laufwerk Verzeichnis",
     "Bilddatei öffnen|Open image file"},
    {"Info04", "Verlassen", "Verlassen"},
    {"Info07", "Verlassen", "Verlassen"},
    {"Info08", "Verlassen", "Verlassen"},
    {"Info09", "Verlassen", "Verlassen"},
    {"A2_Namen", nullptr,
     "ABC BCA picNamenFeld_0 NamenText_0 picNamenFeld_1 NamenText_1 picNamenFeld_2 NamenText_2 "
     "picNamenFeld_3 NamenText_3 picNamenFeld_4 NamenText_4 picNamenFeld_5 NamenText_5 "
     "picNamenFeld_6 NamenText_6 picNamenFeld_7 NamenText_7 picNamenFeld_8 NamenText_8 "
     "picNamenFeld_9 NamenText_9 picNamenFeld_10 NamenText_10 picNamenFeld_11 NamenText_11 "
     "picNamenFeld_12 NamenText_12 picNamenFeld_13 NamenText_13 picNamenFeld_14 NamenText_14 "
     "picNamenFeld_15 NamenText_15 picNamenFeld_16 NamenText_16 picNamenFeld_17 NamenText_17 "
     "KX_NAME_LIST_0..5 picNamenOK NamenEingabe Save Verlassen HelpPage"},
    {"A3_Kartenzahl", nullptr, "Q1 Verlassen Schalter2_0..69"},
    {"Info02", "Verlassen", "Verlassen"},
    {"B1_Optionen", "DeutscheSprache|EnglischeSprache",
     "DeutscheSprache WSeiteD EnglischeSprache WSeiteE FranzösischeSprache WSeiteF "
     "SpanischeSprache WSeiteS NiederländischeSprache WSeiteNL WSeiteHome Ohr StarteOnStart "
     "Command2 Verlassen"},
    {"B4_Punkeliste", "Verlassen", "Verlassen SpielBeginn Q1"},
    {"C3_Verlassen_Programm", "nein1", "ja1 nein1"},
    {"C4_Verlassen_Spiel", "nein1", "ja1 nein1"},
    {"B3_Webseiten", "Webadressen_1",
     "Webadressen_1 Webadressen_0 Webadressen_2..9 Info Verlassen"},
    {"C2_Hilfe", "Verlassen", "Verlassen", "Hilfe zu den Tasten|Help on the buttons"},
    {"D1_EigeneFotos", "OrdnerTaste",
     "HelpPage Verlassen OrdnerTaste DateienTaste GruppenName AuslassListe",
     "Bildergruppe aus eigenen Fotos|Picture group from own photos"},
    {"C5_Fortsetzen", "ja1", "ja1 nein1", "Unterbrochenes Spiel|Unfinished game"},
};

QStringList expanded(const char* order) {
    QStringList names;
    static const QRegularExpression range(QStringLiteral("^(.*_)(\\d+)\\.\\.(\\d+)$"));
    for (const QString& item : QString::fromUtf8(order).split(QLatin1Char(' '))) {
        const QRegularExpressionMatch m = range.match(item);
        if (!m.hasMatch()) {
            names << item;
            continue;
        }
        for (int i = m.captured(2).toInt(); i <= m.captured(3).toInt(); ++i)
            names << m.captured(1) + QString::number(i);
    }
    return names;
}

const DialogRow* dialogNamed(const char* name) {
    for (const DialogRow& row : dialogs) {
        if (qstrcmp(row.name, name) == 0)
            return &row;
    }
    return nullptr;
}

const ControlSpec* describedRow(const DialogDescription& description, const QString& name) {
    for (std::span<const ControlSpec> rows : {description.layout, description.controls}) {
        for (const ControlSpec& row : rows) {
            if (name == QString::fromUtf8(row.name))
                return &row;
        }
    }
    return nullptr;
}

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class TestAllDialogs : public QObject {
    Q_OBJECT

private slots:
    void init();
    void openAndLeave_data();
    void openAndLeave();
    void headingShown_data();
    void headingShown();
    void keyboard_data();
    void keyboard();
    void zoomed_data();
    void zoomed();
    void spokenInTheLanguage_data();
    void spokenInTheLanguage();
    void checkedStates_data();
    void checkedStates();
    void saidOnce_data();
    void saidOnce();
    void helpSamplesStayOutOfTheWay_data();
    void helpSamplesStayOutOfTheWay();

private:
    DialogFolder m_folder;
    QTemporaryDir m_data; // what the settings windows write
    GameState m_state;
};

void TestAllDialogs::init() {
    m_state = GameState();
    m_folder.prepare(m_state);
    m_state.folders.dataDir = m_data.path() + QLatin1Char('/');
    m_state.settings.language = QStringLiteral("D");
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

void TestAllDialogs::headingShown_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("suffix");
    const char* const languages[][2] = {
        {"D", "de"}, {"E", "en"}, {"S", "es"}, {"F", "fr"}, {"NL", "nl"}};
    for (int i = 0; i < int(std::size(dialogs)); ++i) {
        for (const auto& language : languages)
            QTest::addRow("%s %s", dialogs[i].name, language[0])
                << i << QString::fromLatin1(language[0]) << QString::fromLatin1(language[1]);
    }
}

// The heading picture is on screen in every language, decoded from the file of its name in the
// generated tree (names such as "Y_Rückseite" are UTF-8 in the sources).
void TestAllDialogs::headingShown() {
    QFETCH(int, row);
    QFETCH(QString, language);
    QFETCH(QString, suffix);
    const DialogRow& dialog = dialogs[row];
    m_state.settings.language = language;
    m_state.folders.graphicsDir = QStringLiteral(KLAPPIX_DATA_DIR "/KXX/Gra/");
    RecordingSound sound(m_state);
    std::unique_ptr<KlappixDialog> window = dialog.make(m_state, sound);
    auto* heading = window->findChild<PictureBox*>(QStringLiteral("Kopf"));
    if (!dialog.heading) {
        QVERIFY(!heading);
        return;
    }
    QVERIFY(heading);
    const QString file = m_state.folders.graphicsDir + QString::fromUtf8(dialog.heading) +
                         QLatin1Char('_') + suffix + QStringLiteral(".jpg");
    const QImage expected(file);
    QVERIFY2(!expected.isNull(), qPrintable(file + QStringLiteral(" is not in the data tree")));
    QVERIFY2(heading->hasPicture(), qPrintable(file));
    QCOMPARE(heading->pictureFile(), file);
    QCOMPARE(heading->picture().toImage().convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(heading->isVisible());
    const QRect onWindow(heading->mapTo(window.get(), QPoint()), heading->size());
    QVERIFY(!onWindow.isEmpty());
    QVERIFY(window->rect().contains(onWindow));
}

void TestAllDialogs::keyboard_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("language");
    for (int i = 0; i < int(std::size(keyRows)); ++i) {
        for (const char* language : {"D", "E"})
            QTest::addRow("%s %s", keyRows[i].name, language) << i << QString::fromLatin1(language);
    }
}

void TestAllDialogs::keyboard() {
    QFETCH(int, row);
    QFETCH(QString, language);
    const KeyRow& keys = keyRows[row];
    const DialogRow* dialog = dialogNamed(keys.name);
    QVERIFY(dialog);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    std::unique_ptr<KlappixDialog> window = dialog->make(m_state, sound);

    QString first;
    bool frameAtOpen = true;
    bool frameAfterTab = false;
    bool frameDrawn = false;
    QStringList order;
    QStringList nameless;
    QString windowName;
    QString headingName;
    whenModalOpens([&](QWidget* open) {
        windowName = open->accessibleName();
        auto* heading = open->findChild<PictureBox*>(QStringLiteral("Kopf"));
        if (heading && heading->hasPicture())
            headingName = headingText(QString::fromUtf8(window->description().heading),
                                      m_state.settings.language);
        open->activateWindow();
        const bool focused =
            QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000);
        Q_UNUSED(focused); // checked below through the first focus
        QWidget* focus = QApplication::focusWidget();
        first = focus ? keyControlOf(focus)->objectName() : QString();
        frameAtOpen = focus && keyFrameShown(focus);
        const QImage before = open->grab().toImage();
        for (int i = 0; i < 200 && focus; ++i) {
            order << keyControlOf(focus)->objectName();
            if (accessibleName(focus).trimmed().isEmpty())
                nameless << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
            if (i == 0 && focus) {
                frameAfterTab = keyFrameShown(focus);
                frameDrawn = open->grab().toImage() != before;
            }
            if (focus && keyControlOf(focus)->objectName() == first)
                break;
        }
        answerModal(open, QStringLiteral("Escape"));
    });
    window->openModal();

    if (keys.first) {
        const QStringList firsts = QString::fromUtf8(keys.first).split(QLatin1Char('|'));
        QCOMPARE(first, firsts.value(language == QLatin1String("E") ? 1 : 0, firsts.first()));
    }
    // The cycle as listed, begun where the window begins it.
    QStringList expected = expanded(keys.order);
    const qsizetype start = expected.indexOf(first);
    QVERIFY2(start >= 0, qPrintable(first));
    expected = expected.mid(start) + expected.mid(0, start);
    QCOMPARE(order.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1Char(' '))));
    // A screen reader names the window by the words of its heading picture, once it shows, or
    // by its own title.
    if (keys.title)
        QCOMPARE(windowName, QString::fromUtf8(keys.title)
                                 .split(QLatin1Char('|'))
                                 .value(language == QLatin1String("E") ? 1 : 0));
    else
        QCOMPARE(windowName, headingName);
    // No frame for the mouse; once Tab was pressed, one shows and is drawn.
    QVERIFY(!frameAtOpen);
    QVERIFY(frameAfterTab && frameDrawn);
}

void TestAllDialogs::zoomed_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("zoom");
    for (int i = 0; i < int(std::size(dialogs)); ++i) {
        for (const char* language : {"D", "E", "S", "F", "NL"}) {
            for (int zoom : {150, 200})
                QTest::addRow("%s %s %d", dialogs[i].name, language, zoom)
                    << i << QString::fromLatin1(language) << zoom;
        }
    }
}

// At a zoom every window is the window of 100 %, larger: each control where it stood times the
// zoom, its text as much larger, and every text that fitted its box still fits it. The place at
// 100 % is itself rounded to whole pixels, so "within a pixel" of the designed place allows that
// rounding times the zoom on top.
void TestAllDialogs::zoomed() {
    QFETCH(int, row);
    QFETCH(QString, language);
    QFETCH(int, zoom);
    const DialogRow& dialog = dialogs[row];
    const double factor = zoom / 100.0;
    const double slack = 1.0 + 0.5 * factor;
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    std::unique_ptr<KlappixDialog> normal = dialog.make(m_state, sound);
    m_state.zoom.percent = qint16(zoom);
    std::unique_ptr<KlappixDialog> large = dialog.make(m_state, sound);
    normal->show();
    large->show();

    const auto near = [slack, factor](int at, int normalAt) {
        return std::abs(at - normalAt * factor) <= slack;
    };
    // A window of its designed size is that size times the zoom; one fitted to its text (the
    // French score legend, a resume question for few players) only has to hold its controls.
    const DialogDescription& designed = normal->description();
    if (normal->size() == QSize(lu(designed.width, 100), lu(designed.height, 100))) {
        QVERIFY(near(large->width(), normal->width()));
        QVERIFY(near(large->height(), normal->height()));
    }
    int compared = 0;
    for (QWidget* control : normal->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        auto* same = large->findChild<QWidget*>(name);
        QVERIFY2(same, qPrintable(name));
        const QRect at(same->mapTo(large.get(), QPoint()), same->size());
        const QRect was(control->mapTo(normal.get(), QPoint()), control->size());
        // A described control whose size at 100 % is not the described one was fitted to its
        // text: its place is designed, its size is the text's.
        const ControlSpec* row = describedRow(designed, name);
        const bool fitted = row && row->width > 0 && row->height > 0 &&
                            control->size() != QSize(lu(row->width, 100), lu(row->height, 100));
        QVERIFY2(near(at.left(), was.left()) && near(at.top(), was.top()) &&
                     (fitted || (near(at.right() + 1, was.right() + 1) &&
                                 near(at.bottom() + 1, was.bottom() + 1))),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, at 100 %: %6,%7 %8x%9")
                                .arg(name)
                                .arg(at.left())
                                .arg(at.top())
                                .arg(at.width())
                                .arg(at.height())
                                .arg(was.left())
                                .arg(was.top())
                                .arg(was.width())
                                .arg(was.height())));
        // Fonts grow with the zoom; a caption shrunk to fit may end a step apart.
        const double points = same->font().pointSizeF();
        QVERIFY2(std::abs(points - control->font().pointSizeF() * factor) <= 0.5 * factor,
                 qPrintable(QStringLiteral("%1: %2 pt, at 100 %: %3 pt")
                                .arg(name)
                                .arg(points)
                                .arg(control->font().pointSizeF())));
        auto* label = qobject_cast<QLabel*>(control);
        if (label && !label->text().isEmpty() && textOverflow(label).isEmpty())
            QVERIFY2(textOverflow(qobject_cast<QLabel*>(same)).isEmpty(),
                     qPrintable(textOverflow(qobject_cast<QLabel*>(same))));
        if (!same->isHidden() && normal->rect().contains(was))
            QVERIFY2(large->rect().contains(at), qPrintable(name));
        ++compared;
    }
    QVERIFY(compared > 0);
}

void TestAllDialogs::spokenInTheLanguage_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("language");
    for (int i = 0; i < int(std::size(dialogs)); ++i) {
        for (const char* language : {"D", "E", "S", "F", "NL"})
            QTest::addRow("%s %s", dialogs[i].name, language) << i << QString::fromLatin1(language);
    }
}

// Every control a window shows is read in the language in force: whatever takes the focus has a
// name, and no name or description outside German is the German one, except the names that
// are names in every language (the languages' own, players', groups', files').
void TestAllDialogs::spokenInTheLanguage() {
    QFETCH(int, row);
    QFETCH(QString, language);
    const DialogRow& dialog = dialogs[row];
    const QStringList properNames = {"DeutscheSprache", "EnglischeSprache", "FranzösischeSprache",
                                     "SpanischeSprache", "NiederländischeSprache", "NamenText_",
                                     "Bild_", "Webadressen_",
                                     // The same word in both languages.
                                     "GruppenName@E", "ja1@NL"};
    RecordingSound sound(m_state);
    const GameState before = m_state;
    // The windows that read the settings find the language of the window made.
    writeStartSettings(m_state);
    std::unique_ptr<KlappixDialog> german = dialog.make(m_state, sound);
    const QMap<QString, SpokenTexts> germanTexts = spokenTexts(german.get());
    german.reset();
    m_state = before;
    m_state.settings.language = language;
    writeStartSettings(m_state);
    std::unique_ptr<KlappixDialog> window = dialog.make(m_state, sound);
    const QStringList faults =
        spokenFaults(germanTexts, spokenTexts(window.get()), language, properNames);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestAllDialogs::saidOnce_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(dialogs)); ++i)
        QTest::addRow("%s", dialogs[i].name) << i;
}

// A screen reader says a window's name and description when it opens, and then the texts shown
// in it: neither may be one of those texts, or the family hears it twice.
void TestAllDialogs::saidOnce() {
    QFETCH(int, row);
    RecordingSound sound(m_state);
    std::unique_ptr<KlappixDialog> window = dialogs[row].make(m_state, sound);
    window->show();
    const auto simple = [](QString text) { return text.simplified(); };
    const QString name = simple(window->accessibleName());
    const QString description = simple(window->accessibleDescription());
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = simple(label->text());
        if (text.isEmpty() || !label->isVisible())
            continue;
        QVERIFY2(text != name, qPrintable(label->objectName() + QStringLiteral(" is the name")));
        QVERIFY2(description.isEmpty() || !description.contains(text),
                 qPrintable(label->objectName() + QStringLiteral(" is in the description")));
    }
}

void TestAllDialogs::checkedStates_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("before"); // checked when the window opens
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("after"); // checked after the click; empty: none of the two
    QTest::newRow("language") << "B1_Optionen"
                              << "DeutscheSprache"
                              << "EnglischeSprache"
                              << "EnglischeSprache";
    QTest::newRow("sound") << "B1_Optionen"
                           << "Ohr"
                           << "Ohr"
                           << "";
    QTest::newRow("start questions") << "B1_Optionen"
                                     << "StarteOnStart"
                                     << "StarteOnStart"
                                     << "";
    QTest::newRow("name list") << "A2_Namen"
                               << "KX_NAME_LIST_0"
                               << "KX_NAME_LIST_2"
                               << "KX_NAME_LIST_2";
    QTest::newRow("card count") << "A3_Kartenzahl"
                                << ""
                                << "Schalter2_3"
                                << "Schalter2_3";
    QTest::newRow("picture group") << "BilderWahl1"
                                   << "Bild_1"
                                   << "Bild_2"
                                   << "Bild_2";
}

// What shows only by colour or picture is a checked state for screen readers: the language in
// force, the sound, the start questions, the name list, the lit card count, the chosen group.
void TestAllDialogs::checkedStates() {
    QFETCH(QString, window);
    QFETCH(QString, before);
    QFETCH(QString, click);
    QFETCH(QString, after);
    m_state.settings.soundOff = 0;
    m_state.settings.startWithQuestions = 1;
    RecordingSound sound(m_state);
    const DialogRow* dialog = dialogNamed(qPrintable(window));
    QVERIFY(dialog);
    std::unique_ptr<KlappixDialog> shown = dialog->make(m_state, sound);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    // -1: not checkable; else 0 or 1.
    const auto checked = [&shown](const QString& name) {
        QWidget* control = shown->findChild<QWidget*>(name);
        if (!control)
            return -1;
        QWidget* holder = keyHolderOf(control);
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(holder ? holder : control);
        const QAccessible::State state = face->state();
        return state.checkable ? int(state.checked) : -1;
    };
    if (!before.isEmpty())
        QCOMPARE(checked(before), 1);
    QCOMPARE(checked(click), click == before ? 1 : 0);
    QVERIFY(clickChild(shown.get(), click));
    if (!after.isEmpty())
        QCOMPARE(checked(after), 1);
    if (before != after && !before.isEmpty())
        QCOMPARE(checked(before), 0);
}

void TestAllDialogs::helpSamplesStayOutOfTheWay_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("language");
    for (int i = 0; i < int(std::size(dialogs)); ++i) {
        const QString name = QString::fromLatin1(dialogs[i].name);
        if (!name.startsWith(QLatin1String("Info")) && name != QLatin1String("C2_Hilfe"))
            continue;
        for (const char* language : {"D", "E"})
            QTest::addRow("%s %s", dialogs[i].name, language) << i << QString::fromLatin1(language);
    }
}

// A help window's samples of other windows' buttons and boxes only show what those look like:
// only the exit and a link take the focus, and a sample is named as one.
void TestAllDialogs::helpSamplesStayOutOfTheWay() {
    QFETCH(int, row);
    QFETCH(QString, language);
    m_state.settings.language = language;
    RecordingSound sound(m_state);
    std::unique_ptr<KlappixDialog> window = dialogs[row].make(m_state, sound);
    const QString example =
        language == QLatin1String("D") ? QStringLiteral("Beispiel: ") : QStringLiteral("Example: ");
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        const bool live = name == QLatin1String("Verlassen") || name == QLatin1String("Webseite");
        if (control->focusPolicy() != Qt::NoFocus)
            QVERIFY2(live, qPrintable(name + QStringLiteral(" takes the focus")));
        if (live || !(qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)))
            continue;
        const QString spoken = accessibleName(control);
        QVERIFY2(spoken.startsWith(example) && spoken.size() > example.size(),
                 qPrintable(name + QStringLiteral(": ") + spoken));
    }
}

QTEST_MAIN(TestAllDialogs)
#include "test_alldialogs.moc"
