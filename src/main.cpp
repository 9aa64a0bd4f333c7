#include "engine/gamestate.h"
#include "engine/random.h"
#include "files/startup.h"
#include "mainwindow/mainwindow.h"
#include "platform/sound.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QSocketNotifier>
#include <QThreadPool>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Ctrl+C and a logout's SIGTERM arrive outside the event loop: the handler only writes a byte,
// and the window ends the program from the loop, settings written.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

void catchEndSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

// Reading the desktop's font configuration is the slowest step of a start after loading the
// libraries: done on a second core while the main window reads its files and decodes its
// pictures, the window's first text waits for little or nothing. The font database is shared
// between threads and locks itself. The reading is waited for before the application goes (a
// start that ends at once, for missing pictures, may still be reading).
void readFontsMeanwhile(QThreadPool& pool) {
    pool.start([] { QFontDatabase::families(); });
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Names the user's data folder ($XDG_DATA_HOME/superklappix) whatever the program file is
    // called.
    QApplication::setApplicationName(QStringLiteral("superklappix"));
#ifdef KLAPPIX_APP_ID
    QGuiApplication::setDesktopFileName(QStringLiteral(KLAPPIX_APP_ID));
#endif
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QThreadPool fontReader;
    readFontsMeanwhile(fontReader);

    GameState state;
    ClockRandom random;
    SoundPlayer sound(state.folders, state.settings);
    MainWindow window(state, sound, random);

    catchEndSignals();
    QSocketNotifier* notifier = nullptr;
    if (signalPipe[1] >= 0) {
        notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
            char byte;
            [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
            window.endWithoutQuestion();
        });
    }

    window.startSequence(MainWindow::Building::StartFrameFirst);
    if (window.ended())
        return 0;
    sound.preload(endSoundName()); // soundDir is known from here on
    window.show();
    window.offerSavedGame();
    return app.exec();
}
