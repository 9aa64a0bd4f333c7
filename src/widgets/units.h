#pragma once

#include <QRect>

// The layouts are drawn in 1/1440 inch; 15 of them make one logical pixel (Qt scales on HiDPI).
int lu(int layoutUnits);

// A rectangle given as left, top, width, height in layout units.
QRect luRect(int left, int top, int width, int height);
