/*
 * Implements the shared benchmark helpers: order statistics over timing samples, a seeded
 * synthetic JPEG photo, memory figures parsed from /proc/self/status, and process and child CPU
 * clocks. WideOffscreenScreen writes a one-screen JSON config into its own temporary folder and
 * points QT_QPA_PLATFORM at it, so it has to exist before the application object. GameFolders
 * copies the data tree into a temporary working directory and points XDG_DATA_HOME at a second
 * empty temporary folder, ending the process if any step fails. RunningGame then starts the main
 * window in that working directory.
 */
#include "benchsupport.h"

#include "files/settings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <utility>

// The vector is taken by value, so sorting it leaves the caller's samples in their order.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    // Index is p times the count, truncated and clamped to the last element: with 4 values, p =
    // 0.5 gives index 2 (the upper middle) and p = 1 gives 4, clamped to 3 (the largest).
    return values.empty() ? 0 : values[std::min(values.size() - 1, std::size_t(p * values.size()))];
}

double median(std::vector<double> values) {
    return percentile(std::move(values), 0.5);
}

// Soft gradients, shapes and grain.
QByteArray cameraPhoto(int seed) {
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 3000);
    // The hue depends only on the seed: seed 1 gives hue 53 at the top and 173 at the bottom.
    sky.setColorAt(0, QColor::fromHsv((seed * 53) % 360, 90, 240));
    sky.setColorAt(1, QColor::fromHsv((seed * 53 + 120) % 360, 140, 120));
    painter.fillRect(image.rect(), sky);
    // Seeded from the same value, so a given seed always yields the same shapes and grain and runs
    // stay comparable.
    QRandomGenerator random{quint32(seed)};
    for (int i = 0; i < 60; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 120 + random.bounded(100),
                                         100 + random.bounded(150), 180));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(random.bounded(4000), random.bounded(3000), 200 + random.bounded(900),
                            200 + random.bounded(900));
    }
    // Ends painting before the per-pixel pass below writes into the same image.
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Grain lies in -12 .. 11 and is added equally to all three channels, each clamped to
            // 0 .. 255.
            const int grain = int(random.bounded(24)) - 12;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + grain, 255), qBound(0, qGreen(p) + grain, 255),
                           qBound(0, qBlue(p) + grain, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 88);
    return bytes;
}

namespace {

// A memory line of /proc/self/status ("VmRSS:") in MiB, -1 when it cannot be read.
double statusMiB(const QByteArray& key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

} // namespace

double residentMiB() {
    return statusMiB("VmRSS:");
}

double peakMiB() {
    return statusMiB("VmHWM:");
}

WideOffscreenScreen::WideOffscreenScreen(QSize size) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // A platform other than offscreen keeps its own screens, and no config is written.
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    // The config lives in m_dir, which is removed with this object, so the object must outlive the
    // application's start.
    QFile config(m_dir.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly))
        return;
    config.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "wide",
                   "x": 0, "y": 0, "width": %1, "height": %2}]})")
                     .arg(size.width())
                     .arg(size.height())
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

QString treeArgument(int argc, char** argv) {
    // An argument starting with '-' counts as an option, not a tree. The path is made absolute
    // against the current directory now, before GameFolders changes it.
    return QDir(argc > 1 && argv[1][0] != '-' ? QString::fromLocal8Bit(argv[1])
                                              : QStringLiteral("data"))
        .absolutePath();
}

GameState stateIn(const QString& folder) {
    GameState state;
    state.folders.startDir = folder;
    // deriveFolders fills the remaining folders from startDir.
    deriveFolders(state);
    return state;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    // A failed mkpath shows up as a failed open below.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as failure, not only a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

GameFolders::GameFolders(const QString& tree) {
    // cp keeps the tree exactly as generated (names with umlauts, empty folders).
    const bool made =
        m_copy.isValid() && m_userData.isValid() &&
        QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-R"), tree + QStringLiteral("/."),
                                                 m_copy.path()}) == 0 &&
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_userData.path())) &&
        QDir::setCurrent(m_copy.path());
    if (!made) {
        std::fprintf(stderr, "cannot copy the data tree %s\n", qPrintable(tree));
        std::exit(1);
    }
    // A game started in the build's tree may have left them.
    QFile::remove(m_copy.filePath(QStringLiteral("KXX/KX_Start.ini")));
    // With both files gone the game sees no settings and no kept game, as at a first start.
    QFile::remove(m_copy.filePath(QStringLiteral("KXX/KX_Spielstand.dat")));
}

QString GameFolders::userFile(const QString& relative) const {
    // For example userFile("a/b") gives <user temp>/superklappix/a/b.
    return m_userData.filePath(QStringLiteral("superklappix/") + relative);
}

RunningGame::RunningGame(Sound sound) {
    // An empty ender keeps the benchmark process alive when the game would end the program.
    window.setProcessEnder([] {});
    window.startSequence();
    // After the start sequence, which sets the start values.
    if (sound == Sound::Off)
        state.settings.soundOff = -1;
    window.show();
}

double processorSeconds() {
    timespec now{};
    // Counts processor time of all threads of this process, not wall time.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

double childrenProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    // Adds user and system time of the waited-for children.
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
