// Own photos into a group: 100 camera photos of 4000 x 3000 (JPEG, orientation tags 1 .. 8 in
// turn) made into a whole group by the game's import (libvips), against the decoding floor
// `djpeg -scale 1/8` on the same files, as many at once as the import has threads, and against Qt's
// own readers (scaled reading, orientation, a centre cut) with the same threads, in the same run;
// the resident memory the import adds; then 1,000 photos: how often the bar moves, how late the
// event loop gets, and how soon Cancel answers in the window and the workers stop. Prints medians
// of several rounds.
//
//   bench_photos [rounds (3)]       (offscreen; needs djpeg from libjpeg-turbo-progs)
#include "benchsupport.h"
#include "dialogs/ownphotosdialog.h"
#include "files/owngroups.h"
#include "platform/photoimport.h"
#include "platform/sound.h"

#include "photosupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int Distinct = 8;

// count files in folder, each a hard link to one of the distinct photos (no disk for copies).
void linkPhotos(const QStringList& distinct, const QString& folder, int count) {
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QString target =
            QDir(folder).filePath(QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        if (::link(QFile::encodeName(distinct[i % distinct.size()]).constData(),
                   QFile::encodeName(target).constData()) != 0)
            QFile::copy(distinct[i % distinct.size()], target);
    }
}

struct Timing {
    double seconds = 0;
    double processor = 0; // seconds of processor time
};

Timing djpegTiming(const QString& folder, int parallel) {
    const double processor = childrenProcessorSeconds();
    QElapsedTimer timer;
    timer.start();
    QProcess shell;
    shell.start(QStringLiteral("sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("ls \"$0\"/*.jpg | xargs -P \"$1\" -n 1 sh -c 'djpeg -scale 1/8 "
                                "\"$0\" > /dev/null'"),
                 folder, QString::number(parallel)});
    shell.waitForFinished(-1);
    if (shell.exitCode() != 0)
        std::fprintf(stderr, "djpeg failed: %s\n", shell.readAllStandardError().constData());
    return {timer.nsecsElapsed() / 1e9, childrenProcessorSeconds() - processor};
}

struct ImportFigures {
    double seconds = 0;
    double processor = 0;
    double peakMiB = 0; // resident memory above the start
    int cards = 0;
};

// The whole way to a group, as OK in the window does it.
ImportFigures importGroup(const QString& folder, const QString& root) {
    ImportFigures figures;
    // Freed memory handed back first: the import must not hide in what the photos' making left.
    malloc_trim(0);
    const double base = residentMiB();
    const double processor = processorSeconds();
    QElapsedTimer timer;
    timer.start();
    OwnGroupWork work(root);
    PhotoImport import(photosInFolder(folder), work.path());
    QEventLoop loop;
    QObject::connect(&import, &PhotoImport::finished, &loop, &QEventLoop::quit);
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout,
                     [&] { figures.peakMiB = qMax(figures.peakMiB, residentMiB() - base); });
    sampler.start(5);
    import.start();
    loop.exec();
    const GameCards game = copyGameCards(stateIn(root), work.path());
    NewOwnGroup group;
    group.name = QStringLiteral("Bench %1").arg(timer.nsecsElapsed());
    for (const PhotoImport::Result& r : import.results()) {
        if (r.problem == PhotoProblem::None)
            group.faces << r.card;
    }
    // The photos repeat (hard links): all but the distinct ones are near-copies.
    figures.cards = int(group.faces.size());
    group.bonus = game.bonus;
    group.jokers = game.jokers;
    QString saved;
    if (saveOwnGroup(root, work.path(), QDir(root).filePath(QStringLiteral("Private.dat")), group,
                     saved) != SaveOutcome::Saved)
        std::fprintf(stderr, "the group was not saved\n");
    figures.seconds = timer.nsecsElapsed() / 1e9;
    figures.processor = processorSeconds() - processor;
    figures.peakMiB = qMax(figures.peakMiB, residentMiB() - base);
    QDir(QDir(root).filePath(QStringLiteral("PRI/") + saved)).removeRecursively();
    QFile::remove(QDir(root).filePath(QStringLiteral("Private.dat")));
    return figures;
}

// Qt's readers on the same threads: decode, turn, cut, encode.
double qtSeconds(const QString& folder, const QString& out) {
    QElapsedTimer timer;
    timer.start();
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    QThreadPool pool;
    pool.setMaxThreadCount(qBound(1, QThread::idealThreadCount(), 4)); // as the import
    std::atomic<int> next{0};
    for (int w = 0; w < pool.maxThreadCount(); ++w) {
        pool.start([&] {
            for (int i = next++; i < files.size(); i = next++) {
                const CardPicture card = makeCardPictureWithQt(QDir(folder).filePath(files[i]));
                card.image.save(QDir(out).filePath(files[i]), "JPG", PhotoCard::Quality);
            }
        });
    }
    pool.waitForDone();
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    const WideOffscreenScreen screen;
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 3;
    QTemporaryDir place;
    const QDir dir(place.path());

    std::printf("making %d distinct 4000 x 3000 photos ...\n", Distinct);
    QStringList distinct;
    for (int i = 0; i < Distinct; ++i) {
        const QString file = dir.filePath(QStringLiteral("distinct_%1.jpg").arg(i));
        writeFile(file, withOrientationTag(cameraPhoto(i + 1), 1 + i % 8));
        distinct << file;
    }
    const QString hundred = dir.filePath(QStringLiteral("hundred"));
    linkPhotos(distinct, hundred, 100);
    const QString root = dir.filePath(QStringLiteral("root"));
    const QString qtOut = dir.filePath(QStringLiteral("qt"));
    QDir().mkpath(root);
    QDir().mkpath(qtOut);

    // The import's own number of threads (PhotoImport).
    const int importThreads = qBound(1, QThread::idealThreadCount(), 4);
    std::vector<double> floor1, floor2, floorProcessor, vips, vipsProcessor, qt, memory;
    int cards = 0;
    for (int r = 0; r < rounds; ++r) {
        floor1.push_back(djpegTiming(hundred, 1).seconds);
        const Timing floor = djpegTiming(hundred, importThreads);
        floor2.push_back(floor.seconds);
        floorProcessor.push_back(floor.processor);
        const ImportFigures figures = importGroup(hundred, root);
        vips.push_back(figures.seconds);
        vipsProcessor.push_back(figures.processor);
        memory.push_back(figures.peakMiB);
        cards = figures.cards;
        qt.push_back(qtSeconds(hundred, qtOut));
    }
    // The import works on as many threads as the floor run side by side: that is its floor.
    const double floorSeconds = median(floor2);
    std::printf("100 photos 4000 x 3000, %d threads, medians of %d rounds:\n",
                QThread::idealThreadCount(), rounds);
    std::printf("  djpeg -scale 1/8, one after the other:  %6.2f s\n", median(floor1));
    std::printf("  djpeg -scale 1/8, %d side by side:       %6.2f s (the floor)\n", importThreads,
                floorSeconds);
    std::printf("  group by the import (libvips):          %6.2f s = %.2f x the floor (%d cards)\n",
                median(vips), median(vips) / floorSeconds, cards);
    // Each djpeg is a process of its own, started by a shell: its start is in the floor too.
    std::printf("  processor time, djpeg / import:         %6.2f s / %.2f s = %.2f x\n",
                median(floorProcessor), median(vipsProcessor),
                median(vipsProcessor) / median(floorProcessor));
    std::printf("  Qt's readers, centre cut, same threads: %6.2f s = %.2f x the floor\n",
                median(qt), median(qt) / floorSeconds);
    std::printf("  resident memory the import adds (peak): %6.1f MiB (largest of the rounds)\n",
                *std::max_element(memory.begin(), memory.end()));

    // ---- 1,000 photos in the window: the bar, the event loop, Cancel ----
    const QString thousand = dir.filePath(QStringLiteral("thousand"));
    linkPhotos(distinct, thousand, 1000);
    GameState state = stateIn(root);
    state.settings.language = QStringLiteral("D");
    SoundPlayer sound(state.folders, state.settings);
    std::vector<double> answers, stops, lateness, gaps;
    for (int r = 0; r < rounds; ++r) {
        OwnPhotosDialog window(state, sound);
        window.show();
        double worstLate = 0, worstGap = 0;
        QElapsedTimer clock;
        clock.start();
        qint64 lastTick = 0, lastProgress = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            worstLate = qMax(worstLate, double(now - lastTick - 10));
            lastTick = now;
        });
        ticker.start(10);
        auto* bar = window.findChild<QWidget*>(QStringLiteral("Fortschritt"));
        int lastValue = -1;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            const int value = bar->property("value").toInt();
            if (value != lastValue) {
                if (lastValue > 0)
                    worstGap = qMax(worstGap, double(clock.elapsed() - lastProgress));
                lastValue = value;
                lastProgress = clock.elapsed();
            }
        });
        watcher.start(5);
        window.importFolder(thousand);
        // Cancel after 3 s of work.
        QEventLoop wait;
        QTimer::singleShot(3000, &wait, &QEventLoop::quit);
        wait.exec();
        QElapsedTimer cancel;
        cancel.start();
        window.findChild<QPushButton*>(QStringLiteral("Abbrechen"))->click();
        answers.push_back(cancel.nsecsElapsed() / 1e6);
        // The workers stop after the photos in hand: the work folder goes then.
        while (!QDir(QDir(root).filePath(QStringLiteral("PRI")))
                    .entryList({QStringLiteral(".neu-*")}, QDir::Dirs | QDir::Hidden)
                    .isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        stops.push_back(cancel.nsecsElapsed() / 1e6);
        lateness.push_back(worstLate);
        gaps.push_back(worstGap);
        std::printf("  round %d: %d of 1000 photos read in 3 s\n", r + 1, lastValue);
    }
    std::printf("1,000 photos in the window, medians:\n");
    std::printf("  Cancel answered (window idle again):    %6.1f ms\n", median(answers));
    std::printf("  workers stopped, work folder removed:   %6.1f ms\n", median(stops));
    std::printf("  longest wait of the event loop:         %6.1f ms\n", median(lateness));
    std::printf("  longest pause of the bar:               %6.1f ms\n", median(gaps));
    return 0;
}
