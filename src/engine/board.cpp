/*
 * Stores the deal as places with a face and a side, plus a running count of gone places so that
 * cardsLeft() needs no scan; every side change passes through set(), which keeps that count right.
 */
#include "board.h"

void Board::lay(const QVector<CardCode>& faces) {
    m_places.resize(faces.size());
    // Every place starts face down, so none is gone.
    m_gone = 0;
    for (qsizetype p = 0; p < faces.size(); ++p)
        m_places[p] = {faces[p], Side::Down};
}

CardCode Board::face(int place) const {
    return holds(place) && m_places[place].side != Side::Gone ? m_places[place].face : 0;
}

Board::Side Board::side(int place) const {
    return holds(place) ? m_places[place].side : Side::Gone;
}

QVector<CardCode> Board::faces() const {
    QVector<CardCode> out;
    out.reserve(m_places.size());
    for (const Place& place : m_places)
        out << place.face;
    return out;
}

int Board::left(CardCode face) const {
    int n = 0;
    for (const Place& place : m_places)
        n += place.side != Side::Gone && place.face == face ? 1 : 0;
    return n;
}

void Board::set(int place, Side side) {
    if (!holds(place))
        return;
    Side& now = m_places[place].side;
    // Up to Gone adds 1, Gone to Down subtracts 1, Gone to Gone adds 0.
    m_gone += (side == Side::Gone ? 1 : 0) - (now == Side::Gone ? 1 : 0);
    now = side;
}
