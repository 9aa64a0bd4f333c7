#include "mainwindow.h"

#include "boardlayout.h"
#include "cardplace.h"
#include "commands.h"
#include "dialogs/infowindow.h"
#include "dialogs/leavequestions.h"
#include "dialogs/scorelist.h"
#include "files/picturefiles.h"
#include "files/settings.h"
#include "files/zoomsetting.h"
#include "mainwindow_texts.h"
#include "platform/document.h"
#include "platform/sound.h"
#include "platform/windowhelpers.h"
#include "screenfit.h"
#include "widgets/accessibility.h"
#include "widgets/cursors.h"
#include "widgets/klappixdialog.h"
#include "widgets/picturebutton.h"
#include "widgets/picturereadahead.h"
#include "widgets/qttexts.h"
#include "widgets/style.h"
#include "widgets/units.h"

#include <QAction>
#include <QApplication>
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
#include <QToolTip>

#include <algorithm>
#include <span>

namespace {

// The window at load and the board's fallback size, in layout units (outer size).
constexpr int LoadWidth = 13215;
constexpr int LoadHeight = 8160;
constexpr int NormalWidth = 12795;
constexpr int NormalHeight = 9120;
// The outer sizes include the frame of the original window; what remains is the client area.
constexpr int FrameWidth = 90;
constexpr int FrameHeight = 120;

using namespace ControlFlag;

// clang-format off
// The window's controls besides the buttons of the bar, which the commands add.
const ControlSpec fixedControls[] = {
    {.name = "Shape1", .kind = ControlKind::Box, .left = 0, .top = 0, .width = 12735, .height = 1215, .background = Colors::Window},
    {.name = "Shape3_0", .kind = ControlKind::Box, .left = 2180, .top = 1125, .width = 2100, .height = 48, .background = Colors::Accent},
    {.name = "Shape3_1", .kind = ControlKind::Box, .left = 4320, .top = 1125, .width = 2100, .height = 48, .background = Colors::LightYellow},
    {.name = "Shape3_2", .kind = ControlKind::Box, .left = 0, .top = 1125, .width = 2140, .height = 48, .background = Colors::Red},
    {.name = "Shape3_3", .kind = ControlKind::Box, .left = 6480, .top = 1125, .width = 2100, .height = 48, .background = Colors::Green},
    {.name = "Nachricht", .kind = ControlKind::Label, .left = 0, .top = 0, .width = 8655, .height = 375, .text = "Willkommen bei meinem Spiel: Super Klappix", .fontSize = 9.75, .flags = Bold | Centred | Border, .foreground = Colors::LightYellow, .background = Colors::Accent, .tooltip = "Meldungen"},
    {.name = "KartenHinweis", .kind = ControlKind::Label, .left = 8760, .top = 0, .width = 3855, .height = 375, .text = "- Spiel beginnen -", .fontSize = 9.75, .flags = Bold | Centred | Border, .foreground = Colors::White, .background = Colors::Accent, .tooltip = "Meldungen"},
    {.name = "Directory_Text", .kind = ControlKind::Label, .left = 8760, .top = 480, .width = 3135, .height = 615, .text = "Verzeichnis / Directory", .fontSize = 9.75, .flags = WordWrap},
    {.name = "Image1", .kind = ControlKind::Picture, .left = 240, .top = 480, .width = 7260, .height = 495, .picture = "Namensleiste.jpg", .flags = Stretch | Hidden},
    {.name = "NamenAnzeigeFeld", .kind = ControlKind::Label, .left = 360, .top = 540, .width = 6975, .height = 495, .text = "Name", .fontSize = 12, .flags = Bold | Centred | Hidden, .tooltip = "Spielername"},
};

// Places relative to the start frame; the two buttons and their labels stand in Picture1.
const ControlSpec startFrameControls[] = {
    {.name = "Line1_0", .kind = ControlKind::Line, .left = 120, .top = 720, .width = 12855, .height = 30, .foreground = Colors::Accent},
    {.name = "Line1_1", .kind = ControlKind::Line, .left = 120, .top = 6360, .width = 12855, .height = 30, .foreground = Colors::Accent},
    {.name = "Line1_2", .kind = ControlKind::Line, .left = 120, .top = 7320, .width = 12855, .height = 30, .foreground = Colors::Accent},
    {.name = "Label7", .kind = ControlKind::Label, .left = 120, .top = 240, .width = 12615, .height = 615, .fontSize = 14.25, .flags = Centred, .foreground = Colors::Accent},
    {.name = "VersionsAnzeige", .kind = ControlKind::Label, .left = 2880, .top = 840, .width = 2895, .height = 375, .text = "Version 26.51", .fontSize = 12, .flags = Bold | Centred, .foreground = Colors::Accent},
    {.name = "MiboBild", .kind = ControlKind::Picture, .left = 360, .top = 1200, .width = 2415, .height = 1815, .picture = "Mibo.jpg", .flags = Stretch | Border},
    {.name = "Picture1", .kind = ControlKind::Box, .left = 2880, .top = 1200, .width = 2895, .height = 1815, .flags = Border, .background = Colors::Window},
    {.name = "Titelbild", .kind = ControlKind::Picture, .left = 5880, .top = 840, .width = 6855, .height = 5175, .picture = "Titelbild.jpg"},
    {.name = "Shape2", .kind = ControlKind::Box, .left = 360, .top = 3135, .width = 5295, .height = 2430, .background = Colors::Black},
    {.name = "LizenzText", .kind = ControlKind::Label, .left = 390, .top = 3165, .width = 5235, .height = 2370, .fontSize = 9.75, .flags = WordWrap, .foreground = Colors::Accent, .background = Colors::Window},
    {.name = "Sprachenwahl", .kind = ControlKind::Label, .left = 360, .top = 5640, .width = 5415, .height = 735, .fontSize = 12, .flags = Bold | Centred | Border, .foreground = Colors::Accent},
    {.name = "Optionen_normal", .kind = ControlKind::PictureButton, .left = 6000, .top = 5520, .width = 750, .height = 750, .normal = "Optionen_normal.jpg", .pressed = "Optionen_gedrückt.jpg", .flags = Stretch},
    {.name = "Label5", .kind = ControlKind::Label, .left = 5880, .top = 6480, .width = 6855, .height = 735, .fontSize = 11.25, .flags = Centred | WordWrap, .foreground = Colors::Red},
    {.name = "Command1", .kind = ControlKind::PushButton, .left = 2760, .top = 6600, .width = 2895, .height = 495, .text = "Die Spielregeln", .fontSize = 9.75, .background = Colors::LightBlue},
    {.name = "WebTaste", .kind = ControlKind::PushButton, .left = 240, .top = 6600, .width = 2415, .height = 495, .text = "Klappix - Web", .fontSize = 9.75},
    {.name = "Label6_0", .kind = ControlKind::Label, .left = 120, .top = 7440, .width = 12855, .height = 375, .fontSize = 12, .flags = Bold | Centred},
};

const ControlSpec picture1Controls[] = {
    {.name = "OKTaste", .kind = ControlKind::PictureButton, .left = 360, .top = 480, .width = 750, .height = 750, .normal = "START_normal.jpg", .pressed = "START_gedrückt.jpg", .flags = Stretch},
    {.name = "Starte_nicht", .kind = ControlKind::PictureButton, .left = 1680, .top = 480, .width = 750, .height = 750, .normal = "EXIT_normal.jpg", .pressed = "EXIT_gedrückt.jpg", .flags = Stretch, .tooltip = "Verlassen"},
    {.name = "StartLabel", .kind = ControlKind::Label, .left = 135, .top = 1290, .width = 1200, .height = 375, .text = "START", .fontSize = 12, .flags = Bold | Centred},
    {.name = "ExitLabel", .kind = ControlKind::Label, .left = 1455, .top = 1290, .width = 1200, .height = 375, .text = "EXIT", .fontSize = 12, .flags = Bold | Centred},
};
// clang-format on

// The pictures of the start frame, as its boxes decode them at this scale (zoom times the
// screen's pixel ratio): the one decoded as the frame is built first, then those decoded as it
// is first drawn.
QStringList startFramePictures(const QString& graphicsDir, double scale) {
    QStringList built;
    QStringList drawn;
    for (const std::span<const ControlSpec> table :
         {std::span<const ControlSpec>(startFrameControls),
          std::span<const ControlSpec>(picture1Controls)}) {
        for (const ControlSpec& row : table) {
            const char* name = row.picture ? row.picture : row.normal;
            if (!name)
                continue;
            const QString file =
                PictureReadAhead::fileShown(graphicsDir + QString::fromUtf8(name), scale);
            (row.flags & ControlFlag::Stretch ? drawn : built).append(file);
        }
    }
    return built + drawn;
}

// The controls of the window: the fixed ones, then the bar's buttons.
const std::vector<ControlSpec>& windowControls() {
    static const std::vector<ControlSpec> controls = [] {
        std::vector<ControlSpec> all(std::begin(fixedControls), std::end(fixedControls));
        const std::vector<ControlSpec> buttons = barButtons();
        all.insert(all.end(), buttons.begin(), buttons.end());
        return all;
    }();
    return controls;
}

// The lines under the bar, hidden and shown with its buttons.
const char* const barLines[] = {"Shape3_0", "Shape3_1", "Shape3_2", "Shape3_3"};

} // namespace

MainWindow::MainWindow(GameState& state, SoundPlayer& sound, RandomSource& random, QWidget* parent)
    : QWidget(parent), m_state(state), m_sound(sound), m_engine(state, *this, random),
      m_flows(state, *this), m_store(state.folders), m_toolTipFont(QToolTip::font()) {
    setObjectName(QStringLiteral("A1_Main"));
    setWindowTitle(QStringLiteral("Super Klappix"));
    // A fixed frame without minimise, maximise or close buttons; the exit picture ends the game.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(Colors::Window));
    setPalette(pal);
    m_processEnder = [] {
        QCoreApplication::exit(0);
        // Before the event loop runs, exit() has nothing to stop: quit once it does.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    };
}

MainWindow::~MainWindow() {
    QToolTip::setFont(m_toolTipFont); // the program's tooltips as the window found them
}

CardPlace* MainWindow::card(int place) const {
    return place >= 0 && place < Card::Places ? m_cards[place] : nullptr;
}

// ------------------------------------------------------------------ building the window

void MainWindow::buildWindow() {
    buildControls(this, m_state, windowControls());
    m_message = control<QLabel>(this, QStringLiteral("Nachricht"));
    m_status = control<QLabel>(this, QStringLiteral("KartenHinweis"));
    m_directoryText = control<QLabel>(this, QStringLiteral("Directory_Text"));
    m_nameDisplay = control<QLabel>(this, QStringLiteral("NamenAnzeigeFeld"));
    m_image1 = control<PictureBox>(this, QStringLiteral("Image1"));
    m_barToggle =
        control<PictureButton>(this, QString::fromUtf8(command(CommandId::ToggleBar).name));
    m_exit = control<PictureButton>(this, QString::fromUtf8(command(CommandId::Exit).name));
    // Clicks on the name display do nothing; clicks on the three lines go on to the window.
    m_nameDisplay->setAttribute(Qt::WA_NoMousePropagation);
    m_image1->setAttribute(Qt::WA_NoMousePropagation);
    // The bar toggle stays: it brings the others back.
    for (const Command& row : commands()) {
        if (row.onBar() && row.id != CommandId::ToggleBar)
            m_barControls.append(control(this, QString::fromUtf8(row.name)));
    }
    for (const char* name : barLines)
        m_barControls.append(control(this, QString::fromLatin1(name)));
}

void MainWindow::connectCommands() {
    for (const Command& row : commands()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromUtf8(row.name));
        if (row.key) {
            action->setShortcut(row.key);
            action->installEventFilter(this); // for the start frame's rule on keys
        }
        addAction(action);
        m_actions.push_back(action);
        connect(action, &QAction::triggered, this, [this, &row] { runCommand(row); });
        connect(control<PictureButton>(this, action->objectName()), &PictureBox::clicked, action,
                &QAction::trigger);
    }
}

void MainWindow::runCommand(const Command& row) {
    if (row.own)
        (this->*row.own)();
    else
        m_flows.run(row.flow);
}

void MainWindow::buildBoard() {
    for (int place = 0; place < Card::Places; ++place) {
        auto* card = new CardPlace(place, this);
        const QRect r = cardPlaceRectLu(place);
        card->setGeometry(luRect(r.left(), r.top(), r.width(), r.height(), m_state.zoom.percent));
        card->setZoom(m_state.zoom.percent);
        card->hide();
        connect(card, &CardPlace::placeClicked, this,
                [this](int index) { m_engine.cardClicked(index); });
        connect(card, &CardPlace::placeActivated, this, &MainWindow::activatePlace);
        connect(card, &CardPlace::moveRequested, this, &MainWindow::moveOnBoard);
        card->setSpeaker([this](const CardPlace& place) { return spokenCard(place); });
        m_cards[place] = card;
    }
}

void MainWindow::buildStartFrame() {
    m_startFrame = new QWidget(this);
    m_startFrame->setObjectName(QStringLiteral("AnfangsFenster"));
    m_startFrame->setGeometry(luRect(-20, 0, 13095, 7935, m_state.zoom.percent));
    m_startFrame->setAutoFillBackground(true);
    // The frame covers the window: its clicks are not continuing clicks.
    m_startFrame->setAttribute(Qt::WA_NoMousePropagation);
    buildControls(m_startFrame, m_state, startFrameControls);
    buildControls(control(m_startFrame, QStringLiteral("Picture1")), m_state, picture1Controls);

    // START and EXIT stand in a group a screen reader reads with its name; as a plain frame it
    // passes for a window of its own, and the buttons in it go unsaid.
    setAccessibleRole(control(m_startFrame, QStringLiteral("Picture1")), QAccessible::Grouping);
    // The black frame Shape2 around the about text.
    control<QFrame>(m_startFrame, QStringLiteral("Shape2"))->lower();
    auto* lizenz = control<QLabel>(m_startFrame, QStringLiteral("LizenzText"));
    lizenz->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lizenz->setMargin(lu(90, m_state.zoom.percent));
    control<QLabel>(m_startFrame, QStringLiteral("Sprachenwahl"))
        ->setStyleSheet(QStringLiteral("QLabel { border: %1px solid %2; }")
                            .arg(zoomedLine(1, m_state.zoom.percent))
                            .arg(QColor::fromRgb(Colors::Accent).name()));

    connect(control<PictureButton>(m_startFrame, QStringLiteral("OKTaste")), &PictureBox::clicked,
            this, &MainWindow::startClicked);
    connect(control<PictureButton>(m_startFrame, QStringLiteral("Starte_nicht")),
            &PictureBox::clicked, this, &MainWindow::exitAtOnceClicked);
    connect(control<QPushButton>(m_startFrame, QStringLiteral("Command1")), &QPushButton::clicked,
            this, &MainWindow::rulesClicked);
    connect(control<QPushButton>(m_startFrame, QStringLiteral("WebTaste")), &QPushButton::clicked,
            this, &MainWindow::webClicked);
}

// ------------------------------------------------------------------ start and texts

void MainWindow::startSequence(Building building) {
    showBusyPointer();
    recordDirectories(m_state);
    startValues(m_state);
    deriveFolders(m_state);
    // The window is built at the zoom the player chose last, or at the largest below that fits.
    m_state.zoom.wanted = qint16(readZoomSetting(m_state.folders));
    const int fits = zoomThatFits(m_state.zoom.wanted, LoadWidth, LoadHeight);
    m_state.zoom.percent = qint16(fits ? fits : Zoom::Min);
    m_zoomShown = m_state.zoom.percent;
    if (m_state.zoom.percent != Zoom::Normal)
        setFont(zoomedFont(QApplication::font(), m_state.zoom.percent));
    zoomToolTips();
    // The start frame's pictures are decoded on another core while the window is built.
    const QScreen* screen = QGuiApplication::primaryScreen();
    m_readAhead = new PictureReadAhead(
        this, startFramePictures(m_state.folders.graphicsDir,
                                 m_state.zoom.percent / 100.0 *
                                     (screen ? screen->devicePixelRatio() : 1)));
    // The controls load their pictures from graphicsDir, so they are built once it is known.
    // The bar and the board lie unseen under the start frame until it goes: the program itself
    // builds them right after the frame is first drawn.
    m_underOwed = building == Building::StartFrameFirst;
    if (!m_underOwed) {
        buildWindow();
        buildBoard();
    }
    buildStartFrame();
    if (m_underOwed)
        m_startFrame->installEventFilter(this); // for its first paint
    else
        buildUnderStartFrame();
    setMainSize(LoadWidth, LoadHeight);
    centreWindow(this);
    sinkWindowEdge(this, zoomedLine(1, m_state.zoom.percent));

    control<QLabel>(this, QStringLiteral("Sprachenwahl"))
        ->setText(QStringLiteral("Einstellungen / Optionen / Sprache") + QChar(10) +
                  QStringLiteral("Settings / Options / Language"));
    m_sound.play(QStringLiteral("Titel"));
    loadStartData(m_state, *this);
    if (m_ending)
        return;
    applyStartFallbacks(m_state);
    setStartFrameTexts();
    m_startFrame->raise();
    m_startFrame->show();
    showNormalPointer();
}

void MainWindow::buildUnderStartFrame() {
    if (std::exchange(m_underBuilt, true))
        return;
    m_underOwed = false;
    m_startFrame->removeEventFilter(this);
    const QList<QWidget*> before = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Built whole, the window has its bar and board already, before the frame.
    if (!m_exit) {
        buildWindow();
        buildBoard();
    }
    connectCommands();
    connectKeys();
    for (QWidget* widget : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!before.contains(widget))
            widget->stackUnder(m_startFrame);
    }
    // While the frame is up, nothing under it is there for Tab or a screen reader: the bar
    // would open windows unseen, or end the game. What would show comes back with START.
    const QObjectList stack = children(); // from the bottom up
    for (qsizetype i = 0; i < stack.indexOf(m_startFrame); ++i) {
        auto* widget = qobject_cast<QWidget*>(stack[i]);
        if (!widget ||
            (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            continue;
        widget->hide();
        m_underStartFrame.append(widget);
    }
}

void MainWindow::setBarTexts() {
    useQtTexts(m_state.settings.language);
    applyWindowTexts(this, MainText::barTexts, m_state.settings.language);
    applyWindowTexts(this, commandTooltips(), m_state.settings.language);
    // A standard group's name follows the language.
    if (m_directoryShown)
        showDirectory();
    setKeyHints();
    fitTexts();
}

void MainWindow::setStartFrameTexts() {
    useQtTexts(m_state.settings.language);
    applyWindowTexts(this, MainText::startFrameTexts, m_state.settings.language);
    if (m_zoomShown == Zoom::Normal)
        return;
    // The bar under the frame is not seen: its texts are fitted when the frame goes. At a start
    // that measures each of its texts for nothing, before the first frame is drawn.
    placeControls(m_startFrame, startFrameControls, m_zoomShown);
    fitTextsAtZoom(m_startFrame, m_zoomShown);
    m_barFitOwed = true;
}

void MainWindow::fitTexts() {
    m_barFitOwed = false;
    if (m_zoomShown == Zoom::Normal)
        return;
    // From the designed sizes at the zoom, so that a text that needs less gets its room back.
    placeControls(this, windowControls(), m_zoomShown);
    placeControls(m_startFrame, startFrameControls, m_zoomShown);
    fitTextsAtZoom(this, m_zoomShown);
}

// ------------------------------------------------------------------ window size

void MainWindow::setMainSize(int widthLu, int heightLu) {
    m_sizeLu = QSize(widthLu, heightLu);
    const int fits = zoomThatFits(m_state.zoom.wanted, widthLu, heightLu);
    const int zoom = fits ? fits : Zoom::Min;
    m_state.zoom.percent = qint16(zoom);
    if (zoom != m_zoomShown)
        layOutAtZoom();
    setFixedSize(lu(widthLu - FrameWidth, zoom), lu(heightLu - FrameHeight, zoom));
}

int MainWindow::zoomThatFits(int wanted, int widthLu, int heightLu) const {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return wanted;
    // The frame the window manager really draws; the designed one until it has drawn one.
    return fittingZoom(
        wanted, QSize(widthLu - FrameWidth, heightLu - FrameHeight), windowFrameExtra(this),
        QSize(lu(FrameWidth, Zoom::Normal), lu(FrameHeight, Zoom::Normal)), s->availableGeometry());
}

bool MainWindow::screenHolds(int widthLu, int heightLu) const {
    return zoomThatFits(m_state.zoom.wanted, widthLu, heightLu) != 0;
}

void MainWindow::normalSize() {
    setMainSize(NormalWidth, NormalHeight);
    centreWindow(this);
}

// ------------------------------------------------------------------ zoom

// Tooltips are windows of their own, outside the main window: their font is set for the program.
void MainWindow::zoomToolTips() {
    QToolTip::setFont(zoomedFont(m_toolTipFont, m_state.zoom.percent));
}

void MainWindow::layOutAtZoom() {
    buildUnderStartFrame();
    const int zoom = m_state.zoom.percent;
    m_zoomShown = zoom;
    // The controls without a font of their own write in the window's, drawn at the zoom too.
    setFont(zoom == Zoom::Normal ? QFont() : zoomedFont(QApplication::font(), zoom));
    zoomToolTips();
    sinkWindowEdge(this, zoomedLine(1, zoom));
    placeControls(this, windowControls(), zoom);
    m_startFrame->setGeometry(luRect(-20, 0, 13095, 7935, zoom));
    placeControls(m_startFrame, startFrameControls, zoom);
    placeControls(control(m_startFrame, QStringLiteral("Picture1")), picture1Controls, zoom);
    control<QLabel>(m_startFrame, QStringLiteral("LizenzText"))->setMargin(lu(90, zoom));
    control<QLabel>(m_startFrame, QStringLiteral("Sprachenwahl"))
        ->setStyleSheet(QStringLiteral("QLabel { border: %1px solid %2; }")
                            .arg(zoomedLine(1, zoom))
                            .arg(QColor::fromRgb(Colors::Accent).name()));
    for (CardPlace* card : m_cards) {
        const QRect r = cardPlaceRectLu(card->index());
        card->setGeometry(luRect(r.left(), r.top(), r.width(), r.height(), zoom));
        card->setZoom(zoom);
    }
    fitTextsAtZoom(this, zoom);
    m_barFitOwed = false;
    // The backs on the board, scaled for the places' new size.
    const QString back = m_backFile;
    m_backPicture = QPixmap();
    for (CardPlace* card : m_cards) {
        if (!back.isEmpty() && !card->isHidden() && card->shownCode() == CardPlace::NoFace &&
            card->pictureFile() == back)
            showBack(card->index(), back);
    }
}

void MainWindow::chooseZoom(int wanted) {
    if (m_ending || m_sizeLu.isEmpty())
        return;
    m_state.zoom.wanted = qint16(std::clamp(wanted, int(Zoom::Min), int(Zoom::Max)));
    writeZoomSetting(m_state.folders, m_state.zoom.wanted);
    const int before = m_state.zoom.percent;
    setMainSize(m_sizeLu.width(), m_sizeLu.height());
    if (m_state.zoom.percent != before)
        centreWindow(this);
}

// A step the screen cannot hold changes nothing, and nothing is remembered: the choice stays
// what the player saw last.
void MainWindow::zoomIn() {
    const int larger =
        zoomThatFits(zoomStepUp(m_state.zoom.percent), m_sizeLu.width(), m_sizeLu.height());
    if (larger > m_state.zoom.percent)
        chooseZoom(larger);
}

void MainWindow::zoomOut() {
    const int smaller = zoomStepDown(m_state.zoom.percent);
    if (smaller < m_state.zoom.percent)
        chooseZoom(smaller);
}

void MainWindow::zoomToNormal() {
    chooseZoom(Zoom::Normal);
}

void MainWindow::zoomToFit() {
    if (const int largest = zoomThatFits(Zoom::Max, m_sizeLu.width(), m_sizeLu.height()))
        chooseZoom(largest);
}

bool MainWindow::barShown() const {
    // Under the start frame: as it will be once the frame goes.
    return m_exit && (!m_exit->isHidden() || m_underStartFrame.contains(m_exit));
}

bool MainWindow::startFrameShown() const {
    return m_startFrame && !m_startFrame->isHidden();
}

void MainWindow::showDirectory() {
    // The group by its name (a title, a family's name, a set's name); the folder it is read from
    // in the tooltip, and on the line for a group without a name.
    const QString folder = groupPictureFolder(m_state, m_state.catalogue.currentGroup);
    const QString name =
        m_state.catalogue.groupTitle.value(m_state.catalogue.currentGroup).trimmed();
    m_directoryText->setText(name.isEmpty() ? folder : name);
    m_directoryText->setToolTip(plainToolTip(folder));
    m_directoryShown = true;
}
