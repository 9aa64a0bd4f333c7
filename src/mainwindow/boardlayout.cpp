/*
 * Maps the 105 card places to cells of a fixed grid and derives from it positions, reading order,
 * spoken numbers and keyboard moves. Every function searches the same grid table, so changing a
 * number there moves that place everywhere at once.
 */
#include "boardlayout.h"

#include "engine/gamestate.h"

namespace {
// clang-format off
constexpr int grid[BoardRows][BoardColumns] = {
    { 0,  1,  2,  3,  4, 15, 18, 28, 40, 45, 60, 77, 84, 91,  98},
    { 5,  6,  7,  8,  9, 16, 19, 29, 41, 46, 61, 78, 85, 92,  99},
    {10, 11, 12, 13, 14, 17, 20, 30, 42, 47, 62, 79, 86, 93, 100},
    {21, 22, 23, 24, 25, 26, 27, 31, 43, 48, 63, 80, 87, 94, 101},
    {32, 33, 34, 35, 36, 37, 38, 39, 44, 49, 64, 81, 88, 95, 102},
    {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 65, 82, 89, 96, 103},
    {66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 83, 90, 97, 104},
};
// clang-format on
} // namespace

// Searches the grid cell by cell. Place 15 stands in the first row, sixth column, and gives (6,
// 1).
QPoint cardPlaceCell(int place) {
    for (int row = 1; row <= BoardRows; ++row) {
        for (int column = 1; column <= BoardColumns; ++column) {
            if (grid[row - 1][column - 1] == place)
                return QPoint(column, row);
        }
    }
    return QPoint(0, 0);
}

QRect cardPlaceRectLu(int place) {
    const QPoint cell = cardPlaceCell(place);
    if (cell.x() == 0)
        return QRect();
    // Steps of 1560 and 1920 against sizes of 1575 and 1935 make neighbouring places overlap by 15
    // units. Place 15 gives left 120 + 1560 * 5 = 7920 and top 1200.
    return QRect(120 + 1560 * (cell.x() - 1), 1200 + 1920 * (cell.y() - 1), 1575, 1935);
}

QList<int> placesInReadingOrder() {
    QList<int> places;
    places.reserve(Card::Places);
    for (const auto& row : grid)
        for (int place : row)
            places.append(place);
    return places;
}

// Counts only places below count. For count 12, row one yields 0 to 4 and skips 15 onward, so
// place 5 is number 6.
int readingNumber(int place, int count) {
    int number = 0;
    for (const auto& row : grid) {
        for (int p : row) {
            if (p >= count)
                continue;
            ++number;
            if (p == place)
                return number;
        }
    }
    return 0;
}

// Home and End ignore from. Left and Right need from to be in the grid, and Up and Down never
// leave its column or wrap.
int boardMove(int from, int key, const std::function<bool(int)>& holds) {
    const QList<int> order = placesInReadingOrder();
    const int at = order.indexOf(from);
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End: {
        const bool home = key == Qt::Key_Home;
        for (int i = 0; i < order.size(); ++i) {
            const int place = order[home ? i : order.size() - 1 - i];
            if (holds(place))
                return place;
        }
        return -1;
    }
    case Qt::Key_Right:
    case Qt::Key_Left: {
        if (at < 0)
            return -1;
        const int step = key == Qt::Key_Right ? 1 : -1;
        for (int i = at + step; i >= 0 && i < order.size(); i += step) {
            if (holds(order[i]))
                return order[i];
        }
        return -1;
    }
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const QPoint cell = cardPlaceCell(from);
        if (cell.x() == 0)
            return -1;
        const int step = key == Qt::Key_Down ? 1 : -1;
        for (int row = cell.y() + step; row >= 1 && row <= BoardRows; row += step) {
            const int place = grid[row - 1][cell.x() - 1];
            if (holds(place))
                return place;
        }
        return -1;
    }
    default:
        return -1;
    }
}
