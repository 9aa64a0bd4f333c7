#pragma once

#include <QtGlobal>

// The game's one source of uniform values in [0, 1). Injectable so tests can script draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// Seeded from the clock (seconds since midnight) at program start.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    explicit ClockRandom(quint32 seed);
    double next() override;

private:
    quint64 m_state;
};

// "Draw from 1 .. m": integer part of r * m in single precision, plus 1. Clamped to m, because
// the float product of a value just below 1 can round up to m itself. m <= 0 gives 1.
qint16 drawFrom(RandomSource& random, int m);
