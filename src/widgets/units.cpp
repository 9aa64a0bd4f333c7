/*
 * Converts layout units to pixels at a zoom, and steps up or down through Zoom::Steps.
 */
#include "units.h"

#include "engine/gamestate.h"

#include <algorithm>
#include <cmath>

// layoutUnits × percent / 1500 equals units/15 pixels times percent/100: lu(300, 100) = 20 and
// lu(300, 150) = 30. std::lround rounds halves away from zero.
int lu(int layoutUnits, int zoomPercent) {
    return static_cast<int>(std::lround(layoutUnits * static_cast<double>(zoomPercent) / 1500.0));
}

QRect luRect(int left, int top, int width, int height, int zoomPercent) {
    return QRect(lu(left, zoomPercent), lu(top, zoomPercent), lu(width, zoomPercent),
                 lu(height, zoomPercent));
}

double zoomedPoints(double points, int zoomPercent) {
    return zoomPercent == Zoom::Normal ? points : points * zoomPercent / 100.0;
}

QFont zoomedFont(const QFont& designed, int zoomPercent) {
    if (zoomPercent == Zoom::Normal)
        return designed;
    QFont font = designed;
    // A font set in points scales its point size. A font set in pixels goes back to layout units
    // (×15) first: 12 px at 150 % gives lu(180, 150) = 18, and never less than 1.
    if (designed.pointSizeF() > 0)
        font.setPointSizeF(zoomedPoints(designed.pointSizeF(), zoomPercent));
    else if (designed.pixelSize() > 0)
        font.setPixelSize(std::max(1, lu(designed.pixelSize() * 15, zoomPercent)));
    return font;
}

int zoomedLine(int pixels, int zoomPercent) {
    return std::max(1, lu(pixels * 15, zoomPercent));
}

int zoomStepUp(int percent) {
    // Takes the first step above percent. zoomStepDown() keeps the last step below it. Both are
    // the neighbours only if Zoom::Steps is in ascending order.
    for (int step : Zoom::Steps) {
        if (step > percent)
            return step;
    }
    return percent;
}

int zoomStepDown(int percent) {
    int below = percent;
    for (int step : Zoom::Steps) {
        if (step < percent)
            below = step;
    }
    return below;
}
