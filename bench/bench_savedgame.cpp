// What keeping the game after every step costs: the part a click waits for (the game taken off
// the window and its records made, handed to the writer's thread), the write itself on that
// thread (QSaveFile: a new file, synced, renamed over the old one), and reading it at start.
// A 105-card game of 18 players, the largest file there is, in a copy of the data tree on the
// disk of the temporary folder; the first argument is the tree (default "data").
//
//   bench_savedgame build/data
#include "benchsupport.h"
#include "engine/cardcount.h"
#include "files/savedgame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void report(const char* what, const std::vector<double>& micros) {
    std::printf("%s: median %.1f us, 95%% %.1f us, 99%% %.1f us, max %.1f us (%zu runs)\n", what,
                median(micros), percentile(micros, 0.95), percentile(micros, 0.99),
                *std::max_element(micros.begin(), micros.end()), micros.size());
}

} // namespace

int main(int argc, char** argv) {
    const WideOffscreenScreen screen;
    QApplication app(argc, argv);
    const GameFolders folders(treeArgument(argc, argv));

    RunningGame game;
    GameState& state = game.state;
    MainWindow& window = game.window;
    QMetaObject::invokeMethod(&window, "startClicked");

    // 105 cards, 18 players with long names, a pair waiting.
    for (int i = 1; i <= Card::MaxPlayers; ++i) {
        state.names.nameSlots[i] = QStringLiteral("Maximilian-%1").arg(i);
        state.names.nameActive[i] = 1;
    }
    applyCountRow(state.countRow, 63);
    window.giveUpGame();
    window.startNewGame();
    const Board& board = window.engine().game().board;
    int first = 0;
    while (board.face(first) == Card::Joker || board.face(first) == Card::Bonus)
        ++first;
    int second = first + 1;
    while (board.face(second) != board.face(first))
        ++second;
    window.engine().cardClicked(first);
    window.engine().cardClicked(second);
    window.savedGameWriter().waitUntilDone();
    const QString file = savedGameFile(state);
    std::printf("saved game of 105 cards and %d players: %lld bytes\n",
                window.engine().game().namedPlayers(), QFileInfo(file).size());

    // What a click waits for: the game taken and handed over (the writer idle, as between clicks).
    std::vector<double> handOver;
    std::vector<double> write;
    for (int run = 0; run < 300; ++run) {
        handOver.push_back(microsecondsOf([&] { window.stepCompleted(); }));
        window.savedGameWriter().waitUntilDone();
        write.push_back(double(window.savedGameWriter().lastWriteMicros()));
    }
    report("a step kept, what the click waits for", handOver);
    report("the file written on the writer's thread (synced)", write);

    // The judging click with everything it does, the save included.
    std::vector<double> clicks;
    for (int run = 0; run < 100; ++run) {
        window.engine().continueStep();
        window.savedGameWriter().waitUntilDone();
        window.giveUpGame();
        window.startNewGame();
        window.savedGameWriter().waitUntilDone();
        clicks.push_back(microsecondsOf([&] {
            window.engine().cardClicked(0);
            window.engine().cardClicked(1);
        }));
    }
    report("two card clicks judged and kept", clicks);

    // The start's reading: the file read, checked and laid into a copy of the state.
    window.savedGameWriter().waitUntilDone();
    std::vector<double> reading;
    for (int run = 0; run < 300; ++run) {
        // Timed by hand: the result is built in place, not moved out of a timed lambda.
        QElapsedTimer timer;
        timer.start();
        const SavedGameFound found = findSavedGame(state);
        reading.push_back(timer.nsecsElapsed() / 1e3);
        if (found.kind != SavedGameFound::Kind::Usable) {
            std::fprintf(stderr, "the saved game does not read back\n");
            return 1;
        }
    }
    report("the saved game found at start", reading);
    return 0;
}
