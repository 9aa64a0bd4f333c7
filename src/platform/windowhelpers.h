#pragma once

#include <QtGlobal>

class QWidget;

class QSize;

// Centres a window on its screen, frame included: left = screen width / 2 - window width / 2,
// top likewise; a window larger than the screen gets negative values.
void centreWindow(QWidget* window);

// What the window manager's frame adds to a window's client area (empty while the window has
// no frame yet, and on platforms that draw none).
QSize windowFrameExtra(const QWidget* window);

// Gives a window the sunken client edge: a sunken frame of two lines of lineWidth pixels each (2
// pixels at 100 %) drawn over the window's border, on top of its controls and blind to the
// mouse. Calling it again only sets the width of the lines.
void sinkWindowEdge(QWidget* window, int lineWidth = 1);
bool hasSunkenEdge(const QWidget* window);

// Closes every top-level window, one after the other in the order the application lists them.
void unloadAllWindows();
