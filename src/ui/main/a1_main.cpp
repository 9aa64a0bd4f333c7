/*
 * Builds the main window from static control tables: a bar of picture buttons and message labels,
 * a board of card places, and a start frame that covers both until START. startSequence must run
 * first: it derives graphicsDir before any control loads a picture, then builds the window
 * controls, the board and the start frame in that order and sizes the window. Every built control
 * goes into m_controls by objectName, so texts, connections and later lookups all go through that
 * one map. Sizes are kept in layout units and turned into pixels by lu, less a frame allowance.
 */
#include "a1_main.h"

#include "boardlayout.h"
#include "cardplace.h"
#include "dialogs/info_window.h"
#include "dialogs/punkeliste_window.h"
#include "dialogs/verlassen_window.h"
#include "files/picturefiles.h"
#include "files/settings.h"
#include "main_texts.h"
#include "platform/document.h"
#include "platform/sound.h"
#include "platform/windowhelpers.h"
#include "ui/common/cursors.h"
#include "ui/common/dialogbase.h"
#include "ui/common/picturebutton.h"
#include "ui/common/units.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

// The window at load and the board's fallback size, in layout units (outer size).
constexpr int LoadWidth = 13215;
constexpr int LoadHeight = 8160;
// Set by Normalgröße when START begins play; the Load sizes apply only while the start frame
// shows.
constexpr int NormalWidth = 12795;
constexpr int NormalHeight = 9120;
// The outer sizes include the frame of the original window; what remains is the client area.
constexpr int FrameWidth = 90;
// setMainSize subtracts these before converting: LoadWidth 13215 gives a client width of
// lu(13125), and LoadHeight 8160 gives lu(8040).
constexpr int FrameHeight = 120;

constexpr QRgb Blue = 0xff009ad6; // accent (0, 154, 214)
constexpr QRgb LightYellow = 0xffffff80;
constexpr QRgb White = 0xffffffff;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Green = 0xff00a040;
constexpr QRgb Grey = 0xffe0e0e0;

using namespace ControlFlag;

// clang-format off
const ControlSpec windowControls[] = {
    {"Shape1", ControlKind::Box, 0, 0, 12735, 1215, nullptr, nullptr, nullptr, 0, 0, 0, Grey},
    {"Shape3_0", ControlKind::Box, 2180, 1125, 2100, 48, nullptr, nullptr, nullptr, 0, 0, 0, Blue},
    {"Shape3_1", ControlKind::Box, 4320, 1125, 2100, 48, nullptr, nullptr, nullptr, 0, 0, 0, LightYellow},
    {"Shape3_2", ControlKind::Box, 0, 1125, 2140, 48, nullptr, nullptr, nullptr, 0, 0, 0, Red},
    {"Shape3_3", ControlKind::Box, 6480, 1125, 2100, 48, nullptr, nullptr, nullptr, 0, 0, 0, Green},
    {"Nachricht", ControlKind::Label, 0, 0, 8655, 375, "Willkommen bei meinem Spiel: Super Klappix",
     nullptr, nullptr, 9.75, Bold | Centred | Border, LightYellow, Blue, "Meldungen"},
    {"KartenHinweis", ControlKind::Label, 8760, 0, 3855, 375, "- Spiel beginnen -", nullptr,
     nullptr, 9.75, Bold | Centred | Border, White, Blue, "Meldungen"},
    {"Directory_Text", ControlKind::Label, 8760, 480, 3135, 615, "Verzeichnis / Directory",
     nullptr, nullptr, 9.75, WordWrap},
    {"Image1", ControlKind::Picture, 240, 480, 7260, 495, nullptr, "Namensleiste.jpg", nullptr, 0,
     Stretch | Hidden},
    {"NamenAnzeigeFeld", ControlKind::Label, 360, 540, 6975, 495, "Name", nullptr, nullptr, 12,
     Bold | Centred | Hidden, 0, 0, "Spielername"},
    {"SpielBeginn", ControlKind::PictureButton, 0, 400, 750, 750, nullptr, "Button01g.jpg", "Button01n.jpg", 0, Stretch},
    {"BilderZahl", ControlKind::PictureButton, 720, 400, 750, 750, nullptr, "Button02g.jpg", "Button02n.jpg", 0, Stretch},
    {"NamenWahl", ControlKind::PictureButton, 1440, 400, 750, 750, nullptr, "Button03g.jpg", "Button03n.jpg", 0, Stretch},
    {"BilderGruppenTaste", ControlKind::PictureButton, 2160, 400, 750, 750, nullptr, "Button04g.jpg", "Button04n.jpg", 0, Stretch},
    {"OpenButton", ControlKind::PictureButton, 2880, 400, 750, 750, nullptr, "Open_gedrückt.jpg", "Open_normal.jpg", 0, Stretch},
    {"PrivatButton", ControlKind::PictureButton, 3600, 400, 750, 750, nullptr, "Haus_gedrückt.jpg", "Haus_normal.jpg", 0, Stretch},
    {"Punkte1", ControlKind::PictureButton, 4320, 400, 750, 750, nullptr, "Button08g.jpg", "Button08n.jpg", 0, Stretch},
    {"H1", ControlKind::PictureButton, 5040, 400, 750, 750, nullptr, "Button09g.jpg", "Button09n.jpg", 0, Stretch},
    {"Home", ControlKind::PictureButton, 5760, 400, 750, 750, nullptr, "Button11g.jpg", "Button11n.jpg", 0, Stretch},
    {"Einstellungen_Taste", ControlKind::PictureButton, 6480, 400, 750, 750, nullptr, "Button06g.jpg", "Button06n.jpg", 0, Stretch},
    {"RückenTaste", ControlKind::PictureButton, 7200, 400, 750, 750, nullptr, "Button05g.jpg", "Button05n.jpg", 0, Stretch},
    {"Umschalter", ControlKind::PictureButton, 7920, 400, 750, 750, nullptr, "Button10g.jpg", "Button10n.jpg", 0, Stretch},
    {"Verlassen", ControlKind::PictureButton, 11880, 400, 750, 750, nullptr, "EXIT_gedrückt.jpg", "EXIT_normal.jpg", 0, Stretch},
};

// Places relative to the start frame; the two buttons and their labels stand in Picture1.
const ControlSpec startFrameControls[] = {
    {"Line1_0", ControlKind::Line, 120, 720, 12855, 30, nullptr, nullptr, nullptr, 0, 0, Blue},
    {"Line1_1", ControlKind::Line, 120, 6360, 12855, 30, nullptr, nullptr, nullptr, 0, 0, Blue},
    {"Line1_2", ControlKind::Line, 120, 7320, 12855, 30, nullptr, nullptr, nullptr, 0, 0, Blue},
    {"Label7", ControlKind::Label, 120, 240, 12615, 615, nullptr, nullptr, nullptr, 14.25, Centred, Blue},
    {"VersionsAnzeige", ControlKind::Label, 2880, 840, 2895, 375, "Version 26.51", nullptr, nullptr, 12, Bold | Centred, Blue},
    {"MiboBild", ControlKind::Picture, 360, 1200, 2415, 1815, nullptr, "Mibo.jpg", nullptr, 0, Stretch | Border},
    {"Picture1", ControlKind::Box, 2880, 1200, 2895, 1815, nullptr, nullptr, nullptr, 0, Border, 0, Grey},
    {"Titelbild", ControlKind::Picture, 5880, 840, 6855, 5175, nullptr, "Titelbild.jpg", nullptr, 0, Stretch},
    {"Shape2", ControlKind::Box, 360, 3135, 5295, 2430, nullptr, nullptr, nullptr, 0, 0, 0, 0xff000000},
    {"LizenzText", ControlKind::Label, 390, 3165, 5235, 2370, nullptr, nullptr, nullptr, 9.75, WordWrap, Blue, Grey},
    {"Sprachenwahl", ControlKind::Label, 360, 5640, 5415, 735, nullptr, nullptr, nullptr, 12, Bold | Centred | Border, Blue},
    {"Optionen_normal", ControlKind::PictureButton, 6000, 5520, 750, 750, nullptr, "Optionen_gedrückt.jpg", "Optionen_normal.jpg", 0, Stretch},
    {"Label5", ControlKind::Label, 5880, 6480, 6855, 735, nullptr, nullptr, nullptr, 11.25, Centred | WordWrap, Red},
    {"Command1", ControlKind::PushButton, 2760, 6600, 2895, 495, "Die Spielregeln", nullptr, nullptr, 9.75, 0, 0, 0xffb4dcf5},
    {"WebTaste", ControlKind::PushButton, 240, 6600, 2415, 495, "Klappix - Web", nullptr, nullptr, 9.75},
    {"Label6_0", ControlKind::Label, 120, 7440, 12855, 375, nullptr, nullptr, nullptr, 12, Bold | Centred},
};

// Coordinates are relative to the Picture1 box on the start frame, since buildStartFrame builds
// these controls with Picture1 as their parent.
const ControlSpec picture1Controls[] = {
    {"OKTaste", ControlKind::PictureButton, 360, 480, 750, 750, nullptr, "START_gedrückt.jpg", "START_normal.jpg", 0, Stretch},
    {"Starte_nicht", ControlKind::PictureButton, 1680, 480, 750, 750, nullptr, "EXIT_gedrückt.jpg", "EXIT_normal.jpg", 0, Stretch, 0, 0, "Verlassen"},
    {"StartLabel", ControlKind::Label, 135, 1290, 1200, 375, "START", nullptr, nullptr, 12, Bold | Centred},
    {"ExitLabel", ControlKind::Label, 1455, 1290, 1200, 375, "EXIT", nullptr, nullptr, 12, Bold | Centred},
};
// clang-format on

// The controls the bar toggle hides and shows together.
const char* const barControlNames[] = {"SpielBeginn",
                                       "BilderZahl",
                                       "NamenWahl",
                                       "RückenTaste",
                                       "BilderGruppenTaste",
                                       "Einstellungen_Taste",
                                       "Punkte1",
                                       "Home",
                                       "Verlassen",
                                       "PrivatButton",
                                       "H1",
                                       "OpenButton",
                                       "Shape3_0",
                                       "Shape3_1",
                                       "Shape3_2",
                                       "Shape3_3"};

// A group outside the table gives an empty string, so showDirectory then prints catalogueDir
// alone; e.g. group 5 with a three-entry table indexes nothing.
QString groupText(const QVector<QString>& table, qint16 group) {
    return group >= 0 && group < table.size() ? table[group] : QString();
}

} // namespace

// Only the bare window is set up here; no controls or card places exist until startSequence builds
// them. The engine is given this window as well as the state.
A1_Main::A1_Main(GameState& state, SoundPlayer& sound, RandomSource& random, QWidget* parent)
    : QWidget(parent), m_state(state), m_sound(sound), m_engine(state, *this, random),
      m_store(state) {
    setObjectName(QStringLiteral("A1_Main"));
    setWindowTitle(QStringLiteral("Super Klappix"));
    // A fixed frame without minimise, maximise or close buttons; the exit picture ends the game.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colors::window());
    setPalette(pal);
    // Kept as a member so exitAtOnceClicked and endProcess end the process in the same way.
    m_processEnder = [] {
        QCoreApplication::exit(0);
        // Before the event loop runs, exit() has nothing to stop: quit once it does.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    };
}

A1_Main::~A1_Main() = default;

// Returns null for a place outside 0 to Card::Places - 1, so a caller passing an unchecked index
// must test the result.
CardPlace* A1_Main::card(int place) const {
    return place >= 0 && place < Card::Places ? m_cards[place] : nullptr;
}

// ------------------------------------------------------------------ building the window

void A1_Main::buildWindow() {
    // Each pointer below is looked up once by objectName and cast; a name or kind that does not
    // match its table entry leaves that pointer null.
    m_controls = buildControls(this, m_state, windowControls);
    m_nachricht = qobject_cast<QLabel*>(m_controls.value(QStringLiteral("Nachricht")));
    m_kartenHinweis = qobject_cast<QLabel*>(m_controls.value(QStringLiteral("KartenHinweis")));
    m_directoryText = qobject_cast<QLabel*>(m_controls.value(QStringLiteral("Directory_Text")));
    m_namenAnzeige = qobject_cast<QLabel*>(m_controls.value(QStringLiteral("NamenAnzeigeFeld")));
    m_image1 = qobject_cast<PictureBox*>(m_controls.value(QStringLiteral("Image1")));
    m_umschalter = qobject_cast<PictureButton*>(m_controls.value(QStringLiteral("Umschalter")));
    m_verlassen = qobject_cast<PictureButton*>(m_controls.value(QStringLiteral("Verlassen")));
    // Clicks on the name display do nothing; clicks on the three lines go on to the window.
    m_namenAnzeige->setAttribute(Qt::WA_NoMousePropagation);
    m_image1->setAttribute(Qt::WA_NoMousePropagation);
    // UmSchalten toggles exactly this list, in this order.
    for (const char* name : barControlNames)
        m_barControls.append(m_controls.value(QString::fromUtf8(name)));

    // Maps each bar button's objectName to its handler so all are wired in one loop. Umschalter is
    // wired but not in barControlNames, so it stays visible and can bring a hidden bar back.
    const std::pair<const char*, void (A1_Main::*)()> actions[] = {
        {"SpielBeginn", &A1_Main::newGameClicked},
        {"BilderZahl", &A1_Main::cardCountClicked},
        {"NamenWahl", &A1_Main::namesClicked},
        {"BilderGruppenTaste", &A1_Main::groupsClicked},
        {"OpenButton", &A1_Main::openSetClicked},
        {"PrivatButton", &A1_Main::privateClicked},
        {"Punkte1", &A1_Main::scoreListClicked},
        {"H1", &A1_Main::buttonHelpClicked},
        {"Home", &A1_Main::webLinksClicked},
        {"Einstellungen_Taste", &A1_Main::optionsClicked},
        {"RückenTaste", &A1_Main::backsClicked},
        {"Umschalter", &A1_Main::UmSchalten},
        {"Verlassen", &A1_Main::exitClicked},
    };
    for (const auto& [name, slot] : actions) {
        auto* button = qobject_cast<PictureButton*>(m_controls.value(QString::fromUtf8(name)));
        connect(button, &PictureBox::clicked, this, slot);
    }
}

// Creates Card::Places card places as children of the window, each at the rectangle
// cardPlaceRectLu gives converted to pixels; a click on one hands its index to the engine.
void A1_Main::buildBoard() {
    for (int place = 0; place < Card::Places; ++place) {
        auto* card = new CardPlace(place, this);
        const QRect r = cardPlaceRectLu(place);
        card->setGeometry(luRect(r.left(), r.top(), r.width(), r.height()));
        // Hidden until the engine deals; takeSnapshot reads m_cards[0], so this loop must run
        // before any bar flow.
        card->hide();
        connect(card, &CardPlace::placeClicked, this,
                [this](int index) { m_engine.cardClicked(index); });
        m_cards[place] = card;
    }
}

void A1_Main::buildStartFrame() {
    m_startFrame = new QWidget(this);
    m_startFrame->setObjectName(QStringLiteral("AnfangsFenster"));
    // Given in layout units like the tables; the frame's own controls are placed relative to it,
    // not to the window.
    m_startFrame->setGeometry(luRect(-20, 0, 13095, 7935));
    m_startFrame->setAutoFillBackground(true);
    // The frame covers the window: its clicks are not continuing clicks.
    m_startFrame->setAttribute(Qt::WA_NoMousePropagation);
    // Built in two levels: the frame's controls, then Picture1's controls inside the Picture1 box,
    // so START, EXIT and their labels sit within that box.
    const auto frameControls = buildControls(m_startFrame, m_state, startFrameControls);
    QWidget* picture1 = frameControls.value(QStringLiteral("Picture1"));
    const auto inPicture1 = buildControls(picture1, m_state, picture1Controls);
    // Merged into the window's map so applyTexts and startSequence find start-frame controls by
    // name; QHash::insert replaces an existing key, so a name repeated across tables keeps only
    // the control inserted last.
    for (auto it = frameControls.begin(); it != frameControls.end(); ++it)
        m_controls.insert(it.key(), it.value());
    for (auto it = inPicture1.begin(); it != inPicture1.end(); ++it)
        m_controls.insert(it.key(), it.value());

    // The black frame Shape2 around the about text.
    auto* shape2 = qobject_cast<QFrame*>(frameControls.value(QStringLiteral("Shape2")));
    // Lowered so LizenzText, inset 30 units on each side (5235 against 5295 wide), draws over it
    // and the black box shows as a 30-unit edge around the text.
    shape2->lower();
    auto* lizenz = qobject_cast<QLabel*>(frameControls.value(QStringLiteral("LizenzText")));
    lizenz->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps the left- and top-aligned text clear of the label's edges by 90 layout units.
    lizenz->setMargin(lu(90));
    auto* sprachenwahl = qobject_cast<QLabel*>(frameControls.value(QStringLiteral("Sprachenwahl")));
    // The rgb value in the style sheet is the same colour as the Blue constant.
    sprachenwahl->setStyleSheet(QStringLiteral("QLabel { border: 1px solid rgb(0, 154, 214); }"));

    // Only the frame's buttons are wired here; its labels and pictures carry no actions.
    connect(qobject_cast<PictureButton*>(inPicture1.value(QStringLiteral("OKTaste"))),
            &PictureBox::clicked, this, &A1_Main::startClicked);
    connect(qobject_cast<PictureButton*>(inPicture1.value(QStringLiteral("Starte_nicht"))),
            &PictureBox::clicked, this, &A1_Main::exitAtOnceClicked);
    connect(qobject_cast<PictureButton*>(frameControls.value(QStringLiteral("Optionen_normal"))),
            &PictureBox::clicked, this, &A1_Main::startOptionsClicked);
    connect(qobject_cast<QPushButton*>(frameControls.value(QStringLiteral("Command1"))),
            &QPushButton::clicked, this, &A1_Main::rulesClicked);
    connect(qobject_cast<QPushButton*>(frameControls.value(QStringLiteral("WebTaste"))),
            &QPushButton::clicked, this, &A1_Main::webClicked);
}

// ------------------------------------------------------------------ start and texts

void A1_Main::startSequence() {
    showBusyPointer();
    recordDirectories(m_state);
    startValues(m_state);
    deriveFolders(m_state);
    // The controls load their pictures from graphicsDir, so they are built once it is known.
    buildWindow();
    buildBoard();
    buildStartFrame();
    // The start frame's size; Normalgröße replaces it when START is pressed.
    setMainSize(LoadWidth, LoadHeight);
    placeWindow(this, 4);
    sinkWindowEdge(this);

    auto* sprachenwahl = qobject_cast<QLabel*>(m_controls.value(QStringLiteral("Sprachenwahl")));
    // Set before loadStartData reads any language, so the caption carries both languages on two
    // lines joined by a line feed.
    sprachenwahl->setText(QStringLiteral("Einstellungen / Optionen / Sprache") + QChar(10) +
                          QStringLiteral("Settings / Options / Language"));
    m_sound.play(QStringLiteral("Titel"));
    loadStartData(m_state, *this);
    // loadStartData is handed this window and may end the program through it, which sets m_ending;
    // after that no widget may be touched.
    if (m_ending)
        return;
    applyStartFallbacks(m_state);
    setStartFrameTexts();
    // Raised above the bar and board so it covers the window until START or a new game hides it.
    m_startFrame->raise();
    m_startFrame->show();
    showNormalPointer();
}

void A1_Main::Texte_setzen() {
    applyTexts(MainText::barTexts, MainText::barTextCount);
}

void A1_Main::setStartFrameTexts() {
    applyTexts(MainText::startFrameTexts, MainText::startFrameTextCount);
}

// An unknown language leaves every text as designed and a control missing from the map is skipped.
// Tooltip rows set only the tooltip; other rows set the caption of a label or, unlike
// applyWindowTexts, of a push button, and any other widget kind is left alone.
void A1_Main::applyTexts(const MainText::ControlText* rows, int count) {
    if (languageColumn(m_state.language) < 0)
        return;
    for (int i = 0; i < count; ++i) {
        const MainText::ControlText& row = rows[i];
        QWidget* control = m_controls.value(QString::fromUtf8(row.control));
        if (!control)
            continue;
        const QString text = pickText(row.text, m_state.language);
        if (row.tooltip)
            control->setToolTip(text);
        else if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* button = qobject_cast<QPushButton*>(control))
            button->setText(text);
    }
}

// ------------------------------------------------------------------ window size

void A1_Main::setMainSize(int widthLu, int heightLu) {
    // Fixed size, so the window cannot be resized. E.g. NormalWidth 12795 and NormalHeight 9120
    // give lu(12705) by lu(9000).
    setFixedSize(lu(widthLu - FrameWidth), lu(heightLu - FrameHeight));
}

// Falls back to the primary screen and, with no screen at all, answers true so callers go ahead.
// Unlike setMainSize it compares the full outer size without subtracting the frame.
bool A1_Main::screenHolds(int widthLu, int heightLu) const {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return true;
    const QSize available = s->availableGeometry().size();
    return lu(widthLu) <= available.width() && lu(heightLu) <= available.height();
}

// Resizes to the normal board size and places the window again the same way startSequence did.
void A1_Main::Normalgröße() {
    setMainSize(NormalWidth, NormalHeight);
    placeWindow(this, 4);
}

// The bar's state is read from Verlassen, which UmSchalten shows and hides with the rest. isHidden
// reports only an explicit hide, so this works before the window is shown; it is false before
// buildWindow.
bool A1_Main::barShown() const {
    return m_verlassen && !m_verlassen->isHidden();
}

// Same test for the start frame; false before buildStartFrame and after START or a new game hides
// it.
bool A1_Main::startFrameShown() const {
    return m_startFrame && !m_startFrame->isHidden();
}

// catalogueSource 2 shows the set folder path and name; any other value shows catalogueDir plus
// the current group's folder, or catalogueDir alone for a group outside the table.
void A1_Main::showDirectory() {
    if (m_state.catalogueSource == 2)
        m_directoryText->setText(m_state.setFolderPath + m_state.setFolder);
    else
        m_directoryText->setText(m_state.catalogueDir +
                                 groupText(m_state.groupFolder, m_state.currentGroup));
}
