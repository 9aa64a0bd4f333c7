// The settings windows: the time from the bar button's click to the window painted on screen,
// and the resident memory after each window was opened and closed ten times. Runs the real main
// window in a copy of the data tree; the first argument is that tree (default "data").
//
//   bench_settings build/data                        (offscreen)
//   xvfb-run -s "-screen 0 1920x1080x24" bench_settings build/data -platform xcb
//   bench_settings build/data --shots DIR            also saves a picture of each window

#include "benchsupport.h"
#include "dialogs/cardcountdialog.h"
#include "dialogs/infowindow.h"
#include "dialogs/namesdialog.h"
#include "dialogs/optionsdialog.h"
#include "widgets/picturebutton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Notes when a dialog of that name has painted, then closes it once the event loop is back
// (so the whole first frame is on screen when the clock stops).
class FirstPaint : public QObject {
public:
    FirstPaint(const QString& window, QElapsedTimer& clock, const QString& shot)
        : m_window(window), m_clock(clock), m_shot(shot) {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    double painted = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && painted < 0 && !m_seen) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window()->objectName() == m_window) {
                m_seen = true;
                QPointer<QWidget> dialog = widget->window();
                QTimer::singleShot(0, this, [this, dialog] {
                    painted = m_clock.nsecsElapsed() / 1e6;
                    if (!dialog)
                        return;
                    if (!m_shot.isEmpty())
                        dialog->grab().save(m_shot);
                    dialog->close(); // the window's own exit
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_window;
    QElapsedTimer& m_clock;
    QString m_shot;
    bool m_seen = false;
};

struct Opener {
    const char* window;
    const char* button; // on the main window's bar
};

const Opener openers[] = {
    {"A3_Kartenzahl", "BilderZahl"},
    {"A2_Namen", "NamenWahl"},
    {"B1_Optionen", "Einstellungen_Taste"},
};

} // namespace

int main(int argc, char** argv) {
    const WideOffscreenScreen screen;
    QApplication app(argc, argv);
    QString shots;
    QString tree = QStringLiteral("data");
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--shots") && i + 1 < argc)
            shots = QDir(QString::fromLocal8Bit(argv[++i])).absolutePath();
        else if (!arg.startsWith(QLatin1Char('-')) && i == 1)
            tree = arg;
    }
    const GameFolders folders(QDir(tree).absolutePath());

    RunningGame game(RunningGame::Sound::Off); // the benchmark is silent
    GameState& state = game.state;
    SoundPlayer& sound = game.sound;
    MainWindow& window = game.window;
    QApplication::processEvents();
    QMetaObject::invokeMethod(&window, "startClicked");
    QApplication::processEvents();

    std::printf("Click on the bar button until the window's first frame is on screen "
                "(median of 9 after one cold run, ms):\n");
    for (const Opener& opener : openers) {
        const QString name = QString::fromLatin1(opener.window);
        auto* button = window.findChild<PictureButton*>(QString::fromUtf8(opener.button));
        std::vector<double> times;
        double cold = 0;
        for (int run = 0; run < 10; ++run) {
            window.giveUpGame(); // no question before the window
            QElapsedTimer clock;
            FirstPaint paint(name, clock,
                             run == 0 && !shots.isEmpty() ? shots + "/" + name + ".png"
                                                          : QString());
            clock.start();
            button->trigger();
            if (run == 0)
                cold = paint.painted;
            else
                times.push_back(paint.painted);
        }
        std::printf("  %-14s cold %6.1f   median %6.1f   worst %6.1f\n", opener.window, cold,
                    median(times), *std::max_element(times.begin(), times.end()));
    }

    // Memory: each window opened and closed ten times (and its help window, which it opens).
    using Make = std::function<std::unique_ptr<KlappixDialog>()>;
    const std::pair<const char*, Make> windows[] = {
        {"A3_Kartenzahl", [&] { return std::make_unique<CardCountDialog>(state, sound, &window); }},
        {"A2_Namen", [&] { return std::make_unique<NamesDialog>(state, sound, &window); }},
        {"B1_Optionen", [&] { return std::make_unique<OptionsDialog>(state, sound, &window); }},
        {"Info09",
         [&] { return std::make_unique<InfoWindow>(state, sound, InfoTopic::CardCount, &window); }},
        {"Info02",
         [&] {
             return std::make_unique<InfoWindow>(state, sound, InfoTopic::PlayerNames, &window);
         }},
    };
    std::printf("Resident memory, before and after 10 openings and closings (MiB):\n");
    for (const auto& [name, make] : windows) {
        // Captured by name: clang 14 refuses structured bindings in a lambda's capture.
        auto cycle = [&, name = name, &make = make] {
            QElapsedTimer clock;
            FirstPaint paint(QString::fromLatin1(name), clock,
                             !shots.isEmpty() ? shots + "/" + name + ".png" : QString());
            clock.start();
            std::unique_ptr<KlappixDialog> dialog = make();
            dialog->openModal();
        };
        cycle(); // first opening: pictures and fonts of the window are loaded once
        const double before = residentMiB();
        for (int run = 0; run < 10; ++run)
            cycle();
        const double after = residentMiB();
        std::printf("  %-14s %7.2f -> %7.2f   (%+.2f)\n", name, before, after, after - before);
    }
    return 0;
}
