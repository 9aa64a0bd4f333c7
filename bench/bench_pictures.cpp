// Cost of the picture windows: the group chooser painted after the click, with the 13 standard
// groups and with 45 private groups of 4000 x 3000 camera photos; the memory those photos add
// above the board; and the resident memory after opening and closing each picture window ten
// times. Runs in a copy of the data tree (first argument, default "data"). Prints medians.
//
//   bench_pictures build/data                     (offscreen)
//   KLAPPIX_SHOTS=/tmp/shots bench_pictures build/data   also saves a picture of each window

#include "benchsupport.h"
#include "dialogs/backchooser.h"
#include "dialogs/groupchooser.h"
#include "dialogs/infowindow.h"
#include "dialogs/opensetdialog.h"
#include "files/records.h"
#include "files/startup.h"
#include "widgets/picturebox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// 45 private groups; every picture a photo (a few distinct ones, copied).
void writePhotoGroups(const GameState& state, int groups) {
    std::vector<QByteArray> photos;
    for (int i = 0; i < 4; ++i)
        photos.push_back(cameraPhoto(i + 1));
    RecordWriter out;
    out.text(QStringLiteral("Meine Fotos"));
    out.text(QStringLiteral("[Anzahl]"));
    out.number(groups);
    int n = 0;
    for (int g = 1; g <= groups; ++g) {
        const QString folder = QStringLiteral("Fotos%1").arg(g);
        out.text(folder);
        out.text(folder);
        out.number(4);
        out.number(24);
        const QString dir =
            state.folders.programDir + QStringLiteral("PRI/") + folder + QLatin1Char('/');
        // Group 1 is previewed whole; the others show only their first face.
        const int faces = g == 1 ? 24 : 1;
        for (int f = 0; f <= faces; ++f)
            writeFile(dir + QStringLiteral("K%1.jpg").arg(f, 4, 10, QLatin1Char('0')),
                      photos[std::size_t(n++ % 4)]);
        for (int j = 1; g == 1 && j <= 4; ++j)
            writeFile(dir + QStringLiteral("J%1.jpg").arg(j, 2, 10, QLatin1Char('0')),
                      photos[std::size_t(n++ % 4)]);
    }
    out.commit(state.folders.programDir + QStringLiteral("Private.dat"));
}

void shot(QWidget& window, const char* name) {
    const QString dir = qEnvironmentVariable("KLAPPIX_SHOTS");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        window.grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }
}

// From the click to the window painted: built, shown and drawn once.
double timeOpening(const std::function<std::unique_ptr<QDialog>()>& make, const char* name) {
    std::unique_ptr<QDialog> window;
    const double ms = millisecondsOf([&] {
        window = make();
        window->show();
        window->repaint();
    });
    shot(*window, name);
    window->close();
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    const WideOffscreenScreen screen;
    QApplication app(argc, argv);
    const GameFolders folders(treeArgument(argc, argv));

    RunningGame game;
    GameState& state = game.state;
    SoundPlayer& sound = game.sound;
    ClockRandom& random = game.random;
    MainWindow& board = game.window;
    IgnoreCatalogueFailure failure;
    board.startNewGame();
    board.repaint();
    QApplication::processEvents();
    const double boardMiB = residentMiB();

    constexpr int Runs = 7;
    std::vector<double> standard;
    for (int i = 0; i < Runs; ++i)
        standard.push_back(timeOpening(
            [&] { return std::make_unique<StandardGroupChooser>(state, sound, random, failure); },
            "BilderWahl1"));
    std::printf("BilderWahl1, 13 groups: painted %.1f ms after the click (median of %d)\n",
                median(standard), Runs);

    std::printf("writing 45 private groups of 4000 x 3000 photos ...\n");
    std::fflush(stdout);
    writePhotoGroups(state, 45);
    std::vector<double> photos;
    std::vector<double> complete;
    double photoPeak = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        readPrivatePictures(state);
        OwnGroupChooser window(state, sound, random, failure);
        window.show();
        window.repaint();
        photos.push_back(timer.nsecsElapsed() / 1e6);
        // Then the photos arrive one by one; the last thumbnail is the last one queued.
        auto* last = window.findChild<PictureBox*>(QStringLiteral("Bild_45"));
        while (!last->hasPicture() && timer.elapsed() < 120000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        complete.push_back(timer.nsecsElapsed() / 1e6);
        photoPeak = std::max(photoPeak, residentMiB());
        if (i == 0)
            shot(window, "BilderWahl2_photos");
        window.close();
    }
    std::printf("BilderWahl2, 45 photo groups: painted %.1f ms after the click, every photo shown "
                "after %.0f ms (medians of 5)\n",
                median(photos), median(complete));
    std::printf("resident memory: board %.1f MiB, with the photo chooser open at most %.1f MiB "
                "(+%.1f MiB)\n",
                boardMiB, photoPeak, photoPeak - boardMiB);

    // Ten openings and closings of each window, after one to warm the caches.
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> windows[] = {
        {"BilderWahl1",
         [&]() -> std::unique_ptr<QDialog> {
             return std::make_unique<StandardGroupChooser>(state, sound, random, failure);
         }},
        {"BilderWahl2",
         [&]() -> std::unique_ptr<QDialog> {
             readPrivatePictures(state);
             return std::make_unique<OwnGroupChooser>(state, sound, random, failure);
         }},
        {"B2_RueckenKarte",
         [&]() -> std::unique_ptr<QDialog> { return std::make_unique<BackChooser>(state, sound); }},
        {"C1_OEffnen",
         [&]() -> std::unique_ptr<QDialog> {
             return std::make_unique<OpenSetDialog>(state, sound, failure);
         }},
    };
    for (const auto& [name, make] : windows) {
        timeOpening(make, name);
        QApplication::processEvents();
        const double before = residentMiB();
        std::vector<double> times;
        for (int i = 0; i < 10; ++i) {
            times.push_back(timeOpening(make, name));
            QApplication::processEvents();
        }
        std::printf("%s: painted %.1f ms after the click (median of 10); resident memory "
                    "%.1f -> %.1f MiB after 10 openings (%+.2f MiB)\n",
                    name, median(times), before, residentMiB(), residentMiB() - before);
    }
    // The help windows, for the pictures only.
    if (!qEnvironmentVariableIsEmpty("KLAPPIX_SHOTS")) {
        for (const auto& [topic, name] : {std::pair{InfoTopic::PictureGroups, "Info01"},
                                          std::pair{InfoTopic::CardBacks, "Info05"},
                                          std::pair{InfoTopic::OwnPictures, "Info11"}})
            timeOpening(
                [&, topic = topic] { return std::make_unique<InfoWindow>(state, sound, topic); },
                name);
    }
    return 0;
}
