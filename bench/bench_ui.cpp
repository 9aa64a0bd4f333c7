// Cost of the windows: start frame on screen, a 105-card deal with every back drawn, a card
// click with its face drawn, the whole deal uncovered at the end, and the memory after a whole
// 105-card game. Runs in a copy of the data tree; the first argument is that tree (default
// "data" beside the working directory). Prints medians of several runs.
//
//   bench_ui build/data              (offscreen)
//   xvfb-run -s "-screen 0 1920x1080x24" bench_ui build/data -platform xcb

#include "benchsupport.h"
#include "engine/cardcount.h"
#include "files/picturefiles.h"
#include "mainwindow/cardplace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

QElapsedTimer sinceMain;

// Seconds since the process started, from /proc (10 ms steps).
double processAge() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double started = fields.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    return uptime.readAll().split(' ').value(0).toDouble() - started;
}

// The deal of a row, timed from layBacks to the last back on screen.
double timeDeal(MainWindow& window, GameState& state, qint16 row) {
    applyCountRow(state.countRow, row);
    return millisecondsOf([&] {
        window.layBacks();
        window.repaint();
    });
}

// The same number of backs loaded file by file, as a deal without the decoded back would.
double timeDealFileByFile(MainWindow& window, GameState& state) {
    const QString file = backPictureFile(state, state.settings.backNumber);
    return millisecondsOf([&] {
        for (int i = 0; i < state.countRow.cardCount; ++i)
            window.card(i)->loadPicture(file);
        window.repaint();
    });
}

// Closes the score list as soon as it opens.
void closeModalsFor(QObject* context) {
    QTimer::singleShot(5, context, [context] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        closeModalsFor(context);
    });
}

// Plays the game to its end by reading the engine's board: jokers and bonus cards first, then
// pairs.
int playToTheEnd(MainWindow& window, GameState& state) {
    int clicks = 0;
    while (window.engine().game().running() && clicks < 1000) {
        int first = -1;
        for (int i = 0; i < state.countRow.cardCount && first < 0; ++i) {
            const CardCode face = window.engine().game().board.face(i);
            if (!window.card(i)->isHidden() && (face == Card::Joker || face == Card::Bonus))
                first = i;
        }
        if (first >= 0) {
            window.engine().cardClicked(first);
        } else {
            for (int i = 0; i < state.countRow.cardCount && first < 0; ++i) {
                if (!window.card(i)->isHidden())
                    first = i;
            }
            int second = -1;
            for (int i = first + 1; i < state.countRow.cardCount && second < 0; ++i) {
                if (!window.card(i)->isHidden() && window.engine().game().board.face(i) ==
                                                       window.engine().game().board.face(first))
                    second = i;
            }
            window.engine().cardClicked(first);
            window.engine().cardClicked(second);
            ++clicks;
        }
        ++clicks;
        window.engine().continueStep();
    }
    return clicks;
}

} // namespace

int main(int argc, char** argv) {
    sinceMain.start();
    const WideOffscreenScreen screen;
    QApplication app(argc, argv);
    // The copy of the data tree is the benchmark's, not the game's: not counted (it grows with
    // the tree, the game's start does not).
    std::optional<GameFolders> folders;
    const double copied = millisecondsOf([&] { folders.emplace(treeArgument(argc, argv)); });

    std::printf("QApplication: %.1f ms after main()\n", sinceMain.nsecsElapsed() / 1e6 - copied);
    RunningGame game;
    GameState& state = game.state;
    MainWindow& window = game.window;
    window.repaint();
    const double startFrame = sinceMain.nsecsElapsed() / 1e6 - copied;
    std::printf("start frame drawn: %.1f ms after main(), %.2f s after the process started "
                "(the copy of the data tree, %.1f ms, not counted)\n",
                startFrame, processAge() - copied / 1000, copied);

    // START, then the deals.
    closeModalsFor(&window);
    QMetaObject::invokeMethod(&window, "startClicked");
    std::vector<double> deals, fileByFile, clicks, uncover;
    for (int run = 0; run < 9; ++run) {
        deals.push_back(timeDeal(window, state, 63));
        fileByFile.push_back(timeDealFileByFile(window, state));
    }
    std::printf("105-card deal, layBacks to the last back drawn: %.2f ms (median of 9)\n",
                median(deals));
    std::printf("  the same 105 backs loaded file by file:                %.2f ms\n",
                median(fileByFile));

    // A card click until its face is on screen, and the whole deal uncovered.
    for (int run = 0; run < 9; ++run) {
        state.countRow.countChoice = 63;
        window.giveUpGame(); // no question before the deal
        window.startNewGame();
        for (int place = 0; place < 20; place += 2) {
            clicks.push_back(millisecondsOf([&] {
                window.engine().cardClicked(place);
                window.card(place)->repaint();
            }));
            window.engine().continueStep();
        }
        uncover.push_back(millisecondsOf([&] {
            window.revealAll();
            window.repaint();
        }));
    }
    std::printf("card click to its face drawn: %.2f ms (median of %zu)\n", median(clicks),
                clicks.size());
    std::printf("revealAll on 105 cards, drawn: %.2f ms (median of 9)\n", median(uncover));

    // A whole 105-card game, then the memory.
    applyCountRow(state.countRow, 63);
    window.giveUpGame();
    window.startNewGame();
    const int played = playToTheEnd(window, state);
    window.repaint();
    std::printf("whole 105-card game: %d clicks; resident %.0f kB, peak %.0f kB\n", played,
                residentMiB() * 1024, peakMiB() * 1024);
    return 0;
}
