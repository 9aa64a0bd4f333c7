#pragma once

#include <QtGlobal>

class QWidget;

// Places a window on its screen. Mode 4 centres it: left = screen width / 2 - window width / 2,
// top likewise; a window larger than the screen gets negative values. Other modes do nothing.
void placeWindow(QWidget* window, qint16 mode);

// Gives a window the sunken client edge: a 2-pixel sunken frame drawn over the window's border,
// on top of its controls and blind to the mouse. Calling it again changes nothing.
void sinkWindowEdge(QWidget* window);
bool hasSunkenEdge(const QWidget* window);

// Closes every top-level window, one after the other in the order the application lists them.
void unloadAllWindows();
