#pragma once

#include <QtGlobal>

// One step of the picture and back arrows: a step past either end lands on the other end (it
// does not wrap by the remainder, so forward 5 from 18 of 20 gives 1, not 3). Each direction
// checks only its own end, so a number above the last one steps back as it is and forward to 1.
inline qint16 stepWithJump(qint16 current, int delta, qint16 last) {
    const int next = current + delta;
    if (delta < 0 && next < 1)
        return last;
    if (delta > 0 && next > last)
        return 1;
    return qint16(next);
}
