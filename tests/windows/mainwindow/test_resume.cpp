// A game cut off at any moment of a turn is offered at the next start and, on "yes", stands
// exactly as it stood after its last completed step: the deal, the places, the players, the
// turn, the captions, the pictures and the pointers; and it plays on as the first program would
// have. Each run below is a program started on the same data folder, as a family starts the
// game again after a crash.
#include "engine/random.h"
#include "files/catalogue.h"
#include "files/picturefiles.h"
#include "files/savedgame.h"
#include "mainwindow/cardplace.h"
#include "mainwindow/mainwindow.h"

#include "mainwindowsupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

static const bool wideScreen = useOffscreenScreen(KLAPPIX_FIXTURES "/screens/1920x1080.json");

namespace {

// One start of the program on a data folder shared with the other runs.
struct Run {
    explicit Run(quint32 seed) : random(seed) {}
    GameState state;
    RecordingSound sound{state};
    ClockRandom random;
    std::unique_ptr<MainWindow> window;

    // The start as main() runs it; `answer` answers the saved game's question if one comes.
    void load(const QString& answer = QString(), QString* asked = nullptr) {
        window = std::make_unique<MainWindow>(state, sound, random);
        window->setProcessEnder([] {});
        window->startSequence();
        window->show();
        // Any window that opens is answered; after the offer the guard goes with this scope.
        QTimer guard;
        bool answered = false;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (answered || !modal || !modal->isVisible())
                return;
            answered = true;
            if (asked)
                *asked = modal->objectName();
            if (answer == QLatin1String("logout")) // SIGTERM: the end without a question
                window->endWithoutQuestion();
            else
                answerModal(modal, answer.isEmpty() ? QStringLiteral("close") : answer);
        });
        guard.start(0);
        window->offerSavedGame();
    }
    QString label(const char* name) const {
        return window->findChild<QLabel*>(QString::fromUtf8(name))->text();
    }
    CardPlace* card(int place) const { return window->card(place); }
    QString saved() const { return QString::fromLatin1(fileBytes(savedGameFile(state))); }
    // Started without a kept game, START, one action, the step on disk; returns what was asked.
    QString playFirstGame(const QString& action) {
        QString asked;
        load(QStringLiteral("close"), &asked);
        clickChild(window.get(), QStringLiteral("OKTaste"));
        act(action);
        settle();
        return asked;
    }
    void settle() { window->savedGameWriter().waitUntilDone(); }
    void continueClick() {
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          QPoint(window->width() - 10, window->height() - 10));
    }

    // Places on the board by what they hold.
    QList<int> placesWith(const std::function<bool(CardCode)>& fits) const {
        QList<int> places;
        for (int p = 0; p < state.countRow.deckSize; ++p) {
            if (!card(p)->isHidden() && fits(CardCode(faceAt(*window, p))))
                places << p;
        }
        return places;
    }
    static bool isPicture(CardCode c) { return c > 0 && c != Card::Joker && c != Card::Bonus; }
    int picture() const { return placesWith(isPicture).value(0, -1); }
    int partnerOf(int place) const {
        for (int p : placesWith([&](CardCode c) { return c == faceAt(*window, place); })) {
            if (p != place)
                return p;
        }
        return -1;
    }
    int otherPicture(int place) const {
        const int code = faceAt(*window, place);
        for (int p : placesWith(isPicture)) {
            if (faceAt(*window, p) != code)
                return p;
        }
        return -1;
    }
    int joker() const {
        return placesWith([](CardCode c) { return c == Card::Joker; }).value(0, -1);
    }
    int bonus() const {
        return placesWith([](CardCode c) { return c == Card::Bonus; }).value(0, -1);
    }
    void click(int place) { clickWidget(card(place)); }

    // One action of a family at the board.
    void act(const QString& action) {
        if (action == QLatin1String("continue")) {
            continueClick();
        } else if (action == QLatin1String("one")) {
            click(picture());
        } else if (action == QLatin1String("bar")) { // the player shows or hides the bar
            window->toggleBar();
        } else if (action == QLatin1String("second")) { // the partner of the open picture
            click(partnerOf(window->engine().game().firstPlace));
        } else if (action == QLatin1String("pair")) {
            const int first = picture();
            click(first);
            click(partnerOf(first));
        } else if (action == QLatin1String("miss")) {
            const int first = picture();
            click(first);
            click(otherPicture(first));
        } else if (action == QLatin1String("joker")) {
            click(joker());
        } else if (action == QLatin1String("bonus")) {
            click(bonus());
        } else if (action == QLatin1String("jokerSecond")) {
            click(picture());
            click(joker());
        } else if (action == QLatin1String("bonusSecond")) {
            click(picture());
            click(bonus());
        } else if (action == QLatin1String("newGame")) {
            // The new-game button while a game runs, and "yes" to its question.
            whenModalOpens([](QWidget* question) { answerModal(question, QStringLiteral("ja1")); });
            window->startNewGame();
        } else if (action == QLatin1String("lastPair")) {
            // Everything but one pair taken, then that pair turned.
            while (window->engine().game().board.cardsLeft() > 2) {
                if (joker() >= 0)
                    act(QStringLiteral("joker"));
                else if (bonus() >= 0)
                    act(QStringLiteral("bonus"));
                else
                    act(QStringLiteral("pair"));
                continueClick();
            }
            act(QStringLiteral("pair"));
        }
    }
};

// Everything the family sees and the game goes by, line by line.
QStringList everything(const Run& r) {
    const GameState& s = r.state;
    const Engine& e = r.window->engine();
    QStringList out;
    auto line = [&](const QString& name, const QList<int>& values) {
        QStringList numbers;
        for (int v : values)
            numbers << QString::number(v);
        out << name + QLatin1Char(' ') + numbers.join(QLatin1Char(' '));
    };
    const Game& g = e.game();
    line("running, choice, cards, pairs, jokers, bonus",
         {g.running() ? -1 : 0, s.countRow.countChoice, s.countRow.cardCount, s.countRow.pairCount,
          s.countRow.jokerCount, s.countRow.bonusCount});
    line("window size",
         {s.countRow.mainWidth, s.countRow.mainHeight, r.window->width(), r.window->height()});
    QList<int> board;
    QList<int> sides;
    for (int p = 0; p < g.board.size(); ++p) {
        board << g.board.faceDealt(p);
        sides << int(g.board.side(p));
    }
    line("board", board);
    line("sides", sides);
    line("left, joker picture",
         {g.board.cardsLeft(), g.board.jokersLeft(), g.board.bonusLeft(), g.jokerPicture});
    line("players, current", {g.namedPlayers(), g.current});
    for (const Player& player : g.players)
        out << player.name + QStringLiteral(": ") + QString::number(player.score);
    line("group, source, type, back",
         {s.catalogue.currentGroup, int(s.catalogue.catalogueSource), s.catalogue.catalogueType,
          s.settings.backNumber, s.catalogue.groupCount});
    out << "folders " + s.catalogue.groupFolder.value(s.catalogue.currentGroup) + " | " +
               s.pictureSet.setFilePath + " | " + s.pictureSet.setFolder + " | " + s.backs.backsDir;
    line("turn", {int(g.phase), int(g.waiting), g.firstPlace, g.secondPlace});
    if (g.phase == TurnPhase::Waiting)
        out << "pending " + e.pendingMessage();
    for (const char* caption : {"Nachricht", "KartenHinweis", "NamenAnzeigeFeld", "Directory_Text"})
        out << QLatin1String(caption) + QStringLiteral(": ") + r.label(caption);
    line("bar, start frame, name shown",
         {r.window->barShown(), r.window->startFrameShown(),
          r.window->findChild<QWidget*>("NamenAnzeigeFeld")->isVisible()});
    for (int p = 0; p < Card::Places; ++p) {
        const CardPlace* place = r.card(p);
        if (place->isHidden())
            continue;
        out << QStringLiteral("place %1: %2 %3 border %4")
                   .arg(p)
                   .arg(QString::number(faceAt(*r.window, p)),
                        QDir(s.folders.programDir).relativeFilePath(place->pictureFile()))
                   .arg(place->border());
    }
    return out;
}

// The pointers of the window, its two lines and every card place shown.
QList<QCursor> pointers(const Run& r) {
    QList<QCursor> out{r.window->cursor(), r.window->findChild<QWidget*>("Nachricht")->cursor(),
                       r.window->findChild<QWidget*>("KartenHinweis")->cursor()};
    for (int p = 0; p < r.state.countRow.deckSize; ++p)
        out << r.card(p)->cursor();
    return out;
}

bool samePointers(const QList<QCursor>& a, const QList<QCursor>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameCursor(a[i], b[i]))
            return false;
    }
    return true;
}

} // namespace

class TestResume : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void momentsOfATurn_data();
    void momentsOfATurn();
    void noDiscardsTheGame();
    void logoutWhileAskedKeepsTheGame();
    void endOfGameAndGivingUpForgetIt();
    void keyboardStaysOnTheBoard();
    void damagedOrOutdatedIsSetAside_data();
    void damagedOrOutdatedIsSetAside();
};

void TestResume::initTestCase() {
    QVERIFY(wideScreen);
    QVERIFY2(QFileInfo::exists(KLAPPIX_DATA_DIR "/KXX/KX_KDaten.dat"), "no generated data tree");
}

void TestResume::momentsOfATurn_data() {
    QTest::addColumn<QString>("pictures");
    QTest::addColumn<QStringList>("actions");
    const QString standard = QStringLiteral("standard");
    QTest::newRow("after a deal") << standard << QStringList{};
    QTest::newRow("one card turned") << standard << QStringList{"one"};
    QTest::newRow("a pair waiting") << standard << QStringList{"pair"};
    QTest::newRow("a pair carried out") << standard << QStringList{"pair", "continue"};
    QTest::newRow("a miss waiting") << standard << QStringList{"miss"};
    QTest::newRow("the turn passed on") << standard << QStringList{"miss", "continue"};
    QTest::newRow("a joker waiting") << standard << QStringList{"joker"};
    QTest::newRow("a joker carried out") << standard << QStringList{"joker", "continue"};
    QTest::newRow("a bonus waiting") << standard << QStringList{"bonus"};
    QTest::newRow("a joker as second card") << standard << QStringList{"jokerSecond"};
    QTest::newRow("a bonus as second card") << standard << QStringList{"bonusSecond"};
    QTest::newRow("the last pair") << standard << QStringList{"lastPair"};
    QTest::newRow("a new deal while a pair waited") << standard << QStringList{"pair", "newGame"};
    QTest::newRow("steps on, then one card turned")
        << standard << QStringList{"pair", "continue", "miss", "continue", "one"};
    QTest::newRow("the bar shown by the player") << standard << QStringList{"pair", "bar"};
    QTest::newRow("the bar shown and hidden again")
        << standard << QStringList{"miss", "continue", "bar", "bar"};
    QTest::newRow("a group with backs of style 2") << "Garten" << QStringList{"miss"};
    QTest::newRow("a private group") << "private" << QStringList{"pair"};
    QTest::newRow("a picture set") << "set" << QStringList{"bonusSecond"};
}

void TestResume::momentsOfATurn() {
    QFETCH(QString, pictures);
    QFETCH(QStringList, actions);
    DataCopy data(QStringLiteral(KLAPPIX_DATA_DIR));
    QVERIFY(data.isValid());

    Run first(4711);
    first.load();
    QVERIFY(first.window->startFrameShown());
    clickChild(first.window.get(), QStringLiteral("OKTaste")); // START: a game at once
    GameState& s = first.state;
    if (pictures != QLatin1String("standard")) {
        first.window->giveUpGame();
        if (pictures == QLatin1String("Garten")) {
            s.catalogue.currentGroup = 3;
            first.window->flows().applyBackStyle(takeGroupBackStyle(s));
        } else if (pictures == QLatin1String("private")) {
            QVERIFY(readPrivatePictures(s));
            s.catalogue.currentGroup = 1;
            first.window->flows().applyBackStyle(0);
        } else {
            s.pictureSet.setFolderPath = s.folders.programDir + QStringLiteral("DLO/");
            s.pictureSet.setFileName = QStringLiteral("Bauernhof.kxd");
            s.pictureSet.setFilePath = s.pictureSet.setFolderPath + s.pictureSet.setFileName;
            s.catalogue.catalogueSource = CatalogueSource::PictureSet;
            s.catalogue.currentGroup = 1;
            QVERIFY(readPictureSet(s));
            first.window->flows().applyBackStyle(s.catalogue.catalogueType);
        }
        QVERIFY(first.window->newGame(true));
        first.window->showDirectory();
    }
    QVERIFY(first.window->engine().game().running());

    // What the next start must show: the state after the last completed step.
    QStringList expected = everything(first);
    QList<QCursor> expectedPointers = pointers(first);
    SavedGame expectedGame = first.window->currentGame();
    for (const QString& action : actions) {
        first.act(action);
        expected = everything(first);
        expectedPointers = pointers(first);
        expectedGame = first.window->currentGame();
    }
    first.settle();
    const QString file = first.saved();
    QVERIFY(!file.isEmpty());
    QCOMPARE(parseSavedGame(file.toLatin1()).value_or(SavedGame()), expectedGame);

    // The program is gone without a word (a crash, a kill); the next start asks.
    Run second(99);
    QString asked;
    second.load(QStringLiteral("ja1"), &asked);
    QCOMPARE(asked, QStringLiteral("C5_Fortsetzen"));
    QCOMPARE(everything(second), expected);
    QVERIFY(samePointers(pointers(second), expectedPointers));
    QCOMPARE(second.window->currentGame(), expectedGame);
    second.settle();
    QCOMPARE(second.saved(), file); // kept again, unchanged

    // Play goes on as it would have gone on in the first program.
    if (actions.endsWith(QStringLiteral("one"))) {
        // The first picture is open again: the second card is judged against it.
        for (Run* run : {&first, &second})
            run->act(QStringLiteral("second"));
        QCOMPARE(everything(second), everything(first));
        QCOMPARE(second.window->currentGame(), first.window->currentGame());
        return;
    }
    const bool last = actions == QStringList{"lastPair"};
    for (Run* run : {&first, &second}) {
        if (last) // the last continuing click ends the game with the score list
            whenModalOpens([](QWidget* list) { answerModal(list, QStringLiteral("Verlassen")); });
        run->act(QStringLiteral("continue"));
    }
    if (last) {
        // Nothing to resume once the game is over.
        QVERIFY(!first.window->engine().game().running());
        QVERIFY(!second.window->engine().game().running());
        second.settle();
        QVERIFY(!QFileInfo::exists(savedGameFile(second.state)));
        return;
    }
    for (Run* run : {&first, &second})
        run->act(first.window->engine().game().board.cardsLeft() > 2 ? QStringLiteral("pair")
                                                                     : QStringLiteral("one"));
    QCOMPARE(everything(second), everything(first));
}

// "No": the game is forgotten and the start frame shows as on any start.
void TestResume::noDiscardsTheGame() {
    DataCopy data(QStringLiteral(KLAPPIX_DATA_DIR));
    Run first(1);
    first.playFirstGame(QStringLiteral("pair"));
    const QString file = savedGameFile(first.state);
    QVERIFY(QFileInfo::exists(file));

    for (const char* how : {"nein1", "Escape", "close"}) {
        Run again(2);
        QString asked;
        again.load(QString::fromLatin1(how), &asked);
        again.settle();
        QCOMPARE(asked, QStringLiteral("C5_Fortsetzen"));
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(again.window->startFrameShown());
        QVERIFY(!again.window->engine().game().running());
        QVERIFY(again.placesWith([](CardCode) { return true; }).isEmpty());
        // The next start asks nothing; START deals a new game as always.
        Run later(3);
        QCOMPARE(later.playFirstGame(QStringLiteral("pair")), QString());
        QVERIFY(later.window->engine().game().running());
        QVERIFY(QFileInfo::exists(file));
    }
}

// A logout while the question is shown is no answer: the game is offered again next time.
void TestResume::logoutWhileAskedKeepsTheGame() {
    DataCopy data(QStringLiteral(KLAPPIX_DATA_DIR));
    Run first(1);
    first.playFirstGame(QStringLiteral("miss"));
    const QByteArray kept = fileBytes(savedGameFile(first.state));
    first.window.reset(); // killed: the logout below must not meet it

    Run second(2);
    QString asked;
    second.load(QStringLiteral("logout"), &asked);
    QCOMPARE(asked, QStringLiteral("C5_Fortsetzen"));
    QVERIFY(second.window->ended());
    second.settle();
    QCOMPARE(fileBytes(savedGameFile(first.state)), kept);

    Run third(3);
    asked.clear();
    third.load(QStringLiteral("ja1"), &asked);
    QCOMPARE(asked, QStringLiteral("C5_Fortsetzen"));
    QVERIFY(third.window->engine().game().running());
}

// The end of a game (before its score list) and a game given up for another one leave nothing
// to offer; the exit with "yes" and a new deal keep the game in progress.
void TestResume::endOfGameAndGivingUpForgetIt() {
    DataCopy data(QStringLiteral(KLAPPIX_DATA_DIR));
    Run run(5);
    run.load();
    clickChild(run.window.get(), QStringLiteral("OKTaste"));
    const QString file = savedGameFile(run.state);
    run.act(QStringLiteral("lastPair"));
    bool fileWhileScoreList = true;
    whenModalOpens([&](QWidget* modal) {
        run.settle();
        fileWhileScoreList = QFileInfo::exists(file);
        answerModal(modal, QStringLiteral("Verlassen"));
    });
    run.continueClick();
    QVERIFY(!run.window->engine().game().running());
    QVERIFY(!fileWhileScoreList);

    // A new deal keeps the new game; giving it up for the card-count window forgets it.
    run.window->startNewGame();
    run.settle();
    const QString dealt = run.saved();
    QVERIFY(dealt.contains(QStringLiteral("[Karten]")));
    bool fileWhileChoosing = true;
    whenModalOpens([&](QWidget* question) {
        whenModalOpens(
            [&](QWidget* cardCount) {
                run.settle();
                fileWhileChoosing = QFileInfo::exists(file);
                answerModal(cardCount, QStringLiteral("Verlassen"));
            },
            question);
        answerModal(question, QStringLiteral("ja1"));
    });
    run.window->flows().run(QStringLiteral("BilderZahl"));
    QVERIFY(!fileWhileChoosing);
    run.settle();
    QVERIFY(QFileInfo::exists(file)); // the window's new deal is kept again
    QVERIFY(run.saved() != dealt);

    // The exit picture and "yes" during a game: the game stays for the next start.
    run.window->flipBar();
    whenModalOpens([](QWidget* modal) { answerModal(modal, QStringLiteral("ja1")); });
    clickChild(run.window.get(), QStringLiteral("Verlassen"));
    QVERIFY(run.window->ended());
    run.settle();
    QVERIFY(QFileInfo::exists(file));
}

// A resumed game and the score list at a game's end leave the keyboard on a card, where the
// arrows go on: not on a button of the bar.
void TestResume::keyboardStaysOnTheBoard() {
    DataCopy data(QStringLiteral(KLAPPIX_DATA_DIR));
    Run first(1);
    first.playFirstGame(QStringLiteral("pair"));
    first.window.reset();

    Run again(2);
    again.load(QStringLiteral("ja1"));
    QVERIFY(again.window->engine().game().running());
    auto* resumedOn = qobject_cast<CardPlace*>(again.window->focusWidget());
    QVERIFY(resumedOn);
    QVERIFY(!resumedOn->isHidden());
    QTest::keyClick(resumedOn, Qt::Key_End);
    auto* moved = qobject_cast<CardPlace*>(again.window->focusWidget());
    QVERIFY(moved);
    QVERIFY(moved != resumedOn);
    again.window.reset();

    Run run(5);
    run.load();
    clickChild(run.window.get(), QStringLiteral("OKTaste"));
    run.act(QStringLiteral("lastPair"));
    whenModalOpens([](QWidget* modal) { answerModal(modal, QStringLiteral("Verlassen")); });
    run.continueClick();
    QVERIFY(!run.window->engine().game().running());
    auto* endedOn = qobject_cast<CardPlace*>(run.window->focusWidget());
    QVERIFY(endedOn);
    QVERIFY(!endedOn->isHidden());
}

void TestResume::damagedOrOutdatedIsSetAside_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut off") << "cut";
    QTest::newRow("another version") << "version";
    QTest::newRow("its group is gone") << "group";
}

// No question: the file is renamed, never removed, and the start frame shows.
void TestResume::damagedOrOutdatedIsSetAside() {
    QFETCH(QString, damage);
    DataCopy data(QStringLiteral(KLAPPIX_DATA_DIR));
    Run first(1);
    first.playFirstGame(QStringLiteral("pair"));
    const QString file = savedGameFile(first.state);
    QByteArray bytes = fileBytes(file);
    if (damage == QLatin1String("cut"))
        bytes.chop(10);
    else if (damage == QLatin1String("version"))
        bytes.replace("\"Super Klappix Spielstand\"\r\n3\r\n",
                      "\"Super Klappix Spielstand\"\r\n4\r\n");
    else
        QVERIFY(QDir(first.state.folders.programDir + first.state.catalogue.groupFolder.value(1))
                    .removeRecursively());
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
    out.close();

    Run second(2);
    QString asked;
    second.load(QStringLiteral("close"), &asked);
    QCOMPARE(asked, QString());
    QVERIFY(second.window->startFrameShown());
    QVERIFY(!QFileInfo::exists(file));
    const QStringList aside =
        QDir(second.state.folders.dataDir).entryList({QStringLiteral("KX_Spielstand.dat.*.bad")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(fileBytes(second.state.folders.dataDir + aside.first()), bytes);
}

QTEST_MAIN(TestResume)
#include "test_resume.moc"
