#pragma once

#include <QRect>

// The 105 card places stand in 15 columns and 7 rows. The index order fills a compact block in
// the top-left corner for every card count, so the window can be sized to the first n places.
constexpr int BoardColumns = 15;
constexpr int BoardRows = 7;

// Row and column (from 1) of a place 0 .. 104; {0, 0} for anything else.
QPoint cardPlaceCell(int place); // x = column, y = row

// Where a card place stands, in layout units: 1575 x 1935, left 120 + 1560 (column - 1),
// top 1200 + 1920 (row - 1).
QRect cardPlaceRectLu(int place);
