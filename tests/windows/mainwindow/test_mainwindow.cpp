/*
 * Drives the main window as a player does, through clicks, keys and answers to its modal windows,
 * from the start frame through deals, turns, jokers and bonus cards, the score list and every way
 * out of the program. Each test gets a fresh Program in init: it holds a data copy with its own
 * settings, `load` builds and shows the window, and `start` clicks START. Every modal window is
 * answered by a handler set with whenModalOpens before the click that opens it, because the checks
 * right after that click expect the window already answered and closed. Results are read back by
 * object name from the widgets, from the engine's game, from the state and from the settings file
 * written on the way out.
 */
#include "mainwindowsupport.h"

#include "engine/cardcount.h"
#include "engine/random.h"
#include "files/namelist.h"
#include "files/settings.h"
#include "mainwindow/cardplace.h"
#include "mainwindow/mainwindow.h"
#include "widgets/picturebutton.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

// A screen that holds every card count.
static const bool wideScreen = useOffscreenScreen(KLAPPIX_FIXTURES "/screens/1920x1080.json");

namespace {

// Adds to GameProgram the readers and clicks these tests share; every widget is found by object
// name through findChild, so each name here must match the window's own.
struct Program : GameProgram {

    // Writes the start settings the next `load` reads, so it must run before `load`. With
    // startWithQuestions 0, START deals at once; with 1 it first opens the names, groups and card
    // count windows, as startWithQuestions shows. A failed QVERIFY here leaves only this helper,
    // not the calling test.
    void writeSettings(const QString& language, qint16 startWithQuestions) {
        GameState settings;
        settings.folders.dataDir = data.file(QStringLiteral("KXX/"));
        settings.settings.language = language;
        settings.settings.startWithQuestions = startWithQuestions;
        QVERIFY(writeStartSettings(settings));
    }
    // Null if the window has no label of that name.
    QLabel* label(const char* name) const {
        return window->findChild<QLabel*>(QString::fromUtf8(name));
    }
    // The message line, which tells the step of the turn, for example "2. Karte wählen." after a
    // first card.
    QString message() const { return label("Nachricht")->text(); }
    // The status line; its numbers fall as cards leave the board: " K:  15  J:  1  B:  2" becomes
    // " K:  14  J:  0  B:  2" once the joker is taken.
    QString status() const { return label("KartenHinweis")->text(); }
    // With no start questions this deals at once; with questions it opens their windows first, so
    // their answers must be set beforehand.
    void start() { clickChild(window.get(), QStringLiteral("OKTaste")); }
    // A real mouse click on the card widget, so it passes through the window's own handling rather
    // than calling the engine directly.
    void clickCard(int place) { clickWidget(window->card(place)); }
    // A click on the free window area: the continuing click.
    void continueClick() {
        // The point lies 10 pixels in from the bottom right corner, where the click must meet no
        // control to count as a continuing click.
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          QPoint(window->width() - 10, window->height() - 10));
    }
    // Scans every place, not only those of the deal; isHidden rather than isVisible, so the answer
    // is the same whether or not the window is on screen. Right after a 15-card deal this gives 0
    // to 14; a taken pair drops out of the list.
    QList<int> visiblePlaces() const {
        QList<int> places;
        for (int i = 0; i < Card::Places; ++i) {
            if (!window->card(i)->isHidden())
                places.append(i);
        }
        return places;
    }
    // The first visible place with the face, or -1; `skip` is passed over.
    int placeWith(CardCode face, int skip = -1) const {
        // Goes in place order; `skip` lets a caller find a card's partner, as in
        // placeWith(faceAt(*window, first), first).
        for (int i : visiblePlaces()) {
            if (i != skip && faceAt(*window, i) == face)
                return i;
        }
        return -1;
    }
    // Every card of the deal is on the board.
    bool nothingGone() const {
        // Asks the engine, not the widgets, for each of the deck's cards, so it also holds where a
        // card is drawn but no longer in play.
        for (int i = 0; i < state.countRow.deckSize; ++i) {
            if (!window->engine().isOnBoard(i))
                return false;
        }
        return true;
    }
    QString backFile() const {
        // Holds only while every card lies face down; once a card turns, place 0 may show a
        // picture.
        return window->card(0)->pictureFile(); // right after a deal every place shows the back
    }
};

// Answers the next modal window by a click on one of its controls.
void answerWith(const QString& control, QString* seenWindow = nullptr) {
    // Both values are captured by copy because the handler runs after this function has returned.
    // A QMessageBox is accepted whatever the control, and its text, not its object name, is what
    // `seenWindow` records; an empty control therefore suits a box. Any other window without that
    // control is closed so the test does not hang.
    whenModalOpens([control, seenWindow](QWidget* modal) {
        if (seenWindow)
            *seenWindow = modal->objectName();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (seenWindow)
                *seenWindow = box->text();
            box->accept();
            return;
        }
        if (!clickChild(modal, control))
            modal->close();
    });
}

// Answers the next modal windows one after the other, each by a click on its control.
void answerInTurn(QStringList controls, QStringList* seen) {
    // An empty list arms nothing, which ends the chain.
    if (controls.isEmpty())
        return;
    // Each handler arms the next before it clicks, because its click may open the next window at
    // once. With three controls the first window gets the first, its handler arms the last two,
    // and so on down the list.
    whenModalOpens([controls, seen](QWidget* modal) {
        if (seen)
            *seen << modal->objectName();
        answerInTurn(controls.mid(1), seen);
        if (!clickChild(modal, controls.first()))
            modal->close();
    });
}

// Compares the cursor the widget shows by its pixels, so two cursors count as equal when their
// pictures are.
QImage cursorImage(const QWidget* widget) {
    return widget->cursor().pixmap().toImage();
}

// The pointer pictures lie in the graphics folder as .ico files named after the pointer, for
// example "Hand1" or "Joker_Ikon".
QImage iconImage(const GameState& state, const QString& name) {
    return QPixmap(state.folders.graphicsDir + name + QStringLiteral(".ico")).toImage();
}

// What the player and a screen reader meet in the window: every named control with its place,
// whether it shows, the named control on top at its middle, and the keyboard order from START.
QStringList windowShape(const QWidget& window) {
    // One line per named widget, "name x,y wxh shown|hidden top:name", then one last line with the
    // keyboard order, so two windows built in different orders can be compared as lists.
    QStringList shape;
    // Climbs from the widget found at a point to the nearest named ancestor, so an unnamed inner
    // widget reports the control it belongs to; it stops at the window.
    const auto named = [&window](QWidget* widget) {
        while (widget && widget != &window && widget->objectName().isEmpty())
            widget = widget->parentWidget();
        return widget ? widget->objectName() : QString();
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty())
            continue;
        // mapTo the window gives a place in window coordinates, the same however deeply the widget
        // is nested.
        const QRect place(widget->mapTo(&window, QPoint()), widget->size());
        const QPoint middle = place.center();
        shape << QStringLiteral("%1 %2,%3 %4x%5 %6 top:%7")
                     .arg(widget->objectName())
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .arg(widget->isVisible() ? "shown" : "hidden")
                     .arg(named(window.childAt(middle)));
    }
    // findChildren follows the order of creation, which differs between the two ways of building;
    // sorting makes the shapes comparable. The order line is appended after the sort so it keeps
    // its own order.
    shape.sort();
    QWidget* start = window.findChild<QWidget*>(QStringLiteral("OKTaste"));
    QStringList order;
    // Follows the focus chain from START and stops once it would come back to START; the count of
    // 200 ends the loop should the chain never return. Only named widgets that take Tab are
    // listed.
    for (QWidget* w = start; w && order.size() < 200; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            order << w->objectName();
        if (w->nextInFocusChain() == start)
            break;
    }
    shape << order.join(QLatin1Char(' '));
    return shape;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startFrameAtLoad();
    void startFrameDrawnFirst();
    void missingCatalogueEndsAfterItsMessage();
    void startWithoutQuestions();
    void namesAndFoldersShowAsTyped();
    void everyCardCountFitsTheWindow_data();
    void everyCardCountFitsTheWindow();
    void startWithQuestions();
    void lonePlayerIsToldOnce();
    void noGameWithoutAPlayer();
    void startRetriesAfterRestoringDefaults();
    void wholeGameUpToTheScoreList_data();
    void wholeGameUpToTheScoreList();
    void unequalPicturesTurnBackAndPassTheTurn();
    void jokerAndBonusPointers();
    void cardClicksWhileWaitingAreIgnored();
    void askFirstDeclinedKeepsTheGame_data();
    void askFirstDeclinedKeepsTheGame();
    void askFirstAcceptedDealsAgain();
    void buttonsWithoutGame_data();
    void buttonsWithoutGame();
    void backStyleOfAGroup_data();
    void backStyleOfAGroup();
    void barToggle();
    void texts_data();
    void texts();
    void tooFewPicturesKeepsTheGame();
    void exitFromTheStartFrameWritesNothing();
    void exitWithoutGameWritesSettings();
    void exitDuringGameAsksFirst();
    void closeRequestIsTheExitButton();
    void signalEndWritesSettings();
    void signalWhileAQuestionIsOpen();

private:
    // A pointer so that init builds a new Program for each test, cleanup destroys it, and a test
    // may replace it midway, as startFrameDrawnFirst does.
    std::unique_ptr<Program> p;
};

// The offscreen screen is set up during static initialization, before any test; this checks that
// it worked, that it measures 1920 by 1080, and that the data tree the copies come from exists.
void TestMainWindow::initTestCase() {
    QVERIFY(wideScreen);
    QVERIFY2(QFileInfo::exists(KLAPPIX_DATA_DIR "/KXX/KX_KDaten.dat"), "no generated data tree");
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
}

void TestMainWindow::init() {
    p = std::make_unique<Program>();
    QVERIFY(p->data.isValid());
}

void TestMainWindow::cleanup() {
    // Destroys the window and the data copy before the next test builds its own.
    p.reset();
}

void TestMainWindow::startFrameAtLoad() {
    p->load();
    QVERIFY(p->window->startFrameShown());
    QCOMPARE(p->state.folders.programDir, p->data.path() + '/');
    QCOMPARE(p->state.countRow.countChoice, qint16(34));
    // The tooltip keeps a space at each end, as the language tables in texts show.
    QCOMPARE(p->window->findChild<QWidget*>("OKTaste")->toolTip(), QString(" Programm starten "));
    QVERIFY(p->window->findChild<PictureBox*>("Titelbild")->hasPicture());
    QVERIFY(p->visiblePlaces().isEmpty());
    QVERIFY(!p->window->engine().game().running());
    // Clicks on the start frame are no continuing clicks and change nothing.
    clickChild(p->window.get(), "LizenzText");
    QVERIFY(!p->window->engine().game().running());
}

// The program draws the start frame first and builds the bar and the board under it right
// after: then the window is the one built at once, and START works even before the first frame.
void TestMainWindow::startFrameDrawnFirst() {
    p->load();
    QVERIFY(QTest::qWaitForWindowExposed(p->window.get()));
    // The window built in one go, taken as the shape the frame-first way must reach.
    const QStringList whole = windowShape(*p->window);

    // Builds the window by hand instead of through `load`, so StartFrameFirst can be chosen; right
    // after startSequence neither the bar's button nor any card place exists yet. A failed QVERIFY
    // here leaves only this lambda.
    const auto loadFrameFirst = [this] {
        p.reset(); // its data copy goes first, and with it the working directory it set
        p = std::make_unique<Program>();
        p->window = std::make_unique<MainWindow>(p->state, p->sound, p->random);
        p->window->setProcessEnder([this] { ++p->ends; });
        p->window->startSequence(MainWindow::Building::StartFrameFirst);
        QVERIFY(p->window->startFrameShown());
        QVERIFY(!p->window->findChild<QWidget*>("SpielBeginn"));
        QVERIFY(!p->window->card(0));
    };
    loadFrameFirst();
    p->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(p->window.get()));
    // Waits until the last card place exists, which happens only after the window has been shown.
    QTRY_VERIFY(p->window->card(Card::Places - 1));
    // Same places, same visibility, same widget on top of each and the same Tab order as the
    // window built at once.
    QCOMPARE(windowShape(*p->window), whole);
    QCOMPARE(p->window->focusWidget(), p->window->findChild<QWidget*>("OKTaste"));
    QTest::keyClick(p->window->focusWidget(), Qt::Key_Return);
    QVERIFY(!p->window->startFrameShown());
    QCOMPARE(p->visiblePlaces().size(), 15);

    // START before anything was drawn (a screen reader's action on a window not yet exposed).
    loadFrameFirst();
    // Emits the button's clicked signal directly: no mouse, no shown window, and no card places
    // built yet.
    QVERIFY(QMetaObject::invokeMethod(p->window->findChild<QWidget*>("OKTaste"), "clicked"));
    p->window->show();
    QVERIFY(!p->window->startFrameShown());
    QVERIFY(p->window->engine().game().running());
    QCOMPARE(p->visiblePlaces().size(), 15);
    QCOMPARE(p->message(), QString("Neues Spiel."));
    QVERIFY(!p->window->barShown());
    QVERIFY(p->window->findChild<QWidget*>("Umschalter")->isVisible());
}

void TestMainWindow::namesAndFoldersShowAsTyped() {
    p->load();
    p->start();
    // A player called "<b>Tom" or a folder with markup in its name is shown as it is written.
    p->window->setNameDisplay(QStringLiteral("<b>Tom</b>  5"));
    p->state.pictureSet.setFolderPath = QStringLiteral("/home/<i>Anna</i>/");
    p->window->showDirectory();
    // PlainText keeps the tags as characters instead of reading them as markup.
    for (const char* name : {"NamenAnzeigeFeld", "Directory_Text", "Nachricht", "KartenHinweis"})
        QCOMPARE(p->label(name)->textFormat(), Qt::PlainText);
    QCOMPARE(p->label("NamenAnzeigeFeld")->text(), QString("<b>Tom</b>  5"));
}

void TestMainWindow::everyCardCountFitsTheWindow_data() {
    QTest::addColumn<int>("row");
    // One test row per row of the card count choice, so every card count is dealt once.
    for (int row = 0; row < CountChoiceRows; ++row)
        QTest::addRow("row %d", row) << row;
}

void TestMainWindow::everyCardCountFitsTheWindow() {
    QFETCH(int, row);
    p->load();
    p->start();
    // The game is given up before the count row changes, and startNewGame then deals with the new
    // count.
    p->window->giveUpGame();
    applyCountRow(p->state.countRow, qint16(row));
    const int cards = p->state.countRow.cardCount;
    p->window->startNewGame();
    // Exactly the first n places show, every one wholly inside the window with the exit picture
    // and the status line.
    QList<int> expected;
    for (int i = 0; i < cards; ++i)
        expected.append(i);
    QCOMPARE(p->visiblePlaces(), expected);
    const QRect client = p->window->rect();
    for (int i : expected)
        QVERIFY2(client.contains(p->window->card(i)->geometry()), qPrintable(QString::number(i)));
    for (const char* name : {"Verlassen", "KartenHinweis"})
        QVERIFY2(client.contains(p->window->findChild<QWidget*>(name)->geometry()), name);
}

void TestMainWindow::missingCatalogueEndsAfterItsMessage() {
    // Without the catalogue the program cannot start; the handler is set before startSequence
    // because the box opens inside it.
    QVERIFY(QFile::remove(p->data.file("KXX/KX_KDaten.dat")));
    const QString settings = p->data.file("KXX/KX_Start.ini");
    QString message;
    QString title = QStringLiteral("not seen");
    int icon = -1;
    int buttons = 0;
    whenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        message = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        box->accept();
    });
    p->window = std::make_unique<MainWindow>(p->state, p->sound, p->random);
    p->window->setProcessEnder([this] { ++p->ends; });
    // The box opens and is accepted inside this call, so the checks below already see the ended
    // window.
    p->window->startSequence();
    // A plain box with OK and the platform's own title.
    QCOMPARE(message, picturesMissingText());
    QCOMPARE(title, QString());
    QCOMPARE(icon, int(QMessageBox::NoIcon));
    QCOMPARE(buttons, int(QMessageBox::Ok));
    // The program ends exactly once, through the ender set above, and the window is closed.
    QVERIFY(p->window->ended());
    QCOMPARE(p->ends, 1);
    QVERIFY(QFileInfo::exists(settings)); // written on this way out
    QVERIFY(!p->window->isVisible());
}

void TestMainWindow::startWithoutQuestions() {
    p->load();
    p->start();
    QVERIFY(!p->window->startFrameShown());
    QVERIFY(p->window->engine().game().running());
    // The copied settings deal 15 cards, so places 0 to 14 show and no others.
    QCOMPARE(p->state.countRow.cardCount, qint16(15));
    QCOMPARE(p->visiblePlaces(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    QVERIFY(!p->window->barShown());
    QVERIFY(!p->label("NamenAnzeigeFeld")->isHidden());
    QVERIFY(!p->label("NamenAnzeigeFeld")->text().isEmpty());
    QCOMPARE(p->message(), QString("Neues Spiel."));
    QCOMPARE(p->status(), QString(" K:  15  J:  1  B:  2"));
    // Right after the deal every place shows the back; "KXX/XRn/" is also the folder that back
    // style 0 uses in backStyleOfAGroup.
    QVERIFY(p->backFile().endsWith("KXX/XRn/R0001.jpg"));
    // The group by its name, the folder it is read from in the tooltip.
    QCOMPARE(p->label("Directory_Text")->text(), p->state.catalogue.groupTitle[1].trimmed());
    QCOMPARE(p->label("Directory_Text")->toolTip(),
             p->state.catalogue.catalogueDir + p->state.catalogue.groupFolder[1]);
    // Ready: the cards show hand 1, the window hand 5.
    QCOMPARE(cursorImage(p->window->card(3)), iconImage(p->state, "Hand1"));
    QCOMPARE(cursorImage(p->window.get()), iconImage(p->state, "Hand5"));
    // No override cursor may be left over from the loading.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestMainWindow::startRetriesAfterRestoringDefaults() {
    p->load();
    // A catalogue in memory that cannot fill the deal: START reads everything again and deals.
    p->state.catalogue.groupPictureCount[1] = 2;
    p->state.scoring.joker = -50;
    p->start();
    QVERIFY(p->window->engine().game().running());
    QCOMPARE(p->visiblePlaces().size(), 15);
    QVERIFY(p->state.catalogue.groupPictureCount[1] >= 6);
    QCOMPARE(p->state.scoring.joker, qint16(-10));
}

void TestMainWindow::startWithQuestions() {
    p->writeSettings("D", 1);
    p->load();
    QStringList seen;
    // The three start windows open in this order and are each left by "Verlassen".
    answerInTurn({"Verlassen", "Verlassen", "Verlassen"}, &seen);
    p->start();
    QCOMPARE(p->window->openedWindows(), QStringList({"A2_Namen", "BilderWahl1", "A3_Kartenzahl"}));
    QCOMPARE(seen, QStringList({"A2_Namen", "BilderWahl1", "A3_Kartenzahl"}));
    QVERIFY(!p->window->engine().game().running());
    QVERIFY(p->window->barShown());
    QVERIFY(p->visiblePlaces().isEmpty());
    // Leaving the names window unchanged keeps at least two players marked.
    QVERIFY(markedPlayers(p->state).size() >= 2); // for the first game
    // The first game starts with SpielBeginn.
    clickChild(p->window.get(), "SpielBeginn");
    QVERIFY(p->window->engine().game().running());
    QCOMPARE(p->visiblePlaces().size(), 15);
}

// A lone player is told so once, in the names window; the deal that follows says nothing more.
void TestMainWindow::lonePlayerIsToldOnce() {
    p->writeSettings("D", 1);
    p->load();
    QStringList seen;
    // Arms the chain for the notice, groups and count windows before its own clicks, because
    // leaving the names window with one name marked opens the notice at once.
    whenModalOpens([&seen](QWidget* names) {
        seen << names->objectName();
        answerInTurn({"Verlassen", "Verlassen", "Verlassen"}, &seen); // notice, groups, count
        clickChild(names, "NamenText_1");                             // only the first name plays
        clickChild(names, "Verlassen");
    });
    p->start();
    QCOMPARE(seen, QStringList({"A2_Namen", "Info08", "BilderWahl1", "A3_Kartenzahl"}));
    QCOMPARE(markedPlayers(p->state).size(), 1);
    QStringList late;
    // A zero timer closes any modal window that opens while SpielBeginn deals and records it, so a
    // second notice about the lone player would show up in `late`.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &watch, [&late] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            late << modal->objectName();
            modal->close();
        }
    });
    watch.start(0);
    QVERIFY(clickChild(p->window.get(), "SpielBeginn"));
    watch.stop();
    QCOMPARE(late, QStringList());
    QVERIFY(p->window->engine().game().running());
    QCOMPARE(p->window->engine().game().namedPlayers(), 1);
}

// A list with nobody marked deals no game without a player: the notice, then the names window
// until a name is marked.
void TestMainWindow::noGameWithoutAPlayer() {
    p->load();
    // Nobody is marked, both in memory and in the written name list.
    for (qint16& active : p->state.names.nameActive)
        active = 0;
    QVERIFY(writeNameList(p->state));
    QStringList seen;
    whenModalOpens([&seen](QWidget* notice) {
        seen << notice->objectName();
        // Set from inside the notice's handler, before its "Verlassen" click opens the names
        // window.
        whenModalOpens(
            [&seen](QWidget* names) {
                seen << names->objectName();
                // Marks the first two names, so the game that follows has two players.
                clickChild(names, "NamenText_0");
                clickChild(names, "NamenText_1");
                clickChild(names, "Verlassen");
            },
            notice);
        clickChild(notice, "Verlassen");
    });
    p->start();
    QCOMPARE(seen, QStringList({"Info07", "A2_Namen"}));
    QVERIFY(p->window->engine().game().running());
    QCOMPARE(p->window->engine().game().namedPlayers(), 2);
    QVERIFY(!p->label("NamenAnzeigeFeld")->text().trimmed().isEmpty());
}

void TestMainWindow::wholeGameUpToTheScoreList_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("leave the list") << "Verlassen";
    QTest::newRow("new game from the list") << "SpielBeginn";
}

// Plays a whole game through the mouse. A joker or a bonus card is turned alone; otherwise a
// deliberately wrong pair and a right pair take turns, so both paths run. Each step ends with a
// continuing click, and the 400 clicks bound the loop.
void TestMainWindow::wholeGameUpToTheScoreList() {
    QFETCH(QString, answer);
    p->load();
    p->start();
    QString scoreList;
    bool armed = false;
    int clicks = 0;
    bool mistake = true;
    while (p->window->engine().game().running() && scoreList.isEmpty() && clicks < 400) {
        // The score list opens on the continuing click after the last pair, so its answer is set
        // once, while two or fewer cards are left.
        if (p->window->engine().game().board.cardsLeft() <= 2 && !armed) {
            answerWith(answer, &scoreList);
            armed = true;
        }
        int first = p->placeWith(Card::Joker);
        if (first < 0)
            first = p->placeWith(Card::Bonus);
        if (first >= 0) {
            p->clickCard(first);
            ++clicks;
        } else {
            const QList<int> places = p->visiblePlaces();
            QVERIFY(places.size() >= 2);
            first = places.first();
            int second = p->placeWith(faceAt(*p->window, first), first);
            // A wrong pair takes the last place whose face differs from the first card; if none
            // differs, the partner found above stays.
            if (mistake) {
                for (int i : places) {
                    if (faceAt(*p->window, i) != faceAt(*p->window, first))
                        second = i;
                }
            }
            mistake = !mistake;
            p->clickCard(first);
            QCOMPARE(p->message(), QString("2. Karte wählen."));
            p->clickCard(second);
            clicks += 2;
        }
        p->continueClick();
    }
    // answerWith recorded the score list's object name, which shows it opened and was answered.
    QCOMPARE(scoreList, QString("B4_Punkeliste"));
    if (answer == "SpielBeginn") {
        // The next game is dealt at once, with fresh scores.
        QVERIFY(p->window->engine().game().running());
        QCOMPARE(p->message(), QString("Neues Spiel."));
        QVERIFY(p->nothingGone());
        QCOMPARE(p->visiblePlaces().size(), 15);
        QVERIFY(!p->window->barShown());
        return;
    }
    QVERIFY(!p->window->engine().game().running());
    QCOMPARE(p->message(), QString("Ende des Spiels."));
    // The end is said with the winner and the points of everyone else.
    const Game& game = p->window->engine().game();
    // Index 0 stays empty so that players are numbered 1 and 2, and 3 - winner is the other one:
    // winner 1 gives 2.
    const QVector<QString> names{QString(), game.players[0].name, game.players[1].name};
    const QVector<qint16> scores{0, game.players[0].score, game.players[1].score};
    QCOMPARE(p->window->engine().game().namedPlayers(), 2);
    // On equal scores the winner is not used; the tie sentence names both players.
    const int winner = scores[1] >= scores[2] ? 1 : 2;
    const QString result = scores[1] == scores[2]
                               ? QString("%1 und %2 gewinnen und haben je %3 Punkte.")
                                     .arg(names[1], names[2])
                                     .arg(scores[1])
                               : QString("%1 gewinnt und hat %2 Punkte. %3: %4 Punkte.")
                                     .arg(names[winner])
                                     .arg(scores[winner])
                                     .arg(names[3 - winner])
                                     .arg(scores[3 - winner]);
    QCOMPARE(p->window->lastAnnouncement(), QString("Ende des Spiels. ") + result);
    QVERIFY(p->window->barShown());
    // The whole deal lies face up at the end, taken cards included.
    QCOMPARE(p->visiblePlaces().size(), 15);
    // The whole deal lies face up at the end, taken cards included, each showing a picture from
    // the pictures folder.
    for (int i = 0; i < 15; ++i)
        QVERIFY(p->window->card(i)->pictureFile().contains("KXP/"));
    QCOMPARE(cursorImage(p->window.get()), iconImage(p->state, "Hand_ENDE"));
    QCOMPARE(cursorImage(p->window->card(0)), iconImage(p->state, "Hand_ENDE"));
}

void TestMainWindow::unequalPicturesTurnBackAndPassTheTurn() {
    p->load();
    p->start();
    const QString back = p->backFile();
    int first = -1;
    int second = -1;
    // Takes the first picture card and the first later one with another face; jokers and bonus
    // cards are passed over.
    for (int i : p->visiblePlaces()) {
        const int code = faceAt(*p->window, i);
        if (code >= Card::Joker)
            continue;
        if (first < 0)
            first = i;
        else if (faceAt(*p->window, first) != faceAt(*p->window, i) && second < 0)
            second = i;
    }
    QVERIFY(second >= 0);
    // `current` counts from 0; the 1-based number makes the check below read as player numbers.
    const qint16 player = (p->window->engine().game().current + 1);
    p->clickCard(first);
    // Clicking the open card again changes nothing.
    p->clickCard(first);
    QCOMPARE(p->message(), QString("2. Karte wählen."));
    p->clickCard(second);
    QCOMPARE(p->message(), QString("Ungleiche Karten."));
    QVERIFY(p->window->card(second)->pictureFile().contains("KXP/"));
    QCOMPARE(cursorImage(p->window->card(0)), iconImage(p->state, "Hand6"));
    p->continueClick();
    QCOMPARE(p->message(), QString("Die Karten waren ungleich."));
    QCOMPARE(p->window->card(first)->pictureFile(), back);
    QCOMPARE(p->window->card(second)->pictureFile(), back);
    QCOMPARE(p->visiblePlaces().size(), 15);
    // The turn passes to the next player and wraps around: with two players, player 2 passes to
    // player 1.
    QCOMPARE((p->window->engine().game().current + 1),
             qint16(player % p->window->engine().game().namedPlayers() + 1));
}

void TestMainWindow::jokerAndBonusPointers() {
    p->load();
    p->start();
    const int joker = p->placeWith(Card::Joker);
    QVERIFY(joker >= 0);
    p->clickCard(joker);
    QCOMPARE(p->message(), QString("Diese Karte ist ein Joker.  Neuer Spieler."));
    QCOMPARE(cursorImage(p->window->card(0)), iconImage(p->state, "Joker_Ikon"));
    QCOMPARE(cursorImage(p->window.get()), iconImage(p->state, "Hand_normal"));
    // A turned joker shows a picture whose path contains "/J0".
    QVERIFY(p->window->card(joker)->pictureFile().contains("/J0"));
    // The continuing click may also come from the message line.
    clickWidget(p->label("Nachricht"));
    QCOMPARE(p->message(), QString("Erste Karte: Joker.  Neuer Spieler!"));
    QVERIFY(p->window->card(joker)->isHidden());
    QVERIFY(!p->window->engine().isOnBoard(joker));
    // With the joker taken, both the card count and the joker count drop by one.
    QCOMPARE(p->status(), QString(" K:  14  J:  0  B:  2"));

    const int bonus = p->placeWith(Card::Bonus);
    p->clickCard(bonus);
    QCOMPARE(cursorImage(p->window->card(0)), iconImage(p->state, "Bonus_Ikon"));
    QVERIFY(p->window->card(bonus)->pictureFile().endsWith("K0000.jpg"));
    // The bonus card adds 10 to the current player's score.
    QCOMPARE(p->window->engine().game().currentScore(), 10);
    // The status line also takes a continuing click.
    clickWidget(p->label("KartenHinweis"));
    QCOMPARE(p->status(), QString(" K:  13  J:  0  B:  1"));
}

void TestMainWindow::cardClicksWhileWaitingAreIgnored() {
    p->load();
    // No game yet: a card click and a continuing click change nothing.
    p->continueClick();
    QVERIFY(!p->window->engine().game().running());
    p->start();
    const int joker = p->placeWith(Card::Joker);
    p->clickCard(joker);
    const QString message = p->message();
    // A card with the face at place 0, or at place 1 when the joker lies at 0; clicking it while
    // the joker waits for the continuing click changes neither picture nor message.
    const int other = p->placeWith(faceAt(*p->window, joker == 0 ? 1 : 0));
    const QString before = p->window->card(other)->pictureFile();
    p->clickCard(other);
    QCOMPARE(p->window->card(other)->pictureFile(), before);
    QCOMPARE(p->message(), message);
}

void TestMainWindow::askFirstDeclinedKeepsTheGame_data() {
    QTest::addColumn<QString>("button");
    // Each of these bar buttons would replace the running game, so each must ask first.
    for (const char* button : {"SpielBeginn", "BilderZahl", "NamenWahl", "BilderGruppenTaste",
                               "OpenButton", "PrivatButton", "RückenTaste"})
        QTest::newRow(button) << QString::fromUtf8(button);
}

void TestMainWindow::askFirstDeclinedKeepsTheGame() {
    QFETCH(QString, button);
    p->writeSettings("E", 0);
    p->load();
    p->start();
    // A few steps into the game: one pair found.
    const int first = p->visiblePlaces().first();
    int pair = p->placeWith(faceAt(*p->window, first), first);
    // The pair is only played when the first card shows a picture; a joker or bonus card first
    // leaves the game as dealt.
    if (faceAt(*p->window, first) < Card::Joker) {
        p->clickCard(first);
        p->clickCard(pair);
        p->continueClick();
    }
    p->window->flipBar(); // the bar back, so every button can be clicked
    // Something the reloads would change: another group and back folder are in force.
    const qint16 group = p->state.catalogue.groupCount >= 2 ? 2 : 1;
    p->state.catalogue.currentGroup = group;
    p->state.backs.backsDir = p->state.backs.backsDirR2;
    const GameState before = p->state;
    const Game beforeGame = p->window->engine().game();
    QList<CardCode> faces;
    for (int i = 0; i < Card::Places; ++i)
        faces << faceAt(*p->window, i);
    const QString message = p->message();
    const QString status = p->status();
    const QString name = p->label("NamenAnzeigeFeld")->text();
    const QList<int> visible = p->visiblePlaces();

    QString asked;
    answerWith("nein1", &asked);
    QVERIFY(clickChild(p->window.get(), button));
    QCOMPARE(asked, QString("C4_Verlassen_Spiel"));
    QVERIFY(p->window->engine().game().running());
    QCOMPARE(p->window->engine().game(), beforeGame);
    QCOMPARE(p->state.catalogue.currentGroup, group);
    QCOMPARE(p->state.backs.backsDir, before.backs.backsDir);
    QCOMPARE(p->state.settings.language, QString("E"));
    QCOMPARE(p->visiblePlaces(), visible);
    QList<CardCode> facesAfter;
    for (int i = 0; i < Card::Places; ++i)
        facesAfter << faceAt(*p->window, i);
    QCOMPARE(facesAfter, faces);
    QCOMPARE(p->label("NamenAnzeigeFeld")->text(), name);
    QCOMPARE(p->status(), status);
    // For these three buttons the message line may change even though the question is declined, so
    // it is compared only for the others.
    if (button != "BilderZahl" && button != "NamenWahl" && button != "RückenTaste")
        QCOMPARE(p->message(), message);
    QVERIFY(p->window->openedWindows().isEmpty());
    // No wait cursor may be left behind by the question.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestMainWindow::askFirstAcceptedDealsAgain() {
    p->load();
    p->start();
    // The joker is turned and taken first, so the new deal has something to undo.
    const int joker = p->placeWith(Card::Joker);
    p->clickCard(joker);
    p->continueClick();
    p->window->flipBar();
    QString asked;
    answerWith("ja1", &asked);
    clickChild(p->window.get(), "SpielBeginn");
    QCOMPARE(asked, QString("C4_Verlassen_Spiel"));
    QVERIFY(p->window->engine().game().running());
    // Accepting deals afresh: all 15 cards back on the board and every score at 0.
    QCOMPARE(p->window->engine().game().board.cardsLeft(), 15);
    QCOMPARE(p->visiblePlaces().size(), 15);
    QVERIFY(p->nothingGone());
    for (const Player& player : p->window->engine().game().players)
        QCOMPARE(player.score, 0);
    QCOMPARE(p->message(), QString("Neues Spiel."));
}

void TestMainWindow::buttonsWithoutGame_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("startsGame");
    QTest::addColumn<QString>("leaveBy"); // the windows that exist already are left by this
    QTest::newRow("card count") << "BilderZahl"
                                << "A3_Kartenzahl" << true << "Verlassen";
    QTest::newRow("names") << "NamenWahl"
                           << "A2_Namen" << true << "Verlassen";
    QTest::newRow("groups") << "BilderGruppenTaste"
                            << "BilderWahl1" << true << "Verlassen";
    QTest::newRow("open set") << "OpenButton"
                              << "C1_OEffnen" << true << "Verlassen";
    QTest::newRow("private") << "PrivatButton"
                             << "BilderWahl2" << true << "Verlassen";
    QTest::newRow("backs") << "RückenTaste"
                           << "B2_RueckenKarte" << true << "Verlassen";
    QTest::newRow("help") << "H1"
                          << "C2_Hilfe" << false << "Verlassen";
    QTest::newRow("web links") << "Home"
                               << "B3_Webseiten" << false << "Verlassen";
    QTest::newRow("options") << "Einstellungen_Taste"
                             << "B1_Optionen" << false << "Verlassen";
}

void TestMainWindow::buttonsWithoutGame() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(bool, startsGame);
    QFETCH(QString, leaveBy);
    p->writeSettings("D", 1);
    p->load();
    // The start questions are left at once, so no game runs and the bar shows when the buttons are
    // clicked.
    answerInTurn({"Verlassen", "Verlassen", "Verlassen"}, nullptr); // the start questions
    p->start();
    QVERIFY(!p->window->engine().game().running());
    const QStringList before = p->window->openedWindows();
    QStringList seen;
    // Every row names a control to leave by, so the answer is always set before the click.
    if (!leaveBy.isEmpty())
        answerInTurn({leaveBy}, &seen);
    QVERIFY(clickChild(p->window.get(), button));
    if (!leaveBy.isEmpty())
        QCOMPARE(seen, QStringList(window));
    // Each button adds exactly its own window to the list of windows opened so far.
    QCOMPARE(p->window->openedWindows(), before + QStringList(window));
    if (window == QLatin1String("C2_Hilfe") || window == QLatin1String("B3_Webseiten"))
        QCOMPARE(p->message(), QString()); // emptied before the window opened
    QCOMPARE(p->window->engine().game().running(), startsGame);
    // Leaving a window that starts a game deals the 15 cards; help, links and options leave the
    // board empty.
    QCOMPARE(p->visiblePlaces().size(), startsGame ? 15 : 0);
    if (startsGame) {
        QVERIFY(!p->window->barShown());
        // The tooltip names the folder of the group now in force.
        QCOMPARE(p->label("Directory_Text")->toolTip(),
                 p->state.catalogue.catalogueDir +
                     p->state.catalogue.groupFolder[p->state.catalogue.currentGroup]);
    }
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestMainWindow::backStyleOfAGroup_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("border");
    QTest::newRow("0") << 0 << "KXX/XRn/" << true;
    QTest::newRow("1") << 1 << "KXX/XRr/" << false;
    QTest::newRow("2") << 2 << "KXX/XRr2/" << false;
    QTest::newRow("3") << 3 << "KXX/XRr3/" << false;
    // A style with no folder of its own falls back to the one of style 0, with border.
    QTest::newRow("other") << 7 << "KXX/XRn/" << true;
}

void TestMainWindow::backStyleOfAGroup() {
    QFETCH(int, style);
    QFETCH(QString, folder);
    QFETCH(bool, border);
    p->load();
    p->start();
    p->window->giveUpGame();
    p->window->flows().applyBackStyle(qint16(style));
    p->window->startNewGame();
    QVERIFY2(p->backFile().contains(folder), qPrintable(p->backFile()));
    QCOMPARE(p->window->card(0)->border(), border);
    // A place far past the 15-card deal is styled the same, so hidden places are ready for larger
    // deals.
    QCOMPARE(p->window->card(104)->border(), border);
}

void TestMainWindow::barToggle() {
    p->load();
    p->start();
    auto* toggle = p->window->findChild<PictureButton*>("Umschalter");
    QVERIFY(!p->window->barShown());
    // The toggle's picture tells which way the bar is: "Button10closed" while it is hidden,
    // "Button10n" while it shows.
    QVERIFY(toggle->pictureFile().endsWith("Button10closed.jpg"));
    clickWidget(toggle);
    QVERIFY(p->window->barShown());
    for (const char* name : {"SpielBeginn", "BilderZahl", "Verlassen", "Shape3_0", "Shape3_3"})
        QVERIFY2(!p->window->findChild<QWidget*>(name)->isHidden(), name);
    // The shown bar covers the name field and Image1.
    QVERIFY(p->label("NamenAnzeigeFeld")->isHidden());
    QVERIFY(p->window->findChild<QWidget*>("Image1")->isHidden());
    QVERIFY(toggle->pictureFile().endsWith("Button10n.jpg"));
    QVERIFY(p->window->engine().game().running()); // the game goes on
    clickWidget(toggle);
    QVERIFY(!p->window->barShown());
    QVERIFY(!p->label("NamenAnzeigeFeld")->isHidden());
}

void TestMainWindow::texts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("newGame");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("exitTip");
    QTest::addColumn<QString>("startTip");
    QTest::addColumn<QString>("second");
    QTest::newRow("de") << "D"
                        << "Neues Spiel."
                        << " K:  15  J:  1  B:  2"
                        << " ENDE "
                        << " Programm starten "
                        << "2. Karte wählen.";
    QTest::newRow("en") << "E"
                        << "New Game"
                        << " C:  15  J:  1  B:  2"
                        << " EXIT "
                        << " Start program "
                        << "Choose second card.";
    QTest::newRow("es") << "S"
                        << "Partido nuevo"
                        << " N:  15  J:  1  B:  2"
                        << " FIN "
                        << " Iniciar el programa "
                        << "Elige el segundo naipe.";
    QTest::newRow("fr") << "F"
                        << "Nouveau jeu."
                        << " C:  15  J:  1  B:  2"
                        << " FIN "
                        << " Début "
                        << "Sélectionnez la deuxième carte.";
    QTest::newRow("nl") << "NL"
                        << "Nieuw spel."
                        << " K:  15  J:  1  B:  2"
                        << " EINDE "
                        << " Begin "
                        << "Selecteer de tweede kaart.";
}

void TestMainWindow::texts() {
    QFETCH(QString, language);
    QFETCH(QString, newGame);
    QFETCH(QString, status);
    QFETCH(QString, exitTip);
    QFETCH(QString, startTip);
    QFETCH(QString, second);
    p->writeSettings(language, 0);
    p->load();
    QCOMPARE(p->window->findChild<QWidget*>("OKTaste")->toolTip(), startTip);
    QCOMPARE(p->label("VersionsAnzeige")->text(), QString("Version 26.51"));
    p->start();
    QCOMPARE(p->message(), newGame);
    QCOMPARE(p->status(), status);
    QCOMPARE(p->window->findChild<QWidget*>("Verlassen")->toolTip(), exitTip);
    // The first place showing a picture, not a joker or bonus card, so the second-card message
    // follows.
    int picture = -1;
    for (int i : p->visiblePlaces()) {
        if (faceAt(*p->window, i) < Card::Joker && picture < 0)
            picture = i;
    }
    p->clickCard(picture);
    QCOMPARE(p->message(), second);
}

void TestMainWindow::tooFewPicturesKeepsTheGame() {
    p->load();
    p->start();
    // The faces in force before the attempt, compared again after the notice.
    const QVector<CardCode> board = p->window->engine().game().board.faces();
    p->window->flipBar();
    // Group 1 with fewer pictures than row 34 needs pairs.
    p->state.catalogue.groupPictureCount[1] = 3;
    QString notice;
    // An empty control: the notice is a message box, accepted whatever the control.
    answerWith(QString(), &notice);
    clickChild(p->window.get(), "SpielBeginn");
    QVERIFY(notice.startsWith("Diese Bildergruppe hat zu wenige Bilder"));
    QVERIFY(p->window->engine().game().running());
    QCOMPARE(p->window->engine().game().board.faces(), board);
    QCOMPARE(p->visiblePlaces().size(), 15);
}

void TestMainWindow::exitFromTheStartFrameWritesNothing() {
    const QString settings = p->data.file("KXX/KX_Start.ini");
    QFile::remove(settings);
    p->load();
    // Leaving from the start frame ends the program at once, without writing the settings file.
    clickChild(p->window.get(), "Starte_nicht");
    QCOMPARE(p->ends, 1);
    QVERIFY(!QFileInfo::exists(settings));
    QVERIFY(!p->window->isVisible());
}

void TestMainWindow::exitWithoutGameWritesSettings() {
    const QString settings = p->data.file("KXX/KX_Start.ini");
    QFile::remove(settings);
    p->load();
    p->start();
    p->window->flipBar();
    // The game ends when its question is answered yes; here no game runs any more.
    p->window->giveUpGame();
    // Changed after `load`, so the language found in the file written on the way out proves the
    // settings were written then.
    p->state.settings.language = "F";
    clickChild(p->window.get(), "Verlassen");
    QCOMPARE(p->ends, 1);
    // The message line says the end in the language now in force.
    QCOMPARE(p->message(), QString("Fin"));
    GameState read;
    read.folders.dataDir = p->data.file("KXX/");
    QVERIFY(readStartSettings(read));
    QCOMPARE(read.settings.language, QString("F"));
    QVERIFY(!p->window->isVisible());
}

void TestMainWindow::exitDuringGameAsksFirst() {
    const QString settings = p->data.file("KXX/KX_Start.ini");
    QFile::remove(settings);
    p->load();
    p->start();
    p->window->flipBar();
    QString asked;
    answerWith("nein1", &asked);
    clickChild(p->window.get(), "Verlassen");
    // During a game the exit button asks first; "nein1" keeps the game, the window and the absent
    // settings file.
    QCOMPARE(asked, QString("C3_Verlassen_Programm"));
    QCOMPARE(p->ends, 0);
    QVERIFY(p->window->engine().game().running());
    QVERIFY(!QFileInfo::exists(settings));
    QVERIFY(p->window->isVisible());
    // A new answer is set for the second question, since each handler answers only the next modal
    // window.
    answerWith("ja1");
    clickChild(p->window.get(), "Verlassen");
    QCOMPARE(p->ends, 1);
    QVERIFY(QFileInfo::exists(settings));
}

void TestMainWindow::closeRequestIsTheExitButton() {
    p->load();
    p->start();
    QString asked;
    answerWith("nein1", &asked);
    // close() returns false while the declined question keeps the window open.
    QVERIFY(!p->window->close());
    QCOMPARE(asked, QString("C3_Verlassen_Programm"));
    QVERIFY(p->window->isVisible());
    QCOMPARE(p->ends, 0);
    answerWith("ja1");
    p->window->close();
    QCOMPARE(p->ends, 1);
    QVERIFY(!p->window->isVisible());
}

void TestMainWindow::signalEndWritesSettings() {
    const QString settings = p->data.file("KXX/KX_Start.ini");
    QFile::remove(settings);
    p->load();
    p->start();
    // Ends without any question and still writes the settings file.
    p->window->endWithoutQuestion();
    QCOMPARE(p->ends, 1);
    QVERIFY(QFileInfo::exists(settings));
    QVERIFY(!p->window->isVisible());
}

void TestMainWindow::signalWhileAQuestionIsOpen() {
    const QString settings = p->data.file("KXX/KX_Start.ini");
    QFile::remove(settings);
    p->load();
    p->start();
    p->window->flipBar();
    const QVector<CardCode> board = p->window->engine().game().board.faces();
    // Ctrl+C arrives while the question of SpielBeginn is open: no new game afterwards.
    whenModalOpens([this](QWidget*) { p->window->endWithoutQuestion(); });
    clickChild(p->window.get(), "SpielBeginn");
    QCOMPARE(p->ends, 1);
    QVERIFY(QFileInfo::exists(settings));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!p->window->isVisible());
    QCOMPARE(p->window->engine().game().board.faces(), board);
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
