#pragma once

#include <QtGlobal>

// How large the windows are drawn: a percentage of their designed size, remembered per user in
// the user folder. The keys step through Steps; fitting the main window to a small screen may go
// down to Min.
struct Zoom {
    static constexpr int Normal = 100;
    static constexpr int Min = 60;
    static constexpr int Max = 300;
    static constexpr int Steps[] = {75, 90, 100, 125, 150, 175, 200, 250, 300};

    qint16 wanted = Normal;  // the player's choice
    qint16 percent = Normal; // in force: the choice, lowered while the main window would not
                             // fit the screen at it
};
