#pragma once

#include "buttonflows.h"
#include "engine/engine.h"
#include "engine/engineport.h"
#include "engine/gamestate.h"
#include "files/catalogue.h"
#include "files/namelist.h"
#include "files/savedgame.h"
#include "files/startup.h"
#include "widgets/picturestore.h"
#include "windowopeners.h"

#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QStringList>

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class Announcer;
struct Command;
class CardPlace;
class KlappixDialog;
class PictureBox;
class PictureButton;
class PictureReadAhead;
class QAction;
class QLabel;
class SoundPlayer;

// The program's one top-level window: the start frame, the button bar, the message and status
// lines and the board of 105 card places. It carries out everything the engine asks of a
// window, and opens every dialog of the game.
class MainWindow : public QWidget,
                   public EnginePort,
                   public PlayerNotices,
                   public CatalogueFailure,
                   public ProgramEndSteps,
                   public FlowWindow {
    Q_OBJECT

public:
    MainWindow(GameState& state, SoundPlayer& sound, RandomSource& random,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // How much of the window the load event builds before the window is first drawn.
    enum class Building {
        Whole,          // everything at once (tests, benchmarks)
        StartFrameFirst // the bar and the board under the start frame right after the first frame
    };
    // The load event: folders, start values, title pictures and sound, settings, catalogue and
    // names, texts, the start frame. Call once before show().
    void startSequence(Building building = Building::Whole);
    // After show(): a game left unfinished is offered (ResumeQuestion) and, on "yes", laid out
    // again as it stood after its last step; on "no" it is forgotten. A damaged or outdated save
    // is set aside without a question.
    void offerSavedGame();
    // The game as the next start would find it (tests, benchmarks).
    SavedGame currentGame() const;
    SavedGameWriter& savedGameWriter() { return m_savedGames; }

    Engine& engine() { return m_engine; }
    const Engine& engine() const { return m_engine; }
    CardPlace* card(int place) const;
    bool barShown() const;
    bool startFrameShown() const;
    bool ended() const { return m_ending; }

    // How the process ends (tests record instead of quitting).
    void setProcessEnder(std::function<void()> ender) { m_processEnder = std::move(ender); }

    // The windows the buttons opened, by name (for tests).
    QStringList openedWindows() const { return m_openedWindows; }

    // ---- Keyboard and screen readers ----
    // The card place the keyboard reaches the board at (the one in the Tab chain).
    int boardEntry() const { return m_boardEntry; }
    // What a screen reader hears for a card place.
    QString spokenCard(const CardPlace& card) const;
    // The last announcement of the message line and the current player.
    QString lastAnnouncement() const;

    // ---- Board ----
    void layBacks() override;
    void hideCard(int place) override;
    void showFace(CardCode code, int place) override;
    void showBackAt(int place) override;
    void showStatus() override;
    void revealAll() override;

    // ---- Pointers ----
    void pointerReady(int k) override;
    void pointerContinue() override;
    void pointerJoker() override;
    void pointerBonus() override;
    void pointerGameOver() override;
    void pointerGameOverEverywhere();
    void showNormalPointer() override;

    // ---- Captions ----
    void setMessage(const QString& text) override;
    void setNameDisplay(const QString& text) override;

    // ---- Flows ----
    void showButtonBarIfHidden() override;
    void startNewGame() override;
    bool showScoreList() override;
    void playSound(const QString& name) override;
    QStringList collectActivePlayers() override;
    void stepCompleted() override; // keeps the running game, or forgets the ended one
    void flipBar();
    // The player shows or hides the bar: a running game is kept with it, for a resume.
    void toggleBar();

    // ---- The end of the program ----
    void unloadAllWindows() override;
    void waitForSound(int maxMs) override;
    void endProcess() override;
    // Ctrl+C, a logout: settings written, every window closed, no question.
    void endWithoutQuestion();

    // PlayerNotices, CatalogueFailure
    void noPlayerMarked() override;
    void onePlayerMarked() override;
    void picturesMissing() override;

    // ---- What the button flows need (FlowWindow) ----
    bool ending() const override { return m_ending; }
    CatalogueFailure& catalogueFailure() override { return *this; }
    void setBarTexts() override;
    void setStartFrameTexts() override;
    void hideStartFrame() override;
    void showDirectory() override;
    void setCardLook(int appearance, int borderStyle) override;
    void normalSize() override;
    WindowLook look() const override;
    void restoreLook(const WindowLook& look) override;
    bool confirmLeavingGame() override;
    bool openWindow(const WindowOpener& window) override;
    void showTooFewPictures() override;
    bool offerOwnGroup() override;
    bool canDeal() const override;
    bool newGame(bool noticeOnRefusal) override;
    bool gameRunning() const override { return m_engine.game().running(); }
    void giveUpGame() override;

    ButtonFlows& flows() { return m_flows; }

    // ---- Zoom (Ctrl+Plus, Ctrl+Minus, Ctrl+0, F11) ----
    // The next step larger or smaller than the zoom in force, 100 %, or the largest zoom at
    // which the window fits the screen with the deal in force. The choice is remembered; the
    // window is laid out again with the game as it is, at the largest zoom up to the choice
    // that fits the screen.
    void zoomIn();
    void zoomOut();
    void zoomToNormal();
    void zoomToFit();

public slots:
    // The controls' actions that are no button flow.
    void startClicked();      // OKTaste
    void exitAtOnceClicked(); // Starte_nicht
    void exitClicked();       // the bar's exit
    void rulesClicked();      // Command1
    void webClicked();        // WebTaste
    void continuingClick();   // free area, Nachricht, KartenHinweis, Directory_Text

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Keyboard and screen readers (mainwindow_keys.cpp).
    void connectKeys();
    void setKeyHints();
    bool holdsCard(int place) const;
    void setBoardEntry(int place);
    void moveOnBoard(int from, int key);
    void activatePlace(int place);
    void focusBoard();
    void noteForAnnouncement();
    void announceChanges();
    // What a screen reader is told of the card just turned and the step it made.
    QString spokenStep(const QString& message) const;
    // What a face shows, by the current group's picture names.
    QString spokenFace(CardCode code) const;

    void buildWindow();
    void buildStartFrame();
    // One action per command: its button, its key and the button help share it.
    void connectCommands();
    void runCommand(const Command& row);
    void buildBoard();
    void setMainSize(int widthLu, int heightLu);
    bool screenHolds(int widthLu, int heightLu) const;
    // The largest zoom up to `wanted` at which a window of this outer size fits; 0 for none.
    int zoomThatFits(int wanted, int widthLu, int heightLu) const;
    void chooseZoom(int wanted);
    void layOutAtZoom();
    // The bar, the board and their keys, once: at the load event, or after the first frame.
    void buildUnderStartFrame();
    // Hides the start frame; its bar texts are left to the caller, who sets them.
    void closeStartFrame();
    void zoomToolTips();
    // The texts of the start frame and the bar made to fit their boxes at the zoom.
    void fitTexts();
    QString backFile() const;
    void showBack(int place, const QString& file);
    void setCardCursors(const QCursor& cursor);
    void setWindowCursors(const QCursor& window, const QCursor* lines);
    QCursor endHand();
    void forgetSavedGame();
    void resumeGame(const SavedGameFound& found);

    GameState& m_state;
    SoundPlayer& m_sound;
    Engine m_engine;
    ButtonFlows m_flows;
    PictureStore m_store;

    QWidget* m_startFrame = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_directoryText = nullptr;
    bool m_directoryShown = false; // the folder line names a group, not its designed caption
    QLabel* m_nameDisplay = nullptr;
    PictureBox* m_image1 = nullptr;
    PictureButton* m_barToggle = nullptr;
    PictureButton* m_exit = nullptr;
    QList<QWidget*> m_barControls;           // hidden and shown together by flipBar
    QList<QWidget*> m_underStartFrame;       // hidden while the start frame is up
    QSize m_sizeLu;                          // the window's outer size in layout units
    int m_zoomShown = Zoom::Normal;          // the zoom the window is laid out at
    bool m_barFitOwed = false;               // the bar's texts, not fitted under the start frame
    bool m_underBuilt = false;               // buildUnderStartFrame() has run
    bool m_underOwed = false;                // it is to run after the first frame is drawn
    PictureReadAhead* m_readAhead = nullptr; // the start frame's pictures, until it goes
    const QFont m_toolTipFont;               // the desktop's, before any zoom
    std::array<CardPlace*, Card::Places> m_cards{};

    // The back picture of the deal, decoded once.
    QString m_backFile;
    QPixmap m_backPicture;

    bool m_ending = false;
    std::function<void()> m_processEnder;
    QStringList m_openedWindows;
    std::vector<QAction*> m_actions; // one per command, in the order of the rows

    int m_boardEntry = 0;
    bool m_keyboardUsed = false; // a key was pressed: the keyboard's focus frames may show
    Announcer* m_announcer = nullptr;
    bool m_announcePending = false;
    QString m_saidMessage;
    QString m_saidName;
    bool m_cardTurned = false; // the next announcement tells what the card showed
    bool m_resultOwed = false; // the next announcement tells who won
    // The names of the current group's pictures, read when a screen reader first asks.
    mutable QString m_namesFile;
    mutable QStringList m_pictureNames;
    SavedGameWriter m_savedGames; // declared last, gone first: its file is finished meanwhile
};
