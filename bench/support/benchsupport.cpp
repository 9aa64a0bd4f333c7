#include "benchsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Soft gradients, shapes and grain.
QByteArray cameraPhoto(int seed) {
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 3000);
    sky.setColorAt(0, QColor::fromHsv((seed * 53) % 360, 90, 240));
    sky.setColorAt(1, QColor::fromHsv((seed * 53 + 120) % 360, 140, 120));
    painter.fillRect(image.rect(), sky);
    QRandomGenerator random{quint32(seed)};
    for (int i = 0; i < 60; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 120 + random.bounded(100),
                                         100 + random.bounded(150), 180));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(random.bounded(4000), random.bounded(3000), 200 + random.bounded(900),
                            200 + random.bounded(900));
    }
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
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

void wideOffscreenScreen(QTemporaryDir& dir, QSize size) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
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
    return QDir(argc > 1 && argv[1][0] != '-' ? QString::fromLocal8Bit(argv[1])
                                              : QStringLiteral("data"))
        .absolutePath();
}

bool workInCopyOf(const QString& tree, QTemporaryDir& copy) {
    if (copy.isValid() &&
        QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-R"), tree + "/.", copy.path()}) ==
            0 &&
        QDir::setCurrent(copy.path()))
        return true;
    std::fprintf(stderr, "cannot copy the data tree %s\n", qPrintable(tree));
    return false;
}

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

double childrenProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
