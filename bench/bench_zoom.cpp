// What a zoom costs: launch to the start frame drawn, a 105-card deal until its last back is drawn,
// and the peak memory of the process, at 100 % and at 200 % side by side. Each figure comes from
// a process of its own (a launch is timed once per process), the two zooms taking turns
// (A B A B ...) so that both see the same machine; prints the medians. The screen is a 4K one,
// so that the 105-card window is drawn at 200 % and not fitted smaller.
//
//   bench_zoom build/data [runs]           (offscreen; runs per zoom, default 5)

#include "benchsupport.h"
#include "engine/cardcount.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

QElapsedTimer sinceMain;

// One process at one zoom: prints "start <ms>", "deal <ms>" (median of 9), "game <MiB>" and
// "peak <MiB>".
int runOne(int argc, char** argv, int zoom) {
    const WideOffscreenScreen screen(QSize(3840, 2160));
    QApplication app(argc, argv);
    // The game's user folder, where it keeps the zoom the player chose last.
    QApplication::setApplicationName(QStringLiteral("superklappix"));
    const GameFolders folders(treeArgument(argc, argv));
    if (!writeFile(folders.userFile(QStringLiteral("zoom.txt")), QByteArray::number(zoom) + '\n'))
        return 1;

    RunningGame game;
    GameState& state = game.state;
    MainWindow& window = game.window;
    // Rendered whole into an image: offscreen, a repaint of a window nobody sees draws nothing.
    window.grab();
    std::printf("start %.2f\n", sinceMain.nsecsElapsed() / 1e6);

    QMetaObject::invokeMethod(&window, "startClicked");
    applyCountRow(state.countRow, 63);
    window.layBacks();
    // The game's own memory for the deal (pictures, controls), before anything is drawn into
    // an image of the window's size, as a screen's backing store would be.
    const double gamePeak = peakMiB();
    QPixmap target(window.size() * window.devicePixelRatioF());
    target.setDevicePixelRatio(window.devicePixelRatioF());
    std::vector<double> deals;
    for (int run = 0; run < 9; ++run) {
        applyCountRow(state.countRow, 63);
        deals.push_back(millisecondsOf([&] {
            window.layBacks();
            window.render(&target);
        }));
    }
    if (state.zoom.percent != zoom)
        std::fprintf(stderr, "the deal was drawn at %d %%, not %d %%\n", int(state.zoom.percent),
                     zoom);
    std::printf("deal %.2f\ngame %.1f\npeak %.1f\n", median(deals), gamePeak, peakMiB());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    sinceMain.start();
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--zoom") == 0)
            return runOne(argc, argv, QByteArray(argv[i + 1]).toInt());
    }

    QCoreApplication app(argc, argv);
    const QString tree = treeArgument(argc, argv);
    const int runs = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 5;
    std::map<int, std::map<QByteArray, std::vector<double>>> figures;
    for (int run = 0; run < runs; ++run) {
        for (int zoom : {100, 200}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(),
                        {tree, QStringLiteral("--zoom"), QString::number(zoom)});
            if (!child.waitForFinished(120000) || child.exitCode() != 0) {
                std::fprintf(stderr, "the run at %d %% failed\n", zoom);
                return 1;
            }
            for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> parts = line.split(' ');
                if (parts.size() == 2)
                    figures[zoom][parts[0]].push_back(parts[1].toDouble());
            }
        }
    }
    std::printf("medians of %d runs each, turn about        100 %%      200 %%\n", runs);
    const struct {
        const char* key;
        const char* text;
    } rows[] = {{"start", "launch to the start frame drawn, ms"},
                {"deal", "105-card deal to the last back drawn, ms"},
                {"game", "peak memory with the deal laid out, MiB"},
                {"peak", "peak with the window drawn into an image, MiB"}};
    for (const auto& row : rows)
        std::printf("%-42s %8.2f %10.2f\n", row.text, median(figures[100][row.key]),
                    median(figures[200][row.key]));
    return 0;
}
