#include "benchsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

void wideOffscreenScreen(QTemporaryDir& dir) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly))
        return;
    config.write(R"({"windowFrameMargins": false, "screens": [{"name": "wide", "x": 0, "y": 0,
                   "width": 1920, "height": 1080}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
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
