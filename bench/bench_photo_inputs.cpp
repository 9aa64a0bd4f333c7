// The slowest inputs of the photo reading: every file of the given folders (the fuzz corpus of the
// photo reader, a folder of inputs a long fuzzing run kept) plus pictures made here that are costly
// by their shape (long strips narrower or lower than a card, in every format, and small files that
// claim many pixels), each read by the photo window's reading several times. Prints the slowest
// inputs by the median of their rounds, in wall time and in processor time (which another program's
// load hardly changes), and the worst of each kind.
//
//   bench_photo_inputs [rounds (3)] [folder ...]     (default folder: fuzz/corpus/photo)
#include "benchsupport.h"
#include "platform/photoimport.h"

#include "photosupport.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Pictures costly by their shape or by what they claim for their bytes.
QStringList madeInputs(const QString& folder) {
    QStringList files;
    const auto save = [&](const QImage& image, const QString& name, const char* format) {
        const QString file = QDir(folder).filePath(name);
        // Qt writes no GIF: the picture library does.
        const bool written = qstrcmp(format, "gif") == 0 ? saveWithLibrary(image, file)
                                                         : QImageWriter(file, format).write(image);
        if (written)
            files << file;
        else
            std::fprintf(stderr, "could not write %s\n", qPrintable(name));
    };
    const auto strip = [](QSize size) {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(40, 120, 200));
        for (int y = 0; y < size.height(); y += 97)
            painter.fillRect(QRect(0, y, size.width(), 13), QColor((y * 7) % 255, 200, 90));
        return image;
    };
    for (const char* format : {"png", "gif", "jpg", "bmp"}) {
        save(strip({130, 65000}), QStringLiteral("strip_130x65000.%1").arg(QLatin1String(format)),
             format);
        save(strip({65000, 160}), QStringLiteral("strip_65000x160.%1").arg(QLatin1String(format)),
             format);
    }
    // One colour over many pixels: a few kilobytes that decode to tens of megabytes.
    QImage plain(7000, 7000, QImage::Format_RGB32);
    plain.fill(QColor(200, 60, 60));
    save(plain, QStringLiteral("plain_7000x7000.png"), "png");
    save(plain, QStringLiteral("plain_7000x7000.gif"), "gif");
    // At the edge of what a small file may claim: 8 million pixels.
    QImage grey(3200, 2500, QImage::Format_Grayscale8);
    grey.fill(128);
    save(grey, QStringLiteral("plain_3200x2500.png"), "png");
    save(strip({130, 61000}), QStringLiteral("strip_130x61000.png"), "png");
    save(strip({61000, 130}), QStringLiteral("strip_61000x130.png"), "png");
    // Just under a megabyte, with the 10 million pixels a file of its size may hold.
    QImage mixed(3200, 3100, QImage::Format_RGB32);
    mixed.fill(QColor(30, 90, 160));
    quint32 noise = 12345;
    for (int y = 0; y < 560; ++y) {
        auto* row = reinterpret_cast<QRgb*>(mixed.scanLine(y));
        for (int x = 0; x < 600; ++x) {
            noise = noise * 1664525u + 1013904223u;
            row[x] = 0xff000000u | (noise >> 8);
        }
    }
    save(mixed, QStringLiteral("mixed_3200x3100.png"), "png");
    return files;
}

struct Timing {
    QString file;
    qint64 bytes = 0;
    double wall = 0;
    double cpu = 0;
    PhotoProblem problem = PhotoProblem::None;
};

} // namespace

int main(int argc, char** argv) {
    const WideOffscreenScreen screen;
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 3;
    QStringList folders;
    for (int i = 2; i < argc; ++i)
        folders << QString::fromLocal8Bit(argv[i]);
    if (folders.isEmpty())
        folders << QStringLiteral("fuzz/corpus/photo");

    QStringList files;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
            files << dir.filePath(name);
    }
    const int collected = int(files.size());
    QTemporaryDir place;
    files << madeInputs(place.path());

    // The library is started by the first photo: not counted against it.
    (void)makeCardPicture(files.value(0));
    std::vector<Timing> timings;
    for (const QString& file : files) {
        std::vector<double> walls, cpus;
        Timing timing{file, QFileInfo(file).size()};
        for (int r = 0; r < rounds; ++r) {
            const double cpu = processorSeconds();
            const qint64 wall =
                nanosecondsOf([&] { timing.problem = makeCardPicture(file).problem; });
            cpus.push_back(processorSeconds() - cpu);
            walls.push_back(double(wall) / 1e9);
        }
        timing.wall = median(walls);
        timing.cpu = median(cpus);
        timings.push_back(timing);
    }
    std::sort(timings.begin(), timings.end(),
              [](const Timing& a, const Timing& b) { return a.wall > b.wall; });
    const auto worst = [&](bool made) {
        for (const Timing& t : timings) {
            if (t.file.startsWith(place.path()) == made)
                return t;
        }
        return Timing{};
    };
    std::printf("%d inputs from %s and %d made here, medians of %d rounds\n", collected,
                qPrintable(folders.join(QStringLiteral(", "))), int(files.size()) - collected,
                rounds);
    std::printf("%10s %10s %10s %8s  %s\n", "wall ms", "cpu ms", "bytes", "card", "input");
    for (size_t i = 0; i < std::min<size_t>(10, timings.size()); ++i) {
        const Timing& t = timings[i];
        std::printf("%10.1f %10.1f %10lld %8s  %s\n", t.wall * 1e3, t.cpu * 1e3, t.bytes,
                    t.problem == PhotoProblem::None ? "yes" : "no",
                    qPrintable(QFileInfo(t.file).fileName()));
    }
    const Timing collectedWorst = worst(false), madeWorst = worst(true);
    std::printf("slowest collected input: %.1f ms (%s)\n", collectedWorst.wall * 1e3,
                qPrintable(QFileInfo(collectedWorst.file).fileName()));
    std::printf("slowest made input:      %.1f ms (%s)\n", madeWorst.wall * 1e3,
                qPrintable(QFileInfo(madeWorst.file).fileName()));
    return 0;
}
