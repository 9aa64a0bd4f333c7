#include "board.h"

void Board::lay(const QVector<CardCode>& faces) {
    m_places.resize(faces.size());
    for (qsizetype p = 0; p < faces.size(); ++p)
        m_places[p] = {faces[p], Side::Down};
}

CardCode Board::face(int place) const {
    return holds(place) && m_places[place].side != Side::Gone ? m_places[place].face : 0;
}

Board::Side Board::side(int place) const {
    return holds(place) ? m_places[place].side : Side::Gone;
}

void Board::set(int place, Side side) {
    if (holds(place))
        m_places[place].side = side;
}
