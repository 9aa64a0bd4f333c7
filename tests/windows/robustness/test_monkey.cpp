// A child at the keyboard: from the start frame, random clicks on whatever the active window
// shows (its named controls and free places), random keys, Escape and the window manager's
// close, with a seed. After every event the game must still make sense. A second round starts
// without own groups, with a folder of photos the photo window now and then reads; the desktop's
// file dialog is closed at once (the monkey stays out of the real folders). Now and then the
// program is gone without a word (a crash, a kill) and starts again on the same folder, where it
// must offer the game it kept; a running game must be kept as it stands.
//
// KLAPPIX_MONKEY_EVENTS (events per seed, default 1500) and KLAPPIX_MONKEY_SEEDS ("1,2") set
// how much runs; a failing seed and event number are printed so that they can be replayed.
#include "mainwindowsupport.h"
#include "photosupport.h"

#include "dialogs/ownphotosdialog.h"
#include "engine/random.h"
#include "files/owngroups.h"
#include "files/savedgame.h"
#include "files/settings.h"
#include "mainwindow/cardplace.h"
#include "mainwindow/mainwindow.h"
#include "widgets/cursors.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

static const bool bigScreen = useOffscreenScreen(KLAPPIX_FIXTURES "/screens/1920x1080.json");

namespace {

// Pages and documents are caught here: a monkey must not start a browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    int opened = 0;

public slots:
    void open(const QUrl&) { ++opened; }
};

const Qt::Key keys[] = {Qt::Key_Escape,   Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab,
                        Qt::Key_Backtab,  Qt::Key_A,     Qt::Key_Z,      Qt::Key_Backspace,
                        Qt::Key_QuoteDbl, Qt::Key_F4,    Qt::Key_Left,   Qt::Key_Delete};

class Monkey : public QObject {
public:
    // photos: a folder of photos, and a tree without own groups, so the private button offers
    // the photo window.
    Monkey(quint32 seed, int events, const QString& photos = QString())
        : m_random(seed), m_left(events), m_seed(seed), m_photos(photos) {}

    // Runs all events; false with a message at the first broken rule.
    bool run(QString& failure) {
        QEventLoop loop;
        m_loop = &loop;
        QTimer::singleShot(0, this, [this] { tick(); });
        loop.exec();
        failure = m_failure;
        return m_failure.isEmpty();
    }

    int events = 0;
    int programs = 0;
    int crashes = 0;
    int offers = 0;

private:
    // One program run; a family starts the game again on the same tree, with what it saved.
    struct Program {
        explicit Program(quint32 seed) : dice(seed) {}
        GameState state;
        RecordingSound sound{state};
        ClockRandom dice;
        MainWindow window{state, sound, dice};
    };

    // A kept game is offered when it reads whole and its pictures are still there; one whose
    // group went since (removed in the chooser) is set aside unasked.
    static bool keptGameUsable(const GameState& state) {
        const std::optional<SavedGame> game = parseSavedGame(fileBytes(savedGameFile(state)));
        if (!game)
            return false;
        GameState probe = state;
        return applySavedGame(probe, *game);
    }

    void startProgram() {
        if (!m_data) {
            m_data = std::make_unique<DataCopy>(QStringLiteral(KLAPPIX_DATA_DIR));
            if (!m_photos.isEmpty()) {
                QFile::remove(m_data->file(QStringLiteral("Private.dat")));
                QDir(m_data->file(QStringLiteral("PRI"))).removeRecursively();
            }
        }
        m_program = std::make_unique<Program>(m_random.generate());
        m_state = &m_program->state;
        m_window = &m_program->window;
        m_ended = false;
        m_window->setProcessEnder([this] { m_ended = true; });
        m_window->startSequence();
        m_lastBoard.clear();
        ++programs;
        if (m_window->ended())
            return;
        m_window->show();
        // A game kept by the last program is offered; the next event answers the question.
        m_offerExpected = keptGameUsable(*m_state);
        m_offerChecked = false;
        m_window->offerSavedGame();
    }

    // The program is gone without its exit path; what it kept is on disk (a kill a moment later
    // than the write). No code of it is running (no modal window, no end under way).
    void crash() {
        m_window->savedGameWriter().waitUntilDone();
        m_program.reset();
        ++crashes;
        startProgram();
    }

    // One event per turn of the event loop, also inside the modal loops the events open.
    void tick() {
        if (!m_failure.isEmpty())
            return;
        if (m_left-- <= 0) {
            finish();
            return;
        }
        QTimer::singleShot(0, this, [this] { tick(); });
        if (!m_window || m_ended || m_window->ended()) {
            // A program that ended is started afresh once its windows are gone. The start
            // may show a modal notice: the next tick is already on its way to answer it.
            if (m_window && QApplication::activeModalWidget())
                return;
            // The ended window may still be on the stack (its end waits for a sound while events
            // run): it goes with the next restart.
            // A program that ended has done its last write before the next one starts.
            if (m_window)
                m_window->savedGameWriter().waitUntilDone();
            m_retired = std::move(m_program);
            startProgram();
            return;
        }
        ++events;
        if (!m_offerChecked) {
            // The first event after a start meets the question exactly when a game was kept.
            m_offerChecked = true;
            QWidget* modal = QApplication::activeModalWidget();
            const bool asked = modal && modal->objectName() == QLatin1String("C5_Fortsetzen");
            offers += asked ? 1 : 0;
            if (asked != m_offerExpected)
                return fail(m_offerExpected ? QStringLiteral("a kept game was not offered")
                                            : QStringLiteral("an offer without a kept game"));
        }
        if (!QApplication::activeModalWidget() && m_random.bounded(100) == 0)
            return crash();
        act();
        check();
    }

    QWidget* activeWindow() const {
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        return m_window;
    }

    void act() {
        QWidget* window = activeWindow();
        if (!window || !window->isVisible())
            return;
        if (m_trace)
            qInfo("event %d in %s", events, qPrintable(window->objectName()));
        if (auto* dialog = qobject_cast<QFileDialog*>(window)) {
            dialog->reject();
            return;
        }
        const int choice = int(m_random.bounded(100));
        if (auto* photos = qobject_cast<OwnPhotosDialog*>(window);
            photos && !m_photos.isEmpty() && choice < 20 && !photos->working()) {
            if (m_trace)
                qInfo("  photos read");
            photos->importFolder(m_photos);
            return;
        }
        if (choice < 60) {
            // A named control the window shows.
            QList<QWidget*> live;
            for (QWidget* child : window->findChildren<QWidget*>()) {
                if (!child->objectName().isEmpty() && child->isVisibleTo(window) &&
                    child->isEnabled() && child->window() == window)
                    live << child;
            }
            if (!live.isEmpty()) {
                QWidget* target = live.at(int(m_random.bounded(live.size())));
                if (m_trace)
                    qInfo("  click %s", qPrintable(target->objectName()));
                clickWidget(target);
                return;
            }
        }
        if (choice < 85) {
            // Anywhere in the window: free areas, lines, buttons without names.
            const QPoint at(int(m_random.bounded(qMax(1, window->width()))),
                            int(m_random.bounded(qMax(1, window->height()))));
            QWidget* target = window->childAt(at);
            if (!target)
                target = window;
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
            return;
        }
        if (choice < 97) {
            QWidget* target = QApplication::focusWidget();
            if (!target || target->window() != window)
                target = window;
            QTest::keyClick(target, keys[m_random.bounded(int(std::size(keys)))]);
            return;
        }
        window->close(); // the window manager's close (Alt+F4)
    }

    void fail(const QString& what) {
        if (m_failure.isEmpty())
            m_failure = QStringLiteral("seed %1, event %2: %3").arg(m_seed).arg(events).arg(what);
        finish();
    }

    void check() {
        if (m_ended || !m_window || m_window->ended())
            return;
        const GameState& s = *m_state;
        const Game& game = m_window->engine().game();
        const int cardsLeft = game.board.cardsLeft();
        for (const Player& player : game.players) {
            if (player.score < 0)
                return fail(QStringLiteral("score %1 of %2").arg(player.score).arg(player.name));
        }
        if (!game.turnFits())
            return fail(QStringLiteral("the cards face up do not fit the turn"));
        if (game.running()) {
            if (game.currentPlayer() == nullptr)
                return fail(QStringLiteral("current player %1 of %2")
                                .arg(game.current)
                                .arg(game.players.size()));
            int visible = 0;
            for (int i = 0; i < s.countRow.deckSize && i < Card::Places; ++i)
                visible += m_window->card(i)->isHidden() ? 0 : 1;
            if (visible != cardsLeft)
                return fail(QStringLiteral("%1 cards left, %2 shown").arg(cardsLeft).arg(visible));
            // Within one deal cards only go, at most one step's worth (two) per event.
            const QVector<CardCode> deal = game.board.faces();
            if (deal == m_lastBoard &&
                (cardsLeft > m_lastCardsLeft || m_lastCardsLeft - cardsLeft > 2))
                return fail(QStringLiteral("cards left went from %1 to %2")
                                .arg(m_lastCardsLeft)
                                .arg(cardsLeft));
            m_lastBoard = deal;
            m_lastCardsLeft = cardsLeft;
        }
        // Modal windows form one chain: each opened from the one below it.
        int modals = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->isModal())
                ++modals;
        }
        if (modals > 3)
            return fail(QStringLiteral("%1 modal windows open").arg(modals));
        // An own group the list names is whole.
        const QString list = s.folders.programDir + QStringLiteral("Private.dat");
        OwnGroupList own;
        if (!s.folders.programDir.isEmpty() && QFileInfo::exists(list)) {
            if (!readOwnGroupList(list, own))
                return fail(QStringLiteral("Private.dat does not read back"));
            for (const OwnGroupEntry& group : own.groups) {
                const QString last = QStringLiteral("%1PRI/%2/K%3.jpg")
                                         .arg(s.folders.programDir, group.folder)
                                         .arg(group.pictures, 4, 10, QLatin1Char('0'));
                if (!QFileInfo::exists(last))
                    return fail(QStringLiteral("own group %1 is not whole").arg(group.folder));
            }
        }
        // A running game between steps is kept as it stands (its captions may have changed
        // language since). Not while a flow waits for a window (the monkey's loop is the only
        // one), which may have changed the state before it asks; and a bar button reached
        // under the start frame deals no card at all.
        if (game.running() && cardsLeft > 0 && game.phase != TurnPhase::SecondCard &&
            QThread::currentThread()->loopLevel() == 1) {
            m_window->savedGameWriter().waitUntilDone();
            const std::optional<SavedGame> kept = parseSavedGame(fileBytes(savedGameFile(s)));
            if (!kept)
                return fail(QStringLiteral("a running game is not kept"));
            SavedGame now = m_window->currentGame();
            now.message = kept->message;
            now.nameDisplay = kept->nameDisplay;
            if (now != *kept)
                return fail(QStringLiteral("the kept game is not the game on the board"));
        }
        // What the game wrote reads back as it was written.
        const QString settings = s.folders.dataDir + QStringLiteral("KX_Start.ini");
        if (!s.folders.dataDir.isEmpty() && QFileInfo::exists(settings)) {
            GameState reread;
            reread.folders.dataDir = s.folders.dataDir;
            if (!readStartSettings(reread))
                return fail(QStringLiteral("KX_Start.ini does not read back"));
        }
    }

    // Every window closed as a user would, then the outer loop ends.
    void finish() {
        if (m_finishing)
            return;
        m_finishing = true;
        closeModals();
    }

    void closeModals() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->accept();
            else if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            QTimer::singleShot(0, this, [this] { closeModals(); });
            return;
        }
        m_loop->quit();
    }

    QRandomGenerator m_random;
    bool m_trace = qEnvironmentVariableIsSet("KLAPPIX_MONKEY_TRACE");
    int m_left;
    quint32 m_seed;
    QString m_photos;
    QString m_failure;
    bool m_finishing = false;
    QEventLoop* m_loop = nullptr;

    std::unique_ptr<DataCopy> m_data;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<Program> m_retired;
    GameState* m_state = nullptr;
    MainWindow* m_window = nullptr;
    bool m_ended = false;
    bool m_offerExpected = false;
    bool m_offerChecked = true;
    QVector<CardCode> m_lastBoard;
    qint16 m_lastCardsLeft = 0;
};

QList<quint32> seeds() {
    QList<quint32> out;
    const QByteArray text = qgetenv("KLAPPIX_MONKEY_SEEDS");
    for (const QByteArray& part : (text.isEmpty() ? QByteArray("1,2") : text).split(','))
        out << part.trimmed().toUInt();
    return out;
}

int eventsPerSeed() {
    const int n = qEnvironmentVariableIntValue("KLAPPIX_MONKEY_EVENTS");
    return n > 0 ? n : 1500;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomPlay_data();
    void randomPlay();

private:
    UrlCatcher m_catcher;
};

void TestMonkey::initTestCase() {
    QVERIFY(bigScreen);
    for (const char* scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "open");
}

void TestMonkey::cleanupTestCase() {
    for (const char* scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestMonkey::randomPlay_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("ownPhotos");
    for (quint32 seed : seeds()) {
        QTest::addRow("seed %u", seed) << seed << false;
        QTest::addRow("seed %u, photos and no own group", seed) << seed << true;
    }
}

void TestMonkey::randomPlay() {
    QFETCH(quint32, seed);
    QFETCH(bool, ownPhotos);
    QTemporaryDir photos;
    if (ownPhotos)
        writePhotos(photos.filePath(QStringLiteral("Fotos")), 8);
    Monkey monkey(seed, eventsPerSeed(),
                  ownPhotos ? photos.filePath(QStringLiteral("Fotos")) : QString());
    QString failure;
    const bool ok = monkey.run(failure);
    qInfo("seed %u: %d events, %d program starts (%d after a crash, %d games offered), %d pages "
          "caught",
          seed, monkey.events, monkey.programs, monkey.crashes, monkey.offers, m_catcher.opened);
    QVERIFY2(ok, qPrintable(failure));
    showNormalPointer();
}

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
