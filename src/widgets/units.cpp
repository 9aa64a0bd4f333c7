#include "units.h"

#include <cmath>

int lu(int layoutUnits) {
    return static_cast<int>(std::lround(layoutUnits / 15.0));
}

QRect luRect(int left, int top, int width, int height) {
    return QRect(lu(left), lu(top), lu(width), lu(height));
}
