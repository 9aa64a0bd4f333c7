// Cost of the help windows: how long the button help (the largest still window, 30 pictures)
// takes from the click to its first whole paint, opened the way the main window opens it
// (modal, centred, sunken edge), and how much resident memory ten openings of the button help,
// the web links and the about window leave behind. The first argument is the data tree
// (default "data" beside the working directory). Prints medians of several runs.
//
//   bench_help build/data              (offscreen)
//   xvfb-run -s "-screen 0 1920x1080x24" bench_help build/data -platform xcb

#include "benchsupport.h"
#include "dialogs/buttonhelp.h"
#include "dialogs/infowindow.h"
#include "dialogs/weblinksdialog.h"
#include "mainwindow/commands.h"
#include "platform/sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Notes the first paint of the window; the paint is whole once the event loop comes back.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

using Factory = std::function<std::unique_ptr<KlappixDialog>()>;

// Milliseconds from the click (the window is created) to its first whole paint; the window is
// then closed as its exit picture would.
double openAndPaint(const Factory& make) {
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<KlappixDialog> window = make();
    PaintWatch watch;
    window->installEventFilter(&watch);
    double elapsed = -1;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!watch.painted || !window->isVisible())
            return;
        elapsed = double(clock.nsecsElapsed()) / 1e6;
        poll.stop();
        window->leave();
    });
    poll.start();
    window->openModal();
    return elapsed;
}

} // namespace

int main(int argc, char** argv) {
    const WideOffscreenScreen screen;
    QApplication app(argc, argv);
    const QString data = treeArgument(argc, argv);
    GameState state = stateIn(data);
    state.settings.soundOff = -1; // the measurement is about pictures, not the sound device
    state.settings.language = QStringLiteral("D");
    if (!QFile::exists(state.folders.graphicsDir + QStringLiteral("Button01n.jpg"))) {
        std::fprintf(stderr, "bench_help: no data tree at %s\n", qPrintable(data));
        return 1;
    }
    SoundPlayer sound(state.folders, state.settings);

    const Factory help = [&] {
        return std::make_unique<ButtonHelp>(state, sound, helpedButtons());
    };
    const Factory links = [&] { return std::make_unique<WebLinksDialog>(state, sound); };
    const Factory about = [&] {
        return std::make_unique<InfoWindow>(state, sound, InfoTopic::About);
    };

    // Warm-up: fonts, the JPEG plugin and the style are loaded once per process.
    openAndPaint(help);
    openAndPaint(links);
    openAndPaint(about);

    const int runs = 21;
    for (const auto& [name, make] : {std::pair{"C2_Hilfe", help}, std::pair{"B3_Webseiten", links},
                                     std::pair{"Info03", about}}) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i)
            times.push_back(openAndPaint(make));
        std::printf("%-13s click to first whole paint: median %.1f ms, max %.1f ms (%d runs)\n",
                    name, median(times), *std::max_element(times.begin(), times.end()), runs);
    }

    for (const auto& [name, make] : {std::pair{"C2_Hilfe", help}, std::pair{"B3_Webseiten", links},
                                     std::pair{"Info03", about}}) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double before = residentMiB() * 1024.0;
        for (int i = 0; i < 10; ++i)
            openAndPaint(make);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double after = residentMiB() * 1024.0;
        std::printf("%-13s 10 openings: resident %.0f -> %.0f KiB (%+.0f KiB)\n", name, before,
                    after, after - before);
    }
    return 0;
}
