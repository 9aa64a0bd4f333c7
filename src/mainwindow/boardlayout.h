#pragma once

#include <QList>
#include <QRect>

#include <functional>

// The 105 card places stand in 15 columns and 7 rows. The index order fills a compact block in
// the top-left corner for every card count, so the window can be sized to the first n places.
constexpr int BoardColumns = 15;
constexpr int BoardRows = 7;

// Row and column (from 1) of a place 0 .. 104; {0, 0} for anything else.
QPoint cardPlaceCell(int place); // x = column, y = row

// Where a card place stands, in layout units: 1575 x 1935, left 120 + 1560 (column - 1),
// top 1200 + 1920 (row - 1).
QRect cardPlaceRectLu(int place);

// Every place in reading order: the rows from the top, each from the left.
QList<int> placesInReadingOrder();
// The number a player hears for a place of a deal of `count` cards: its position among the
// places 0 .. count - 1 in reading order, from 1; 0 for a place outside the deal.
int readingNumber(int place, int count);

// Where a key moves the keyboard over the board from place `from`; `holds` tells which places
// still hold a card. Right and Left go to the next such place in reading order (along the row,
// then on into the next or previous row), Down and Up to the next one in the column, Home and
// End to the first and the last. -1 where there is none.
int boardMove(int from, int key, const std::function<bool(int)>& holds);
