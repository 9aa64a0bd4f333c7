// A sound file through isCompleteWave, the check in front of Qt Multimedia (which never finishes
// loading a cut-short WAVE and then blocks when destroyed). Whatever it accepts must start as a
// RIFF WAVE and hold a format chunk with channels, rate and bits, and a data chunk whose body ends
// inside the file; bytes after an accepted file never change the answer.
//
//   fuzz_wave -max_total_time=3600 fuzz/corpus/wave
#include "fuzzsupport.h"

#include "platform/sound.h"

#include <QtEndian>

using fuzz::check;

namespace {

quint32 le32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

bool accepted(const QByteArray& content) {
    return isCompleteWave(fuzz::put(QStringLiteral("KXX/Karte1.wst"), content));
}

// The shortest prefix still accepted: the answer only grows with the file.
qsizetype shortestAccepted(const QByteArray& content) {
    qsizetype low = 0;
    qsizetype high = content.size();
    while (low < high) {
        const qsizetype mid = (low + high) / 2;
        if (accepted(content.left(mid)))
            high = mid;
        else
            low = mid + 1;
    }
    return high;
}

// A "data" chunk whose body ends exactly at end, after a usable "fmt " chunk.
bool dataChunkEndsAt(const QByteArray& b, qsizetype end) {
    for (qsizetype p = 12; p + 8 <= end; ++p) {
        if (b.mid(p, 4) != "data" || qint64(p) + 8 + le32(b, p + 4) != end)
            continue;
        for (qsizetype q = 12; q + 8 + 16 <= p; ++q) {
            if (b.mid(q, 4) != "fmt " || le32(b, q + 4) < 16)
                continue;
            const quint16 channels = qFromLittleEndian<quint16>(b.constData() + q + 10);
            const quint32 rate = le32(b, q + 12);
            const quint16 bits = qFromLittleEndian<quint16>(b.constData() + q + 22);
            if (channels != 0 && rate != 0 && bits != 0)
                return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content = fuzz::bytes(data, size);
    if (!accepted(content))
        return 0;
    check(content.startsWith("RIFF") && content.mid(8, 4) == "WAVE", "RIFF WAVE header");
    check(accepted(content + QByteArray(9, '\xFF')), "trailing bytes change nothing");
    const qsizetype end = shortestAccepted(content);
    check(dataChunkEndsAt(content, end), "a whole data chunk after a usable format chunk");
    return 0;
}
