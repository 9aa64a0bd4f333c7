// In-process figures for the file layer: the whole loading sequence on a catalogue of 45 groups,
// and the case-insensitive lookup on its fast path (exact name) and slow path (other case).
// Prints the median of several rounds; run by hand, never as a test.
#include "benchsupport.h"
#include "files/pathresolver.h"
#include "files/records.h"
#include "files/settings.h"
#include "files/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void writeRecords(const QString& path, const std::function<void(RecordWriter&)>& fill) {
    RecordWriter out;
    fill(out);
    out.commit(path);
}

// The time of one call, the median over rounds of perRound calls each.
double medianMicros(int rounds, int perRound, const std::function<void()>& work) {
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        const auto round = [&] {
            for (int i = 0; i < perRound; ++i)
                work();
        };
        times.push_back(microsecondsOf(round) / perRound);
    }
    return median(times);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    GameState state = stateIn(dir.path());
    QDir().mkpath(state.folders.dataDir);
    writeFile(state.folders.programDir + "KXP/Tiere/K0007.jpg", QByteArray());

    const int groups = 45;
    writeRecords(state.folders.dataDir + "KX_Max.ini", [&](RecordWriter& out) {
        out.text(fileHeader());
        out.text("[Gruppen]");
        out.number(groups);
        out.text("[Rücken]");
        out.number(20);
    });
    writeRecords(state.folders.dataDir + "KX_KDaten.dat", [&](RecordWriter& out) {
        out.text("Katalog");
        for (int g = 1; g <= groups; ++g) {
            out.text(QString("Gruppe %1").arg(g));
            out.text("Tiere");
            out.number(4);
            out.number(60);
            out.number(g % 4);
        }
    });
    writeRecords(state.folders.dataDir + "Sprache_de.dat", [&](RecordWriter& out) {
        out.text("Texte");
        for (int g = 1; g <= groups; ++g) {
            out.text(QString::number(g));
            out.text(QString("Titel %1").arg(g));
            out.text(QString(300, QChar(u'ä')));
        }
    });
    writeStartSettings(state);

    IgnoreCatalogueFailure failure;
    const double load = medianMicros(9, 50, [&] { loadStartData(state, failure); });
    const double write = medianMicros(9, 50, [&] { writeStartSettings(state); });
    const QString exact = state.folders.programDir + "KXP/Tiere/K0007.jpg";
    const QString other = state.folders.programDir + "kxp/TIERE/k0007.JPG";
    const double fast = medianMicros(9, 2000, [&] { resolvePath(exact); });
    const double slow = medianMicros(9, 2000, [&] { resolvePath(other); });

    std::printf("loadStartData (45 groups, name list missing): %8.1f us\n", load);
    std::printf("writeStartSettings (atomic replace):          %8.1f us\n", write);
    std::printf("resolvePath, exact name:                      %8.2f us\n", fast);
    std::printf("resolvePath, every component in other case:   %8.2f us\n", slow);
    return 0;
}
