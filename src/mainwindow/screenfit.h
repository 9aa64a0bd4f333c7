#pragma once

#include <QRect>
#include <QSize>

// Whether a window with this client area and frame fits the screen's available area (without
// the panels). A frame not known yet (before the window manager drew one) counts as
// `assumedFrame`.
bool windowFits(const QSize& client, const QSize& frame, const QSize& assumedFrame,
                const QRect& available);

// The largest zoom (percent) from `wanted` down to Zoom::Min at which a window whose client area
// is `clientLu` layout units fits, the frame counted as windowFits does; 0 when it fits at none.
int fittingZoom(int wanted, const QSize& clientLu, const QSize& frame, const QSize& assumedFrame,
                const QRect& available);
