#include "screenfit.h"

bool windowFits(const QSize& client, const QSize& frame, const QSize& assumedFrame,
                const QRect& available) {
    const QSize outer = client + (frame.isEmpty() ? assumedFrame : frame);
    return outer.width() <= available.width() && outer.height() <= available.height();
}
