#include "random.h"

#include <QTime>

#include <cmath>

ClockRandom::ClockRandom()
    : ClockRandom(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay() / 1000)) {}

ClockRandom::ClockRandom(quint32 seed) : m_state(seed) {}

double ClockRandom::next() {
    // SplitMix64: every seed (0 included) gives a full-period, well-mixed sequence.
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53; // 53 bits: [0, 1)
}

qint16 drawFrom(RandomSource& random, int m) {
    // The value is drawn even for m <= 0, so that the sequence of draws never depends on m.
    const double r = random.next();
    if (m <= 0)
        return 1;
    const float product = static_cast<float>(r) * static_cast<float>(m);
    // float(r) of a value just below 1 is 1.0f, so the product can be m itself; a scripted
    // source may hand anything, NaN included. Clamp before converting.
    if (!(product >= 0.0f))
        return 1;
    if (product >= static_cast<float>(m))
        return static_cast<qint16>(m > 32767 ? 32767 : m);
    const int k = static_cast<int>(std::floor(product)) + 1;
    return static_cast<qint16>(k > m ? m : k);
}
