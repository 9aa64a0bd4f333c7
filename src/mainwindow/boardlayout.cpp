#include "boardlayout.h"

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
    return QRect(120 + 1560 * (cell.x() - 1), 1200 + 1920 * (cell.y() - 1), 1575, 1935);
}
