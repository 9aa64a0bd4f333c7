// The main window's button flows against a window that only records: what each button asks,
// opens, restores and starts, without a real board.
#include "mainwindowsupport.h"

#include "engine/cardcount.h"
#include "files/settings.h"
#include "files/startup.h"
#include "mainwindow/buttonflows.h"
#include "mainwindow/commands.h"
#include "widgets/cursors.h"

#include <QTest>

namespace {

// Whether the fake window's game runs: set by the tests and the flows alike.
bool gameOn = false;

// Implements the flow window and its catalogue-failure handler by recording: every window opened,
// question asked, notice shown and deal made appends a name to log, and the look lives in current
// so a test can compare it before and after a flow.
class FakeWindow : public FlowWindow, public CatalogueFailure {
public:
    // Keeps the state by reference, so the window must not outlive the GameState it was given.
    explicit FakeWindow(GameState& state) : state(state) {}

    GameState& state;
    QStringList log; // windows opened, notices shown, deals
    // The answer confirmLeavingGame gives.
    bool sayYes = true;
    // When set, the first openWindow marks the window as ending and returns false, as if the
    // program were closed while that window was open.
    bool endInWindow = false;
    // Decides both canDeal and the result of newGame.
    bool dealAllowed = true;
    // A start look with a distinct message, status and folder line, so the tests can tell whether
    // a flow changed or restored each of them.
    WindowLook current{"Neues Spiel.", " K:  15", "KXP/Tiere/", true, false};
    bool isEnding = false;

    bool ending() const override { return isEnding; }
    CatalogueFailure& catalogueFailure() override { return *this; }
    void picturesMissing() override { log << "picturesMissing"; }
    void setMessage(const QString& text) override { current.message = text; }
    void setBarTexts() override {}
    void setStartFrameTexts() override {}
    void hideStartFrame() override { log << "hideStartFrame"; }
    void showDirectory() override { current.directory = QStringLiteral("shown"); }
    // Only value 1 turns 3D on and only value 1 turns borders on; any other value turns them off.
    void setCardLook(int appearance, int borderStyle) override {
        current.threeD = appearance == 1;
        current.borders = borderStyle == 1;
    }
    void normalSize() override {}
    WindowLook look() const override { return current; }
    void restoreLook(const WindowLook& look) override { current = look; }
    bool confirmLeavingGame() override {
        log << "C4_Verlassen_Spiel";
        return sayYes;
    }
    // Returns false once ending is set, which is how a flow learns to stop after the window.
    bool openWindow(const WindowOpener& window) override {
        log << QString::fromUtf8(window.name);
        if (endInWindow)
            isEnding = true;
        return !isEnding;
    }
    // The logged name keeps the misspelling used in the tests' expectations; false means no new
    // game is wanted.
    bool showScoreList() override {
        log << "B4_Punkeliste";
        return false;
    }
    void showTooFewPictures() override { log << "tooFewPictures"; }
    bool offerOwnGroup() override {
        log << "D1_EigeneFotos";
        return false;
    }
    bool canDeal() const override { return dealAllowed; }
    // Sets gameOn even when the deal is refused, but reports the refusal through dealAllowed.
    bool newGame(bool) override {
        log << "newGame";
        gameOn = true;
        return dealAllowed;
    }
    bool gameRunning() const override { return gameOn; }
    // Only this clears gameOn; tests that decline the question check that it was never called.
    void giveUpGame() override { gameOn = false; }
    QStringList collectActivePlayers() override {
        log << "collectActivePlayers";
        return {};
    }
};

} // namespace

class TestButtonFlows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void declinedQuestionKeepsTheGame_data();
    void declinedQuestionKeepsTheGame();
    void acceptedQuestionOpensTheWindowAndDeals_data();
    void acceptedQuestionOpensTheWindowAndDeals();
    void withoutRunningGameNoQuestion();
    void endingInsideAWindowStopsTheFlow();
    void privateButtonWithoutPrivateGroups();
    void chosenGroupsBackStyle_data();
    void chosenGroupsBackStyle();
    void lookFollowsTheGroupAWindowLeaves_data();
    void lookFollowsTheGroupAWindowLeaves();
    void newGameRefusedBeforeAsking();
    void scoreListAsksForANewGame();
    void startWithQuestions();
    void startQuestionsUseTheChosenGroupsBacks();
    void everyButtonOfTheTableExists();

private:
    // Held by pointer so init() can make a fresh copy of the data for each test and cleanup() can
    // drop it, since one test deletes a file from it.
    std::unique_ptr<DataCopy> m_data;
    GameState m_state;
};

// The steps run in this order because each builds on the last: directories, start values, folders
// derived from them, then the start data loaded with a throwaway window as failure handler.
void TestButtonFlows::init() {
    m_data = std::make_unique<DataCopy>(QStringLiteral(KLAPPIX_DATA_DIR));
    QVERIFY(m_data->isValid());
    m_state = GameState();
    recordDirectories(m_state);
    startValues(m_state);
    deriveFolders(m_state);
    FakeWindow loader(m_state);
    QVERIFY(loadStartData(m_state, loader));
    // Set last, so every test starts with a running game unless it clears it.
    gameOn = true;
}

void TestButtonFlows::cleanup() {
    // Resets the pointer so a busy pointer left by a failed flow cannot affect the next test.
    showNormalPointer();
    m_data.reset();
}

// Rows come from the command table itself: only flows that ask before leaving the game and restore
// on a no.
void TestButtonFlows::declinedQuestionKeepsTheGame_data() {
    QTest::addColumn<QString>("button");
    for (const Command& row : commands()) {
        if (row.runsFlow() && row.flow.asksFirst && row.flow.restoreOnNo)
            QTest::newRow(row.name) << QString::fromUtf8(row.name);
    }
}

void TestButtonFlows::declinedQuestionKeepsTheGame() {
    QFETCH(QString, button);
    // Catalogue type 2 and its backs are set before the snapshot, so a flow that reset them to
    // defaults on a no would be caught.
    m_state.catalogue.catalogueType = 2;
    m_state.backs.backsDir = m_state.backs.backsDirR2;
    const GameState before = m_state;
    FakeWindow window(m_state);
    window.sayYes = false;
    const WindowLook look = window.current;
    ButtonFlows flows(m_state, window);
    // run must return true although the question was declined.
    QVERIFY(flows.run(button));
    // Only the question is asked; no window opens and no game is dealt.
    QCOMPARE(window.log, QStringList{"C4_Verlassen_Spiel"});
    // Message line, status, folder line, card look and every setting as they were.
    QCOMPARE(window.current.message, look.message);
    QCOMPARE(window.current.status, look.status);
    QCOMPARE(window.current.directory, look.directory);
    QCOMPARE(window.current.borders, look.borders);
    QCOMPARE(m_state.catalogue.catalogueType, before.catalogue.catalogueType);
    QCOMPARE(m_state.backs.backsDir, before.backs.backsDir);
    QVERIFY(gameOn);
    QVERIFY(!busyPointerShown());
}

// Flows that ask log the question, their window and a deal; help, links and options open their
// window without asking and without dealing.
void TestButtonFlows::acceptedQuestionOpensTheWindowAndDeals_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("log");
    const QString ask = QStringLiteral("C4_Verlassen_Spiel");
    QTest::newRow("card count") << "BilderZahl" << QStringList{ask, "A3_Kartenzahl", "newGame"};
    QTest::newRow("names") << "NamenWahl" << QStringList{ask, "A2_Namen", "newGame"};
    QTest::newRow("groups") << "BilderGruppenTaste" << QStringList{ask, "BilderWahl1", "newGame"};
    QTest::newRow("set") << "OpenButton" << QStringList{ask, "C1_OEffnen", "newGame"};
    QTest::newRow("backs") << "RückenTaste" << QStringList{ask, "B2_RueckenKarte", "newGame"};
    QTest::newRow("help: no question") << "H1" << QStringList{"C2_Hilfe"};
    QTest::newRow("links: no question") << "Home" << QStringList{"B3_Webseiten"};
    QTest::newRow("options: no question") << "Einstellungen_Taste" << QStringList{"B1_Optionen"};
}

void TestButtonFlows::acceptedQuestionOpensTheWindowAndDeals() {
    QFETCH(QString, button);
    QFETCH(QStringList, log);
    FakeWindow window(m_state);
    ButtonFlows flows(m_state, window);
    flows.run(button);
    QCOMPARE(window.log, log);
    QVERIFY(!busyPointerShown());
}

// With no game running there is nothing to leave, so the flow opens its window and deals without
// asking.
void TestButtonFlows::withoutRunningGameNoQuestion() {
    gameOn = false;
    FakeWindow window(m_state);
    ButtonFlows flows(m_state, window);
    flows.run(QStringLiteral("BilderZahl"));
    QCOMPARE(window.log, QStringList({"A3_Kartenzahl", "newGame"}));
}

void TestButtonFlows::endingInsideAWindowStopsTheFlow() {
    FakeWindow window(m_state);
    window.endInWindow = true; // Ctrl+C while the window is open
    ButtonFlows flows(m_state, window);
    flows.run(QStringLiteral("BilderGruppenTaste"));
    // The flow stops after the window reports ending: no newGame follows.
    QCOMPARE(window.log, QStringList({"C4_Verlassen_Spiel", "BilderWahl1"}));
}

void TestButtonFlows::privateButtonWithoutPrivateGroups() {
    // The QVERIFY also proves the file existed in the copy before the test removed it.
    QVERIFY(QFile::remove(m_data->file(QStringLiteral("Private.dat"))));
    FakeWindow window(m_state);
    const WindowLook look = window.current;
    ButtonFlows flows(m_state, window);
    flows.run(QStringLiteral("PrivatButton"));
    // No question, no chooser, the offer to make a group; the running game stays as it was.
    QCOMPARE(window.log, QStringList{"D1_EigeneFotos"});
    QCOMPARE(window.current.borders, look.borders);
    QCOMPARE(window.current.message, look.message);
    QVERIFY(gameOn);
}

// Back style 0 leads to the XRn/ folder with borders; styles 1 and 3 lead to XRr/ and XRr3/
// without.
void TestButtonFlows::chosenGroupsBackStyle_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("borders");
    QTest::newRow("0") << 0 << "XRn/" << true;
    QTest::newRow("1") << 1 << "XRr/" << false;
    QTest::newRow("3") << 3 << "XRr3/" << false;
}

void TestButtonFlows::chosenGroupsBackStyle() {
    QFETCH(int, style);
    QFETCH(QString, folder);
    QFETCH(bool, borders);
    // No running game, so no question comes before the chooser.
    gameOn = false;
    // The chooser keeps group 2; its back style decides backs and borders of the next deal.
    struct Choose : FakeWindow {
        using FakeWindow::FakeWindow;
        qint16 style = 0;
        bool openWindow(const WindowOpener& window) override {
            // Leaves group 2 with the data's back style in force before the base class logs the
            // window.
            state.catalogue.currentGroup = 2;
            state.catalogue.groupBackStyle[2] = style;
            return FakeWindow::openWindow(window);
        }
    } chooser(m_state);
    chooser.style = qint16(style);
    ButtonFlows choosing(m_state, chooser);
    choosing.run(QStringLiteral("BilderGruppenTaste"));
    // Compared by ending because backsDir holds a full path.
    QVERIFY2(m_state.backs.backsDir.endsWith(folder), qPrintable(m_state.backs.backsDir));
    QCOMPARE(chooser.current.borders, borders);
    QCOMPARE(chooser.log.last(), QString("newGame"));
}

void TestButtonFlows::lookFollowsTheGroupAWindowLeaves_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("groupAfter"); // what the window leaves in force
    QTest::addColumn<QString>("backs");
    QTest::addColumn<bool>("borders");
    QTest::addColumn<QString>("directory");
    // Group 2 (back style 3) in force: the names window reads the settings, which set group 1.
    QTest::newRow("names: group 1") << "NamenWahl" << 1 << "XRn/" << true << "shown";
    QTest::newRow("card count: group kept")
        << "BilderZahl" << 2 << "XRr3/" << false << "KXP/Tiere/";
    QTest::newRow("backs: group kept") << "RückenTaste" << 2 << "XRr3/" << false << "KXP/Tiere/";
}

void TestButtonFlows::lookFollowsTheGroupAWindowLeaves() {
    QFETCH(QString, button);
    QFETCH(int, groupAfter);
    QFETCH(QString, backs);
    QFETCH(bool, borders);
    QFETCH(QString, directory);
    gameOn = false;
    // Group 1 has back style 0 and group 2 back style 3, with group 2 in force; each window then
    // leaves the group from the data row.
    m_state.catalogue.groupBackStyle[1] = 0;
    m_state.catalogue.groupBackStyle[2] = 3;
    m_state.catalogue.currentGroup = 2;
    m_state.catalogue.catalogueType = 3;
    m_state.backs.backsDir = m_state.backs.backsDirR3;
    struct Leaves : FakeWindow {
        using FakeWindow::FakeWindow;
        qint16 group = 1;
        QStringList lookAtDeal; // backs and borders the deal found
        bool openWindow(const WindowOpener& window) override {
            state.catalogue.currentGroup = group;
            return FakeWindow::openWindow(window);
        }
        bool newGame(bool refusal) override {
            // section with -2 keeps the last two parts; for a path ending in /XRr3/ these are XRr3
            // and the empty part after the final slash, giving XRr3/.
            lookAtDeal << state.backs.backsDir.section(QLatin1Char('/'), -2)
                       << (current.borders ? "borders" : "no borders");
            return FakeWindow::newGame(refusal);
        }
    } window(m_state);
    window.group = qint16(groupAfter);
    // Cleared first, so borders seen at the deal can only come from the flow.
    window.current.borders = false;
    ButtonFlows flows(m_state, window);
    flows.run(button);
    QCOMPARE(window.lookAtDeal, QStringList({backs, borders ? "borders" : "no borders"}));
    QCOMPARE(window.current.directory, directory);
    // Group 1 leaves catalogue type 0; keeping group 2 keeps type 3.
    QCOMPARE(m_state.catalogue.catalogueType, qint16(groupAfter == 1 ? 0 : 3));
}

void TestButtonFlows::newGameRefusedBeforeAsking() {
    FakeWindow window(m_state);
    window.dealAllowed = false;
    ButtonFlows flows(m_state, window);
    flows.run(QStringLiteral("SpielBeginn"));
    // The running game is not given up for a deal that cannot be made.
    QCOMPARE(window.log, QStringList({"hideStartFrame", "tooFewPictures"}));
    QVERIFY(gameOn);
}

void TestButtonFlows::scoreListAsksForANewGame() {
    gameOn = false;
    struct NewGameWanted : FakeWindow {
        using FakeWindow::FakeWindow;
        // Returning true asks for a new game, which the flow follows by hiding the start frame and
        // dealing without a question.
        bool showScoreList() override {
            FakeWindow::showScoreList();
            return true;
        }
    } window(m_state);
    ButtonFlows flows(m_state, window);
    flows.run(QStringLiteral("Punkte1"));
    QCOMPARE(window.log, QStringList({"B4_Punkeliste", "hideStartFrame", "newGame"}));
}

void TestButtonFlows::startWithQuestions() {
    gameOn = false;
    m_state.settings.startWithQuestions = 1;
    // Count row 29 is in force before start.
    m_state.countRow.countChoice = 29;
    FakeWindow window(m_state);
    ButtonFlows flows(m_state, window);
    flows.start();
    // The three windows in turn, no game; then the players are collected.
    QCOMPARE(window.log,
             QStringList({"A2_Namen", "BilderWahl1", "A3_Kartenzahl", "collectActivePlayers"}));
    CardCountRow row29;
    // Builds the expected values for row 29 independently, to compare with what start applied to
    // the state.
    applyCountRow(row29, 29); // the row in force is applied before the questions
    QCOMPARE(m_state.countRow.cardCount, row29.cardCount);
    // showDirectory ran during start.
    QCOMPARE(window.current.directory, QString("shown"));
    QVERIFY(!busyPointerShown());
}

void TestButtonFlows::startQuestionsUseTheChosenGroupsBacks() {
    gameOn = false;
    m_state.settings.startWithQuestions = 1;
    struct Choose : FakeWindow {
        using FakeWindow::FakeWindow;
        bool openWindow(const WindowOpener& window) override {
            // Only the group chooser leaves group 2 with back style 2; the other question windows
            // change nothing.
            if (QString::fromUtf8(window.name) == QLatin1String("BilderWahl1")) {
                state.catalogue.currentGroup = 2;
                state.catalogue.groupBackStyle[2] = 2;
            }
            return FakeWindow::openWindow(window);
        }
    } window(m_state);
    ButtonFlows flows(m_state, window);
    flows.start();
    // Back style 2 must give catalogue type 2, the R2 backs folder and no borders.
    QCOMPARE(m_state.catalogue.catalogueType, qint16(2));
    QCOMPARE(m_state.backs.backsDir, m_state.backs.backsDirR2);
    QVERIFY(!window.current.borders);
}

void TestButtonFlows::everyButtonOfTheTableExists() {
    // Each row names a button of the main window's tables (a typo would leave it dead).
    const QStringList buttons = {
        "SpielBeginn", "BilderZahl",          "NamenWahl",   "BilderGruppenTaste",
        "OpenButton",  "PrivatButton",        "Punkte1",     "H1",
        "Home",        "Einstellungen_Taste", "RückenTaste", "Optionen_normal"};
    QStringList inTable;
    for (const Command& row : commands()) {
        if (row.runsFlow())
            inTable << QString::fromUtf8(row.name);
    }
    QCOMPARE(inTable, buttons);
}

QTEST_MAIN(TestButtonFlows)
#include "test_buttonflows.moc"
