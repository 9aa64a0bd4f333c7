// Launch to the first whole frame on screen, for programs taking turns: how long a program takes
// from its start until its window shows what it shows once settled. A window mapped but not yet
// drawn does not count, nor does a frame drawn in parts. Each program is started once to learn
// its window (found with xdotool) and what three rows across it show after a second; in the timed
// runs those rows are read from the screen every half millisecond until at least 99.5 % of their
// pixels are as settled. Run it on the X server the programs show on, from the folder they are
// started in.
// Usage: bench_firstframe RUNS LABEL 'ENV=VALUE ... PROGRAM ARGS' [LABEL '...' ...]
// (each command is split at blanks; leading NAME=VALUE words set its environment)
#include "benchsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Program {
    QString label;
    QString file;
    QStringList arguments;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QRect window;
    std::vector<QImage> settled;
    std::vector<double> times; // ms
};

Program parse(const QString& label, const QString& command) {
    Program program;
    program.label = label;
    QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    while (!words.isEmpty() && words.first().contains(QLatin1Char('=')) &&
           !words.first().startsWith(QLatin1Char('/'))) {
        const QString word = words.takeFirst();
        const qsizetype at = word.indexOf(QLatin1Char('='));
        program.environment.insert(word.left(at), word.mid(at + 1));
    }
    if (!words.isEmpty())
        program.file = words.takeFirst();
    program.arguments = words;
    return program;
}

QString run(const QString& file, const QStringList& arguments) {
    QProcess process;
    process.start(file, arguments);
    process.waitForFinished(5000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The window of the process, once xdotool sees it on screen.
QRect findWindow(qint64 pid) {
    for (int i = 0; i < 400; ++i) {
        const QString id = run(QStringLiteral("xdotool"),
                               {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--pid"), QString::number(pid)})
                               .split(QLatin1Char('\n'))
                               .value(0);
        if (!id.isEmpty()) {
            QThread::msleep(1000);
            QRect r;
            for (const QString& line :
                 run(QStringLiteral("xdotool"),
                     {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id})
                     .split(QLatin1Char('\n'))) {
                const QString value = line.section(QLatin1Char('='), 1);
                if (line.startsWith(QLatin1String("X=")))
                    r.moveLeft(value.toInt());
                else if (line.startsWith(QLatin1String("Y=")))
                    r.moveTop(value.toInt());
                else if (line.startsWith(QLatin1String("WIDTH=")))
                    r.setWidth(value.toInt());
                else if (line.startsWith(QLatin1String("HEIGHT=")))
                    r.setHeight(value.toInt());
            }
            return r;
        }
        QThread::msleep(10);
    }
    return {};
}

std::vector<QImage> rows(const QRect& window) {
    std::vector<QImage> images;
    QScreen* screen = QGuiApplication::primaryScreen();
    for (int quarter = 1; quarter <= 3; ++quarter)
        images.push_back(screen
                             ->grabWindow(0, window.left(),
                                          window.top() + window.height() * quarter / 4,
                                          window.width(), 1)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32));
    return images;
}

bool likeSettled(const std::vector<QImage>& now, const std::vector<QImage>& settled) {
    qint64 same = 0;
    qint64 all = 0;
    for (size_t i = 0; i < now.size(); ++i) {
        const int n = std::min(now[i].width(), settled[i].width());
        const auto* a = reinterpret_cast<const QRgb*>(now[i].constScanLine(0));
        const auto* b = reinterpret_cast<const QRgb*>(settled[i].constScanLine(0));
        for (int x = 0; x < n; ++x)
            same += a[x] == b[x] ? 1 : 0;
        all += settled[i].width();
    }
    return all > 0 && same * 1000 >= all * 995;
}

void stop(QProcess& process) {
    process.terminate();
    if (!process.waitForFinished(3000))
        process.kill();
    process.waitForFinished(1000);
    QThread::msleep(200); // the window gone from the screen
}

bool learn(Program& program) {
    QProcess process;
    process.setProcessEnvironment(program.environment);
    process.start(program.file, program.arguments);
    if (!process.waitForStarted())
        return false;
    program.window = findWindow(process.processId());
    if (program.window.isValid())
        program.settled = rows(program.window);
    stop(process);
    return program.window.isValid();
}

void timeOnce(Program& program) {
    QProcess process;
    process.setProcessEnvironment(program.environment);
    QElapsedTimer clock;
    clock.start();
    process.start(program.file, program.arguments);
    while (clock.elapsed() < 10000 && !likeSettled(rows(program.window), program.settled))
        QThread::usleep(500);
    program.times.push_back(double(clock.nsecsElapsed()) / 1e6);
    stop(process);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 || args.size() % 2 != 0) {
        std::fprintf(stderr,
                     "usage: bench_firstframe RUNS LABEL 'COMMAND' [LABEL 'COMMAND' ...]\n");
        return 2;
    }
    const int runs = args[1].toInt();
    std::vector<Program> programs;
    for (qsizetype i = 2; i + 1 < args.size(); i += 2)
        programs.push_back(parse(args[i], args[i + 1]));
    for (Program& program : programs) {
        if (!learn(program)) {
            std::fprintf(stderr, "no window from %s\n", qPrintable(program.label));
            return 1;
        }
    }
    for (int run = 0; run < runs; ++run)
        for (Program& program : programs)
            timeOnce(program);
    const double floor = median(programs.front().times);
    for (const Program& program : programs) {
        std::printf("%-12s first whole frame %6.1f ms (median of %d)  %.2f x %s\n",
                    qPrintable(program.label), median(program.times), runs,
                    median(program.times) / floor, qPrintable(programs.front().label));
    }
    return 0;
}
