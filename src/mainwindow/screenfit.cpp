/*
 * Decides whether the main window fits the screen and, if it does not, finds the largest smaller
 * zoom at which it does.
 */
#include "screenfit.h"

#include "engine/gamestate.h"
#include "widgets/units.h"

#include <algorithm>

bool windowFits(const QSize& client, const QSize& frame, const QSize& assumedFrame,
                const QRect& available) {
    const QSize outer = client + (frame.isEmpty() ? assumedFrame : frame);
    return outer.width() <= available.width() && outer.height() <= available.height();
}

int fittingZoom(int wanted, const QSize& clientLu, const QSize& frame, const QSize& assumedFrame,
                const QRect& available) {
    // Counts down one percent at a time; a wanted zoom above Zoom::Max starts at Zoom::Max
    // instead.
    for (int percent = std::min(wanted, Zoom::Max); percent >= Zoom::Min; --percent) {
        const QSize client(lu(clientLu.width(), percent), lu(clientLu.height(), percent));
        if (windowFits(client, frame, assumedFrame, available))
            return percent;
    }
    return 0;
}
