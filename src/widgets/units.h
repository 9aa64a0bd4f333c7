#pragma once

#include <QFont>
#include <QRect>

// The layouts are drawn in 1/1440 inch; 15 of them make one logical pixel at a zoom of 100 %
// (Qt scales on HiDPI). Every size of every window comes from here, at the zoom in force
// (GameState::zoomPercent).
int lu(int layoutUnits, int zoomPercent);

// A rectangle given as left, top, width, height in layout units.
QRect luRect(int left, int top, int width, int height, int zoomPercent);

// A font drawn at the zoom: its designed point size (or pixel size) times the zoom.
QFont zoomedFont(const QFont& designed, int zoomPercent);
double zoomedPoints(double points, int zoomPercent);

// A line of `pixels` at 100 %, at the zoom; never thinner than one pixel.
int zoomedLine(int pixels, int zoomPercent);

// The key steps: the next larger and the next smaller step than `percent`; `percent` itself
// when there is none.
int zoomStepUp(int percent);
int zoomStepDown(int percent);
