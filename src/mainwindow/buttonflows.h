#pragma once

#include "engine/gamestate.h"
#include "files/catalogue.h"
#include "windowopeners.h"

#include <QString>
#include <QStringList>

#include <vector>

// One step of a button's flow, in the order the flow runs them.
enum class FlowStep {
    Busy,                 // the busy pointer
    Normal,               // the normal pointer
    ClearMessage,         // empty message line
    BarTexts,             // the bar's texts in the language (setBarTexts)
    StartFrameTexts,      // the start frame's texts in the language
    HideStartFrame,       //
    PlainCards,           // cards flat, with borders
    BackStyleOff,         // back style 0: standard backs
    CatalogueTypeOff,     // catalogueType 0
    ReloadStartData,      // settings, limits, catalogue, group texts, name list afresh
    ReloadWithPrivate,    // settings, limits, group texts, name list and "Private.dat" afresh
    RequirePrivateGroups, // without a private group: the window that makes one from photos
    RequireDeal,          // a deal the group cannot fill ends the flow, with a notice
    GroupBackStyle,       // the chosen group's back style
    SetBackStyle,         // the opened set's back style (catalogueType)
    ReloadWithoutSet,     // no set opened: the standard catalogue afresh
    ShowDirectory,        // the folder line
    ScoreList,            // the score list, modal
    NewGame,              // a new deal (a notice when the group cannot fill it)
    NewGameIfRequested,   // the score list's "new game": the new-game button's flow
};

// What a button of the main window does: its steps before, whether it asks first during a
// running game (and whether a "no" puts back what the steps before changed), the steps between
// the answer and the window, the window, the steps after.
struct ButtonFlow {
    std::vector<FlowStep> before = {};
    bool asksFirst = false;
    bool restoreOnNo = false;
    std::vector<FlowStep> beforeWindow = {};
    WindowOpener window = {};
    std::vector<FlowStep> after = {};
};

// The captions and card look a flow may change before it asks; put back when the player keeps
// the running game.
struct WindowLook {
    QString message;
    QString status;
    QString directory;
    bool borders = true;
    bool threeD = false;
    QString directoryTip = {}; // the folder the folder line names
};

// What the flows need from the main window (the real one, or a test's fake).
class FlowWindow {
public:
    virtual ~FlowWindow() = default;
    virtual bool ending() const = 0; // the program is ending: no further step
    virtual CatalogueFailure& catalogueFailure() = 0;

    virtual void setMessage(const QString& text) = 0;
    virtual void setBarTexts() = 0;
    virtual void setStartFrameTexts() = 0;
    virtual void hideStartFrame() = 0;
    virtual void showDirectory() = 0;
    virtual void setCardLook(int appearance, int borderStyle) = 0;
    virtual void normalSize() = 0;
    virtual WindowLook look() const = 0;
    virtual void restoreLook(const WindowLook& look) = 0;

    // The question protecting a running game; true for "yes".
    virtual bool confirmLeavingGame() = 0;
    // Opens a window modally; false when the program ended meanwhile.
    virtual bool openWindow(const WindowOpener& window) = 0;
    // True when the player chose a new game in it.
    virtual bool showScoreList() = 0;
    virtual void showTooFewPictures() = 0;
    // No private group yet: offers to make one from photos; true when one was made (the private
    // catalogue with it is then in force).
    virtual bool offerOwnGroup() = 0;

    virtual bool canDeal() const = 0;
    // Deals, collects the players and starts the game; false when the deal was refused.
    virtual bool newGame(bool noticeOnRefusal) = 0;
    // Whether a dealt game is being played; giving it up stops it, and nothing of it is carried
    // out later.
    virtual bool gameRunning() const = 0;
    virtual void giveUpGame() = 0;
    virtual QStringList collectActivePlayers() = 0;
};

// Runs the flows of the main window's buttons and the START sequence over the game state.
class ButtonFlows {
public:
    ButtonFlows(GameState& state, FlowWindow& window);

    void run(const ButtonFlow& flow);
    // The flow of a command by its button's objectName; false for a button without one.
    bool run(const QString& button);

    // START: the frame gone, the card-count row applied, the questions' windows or a deal.
    void start();

    // A running game may be given up: true when none runs or the player said yes.
    bool asksFirst();

    // The back style of a chosen group or set: back folder and card border.
    void applyBackStyle(qint16 style);

private:
    // Opens the window modally; the folder line and the backs then follow the group the window
    // left in force. False when the program ended meanwhile.
    bool openWindow(const WindowOpener& window);
    void followGroupInForce();
    bool runSteps(const std::vector<FlowStep>& steps);
    bool runStep(FlowStep step);

    struct Snapshot {
        GameState state;
        WindowLook look;
    };

    GameState& m_state;
    FlowWindow& m_window;
    Snapshot m_snapshot;
    bool m_restoreOnNo = false;
    bool m_newGameChosen = false; // in the score list of the flow running
};
