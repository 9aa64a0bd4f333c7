#pragma once

#include "gamestate.h"

#include <QVector>

// What lies on the table: the card on each place of the deal and whether it lies face down, face
// up, or is gone (taken with its pair, a joker or a bonus card carried out). The engine changes
// it; the window only draws what it says.
class Board {
public:
    enum class Side : quint8 { Down, Up, Gone };

    // A new deal: faces[p] on place p, every card face down.
    void lay(const QVector<CardCode>& faces);

    int size() const { return int(m_places.size()); }
    // The card on a place of the deal, 0 once it is gone or for a place beyond the deal.
    CardCode face(int place) const;
    // The card dealt on a place, gone or not (0 beyond the deal).
    CardCode faceDealt(int place) const { return holds(place) ? m_places[place].face : 0; }
    // Gone for a place beyond the deal.
    Side side(int place) const;
    bool isOnBoard(int place) const { return side(place) != Side::Gone; }
    QVector<CardCode> faces() const;

    // The cards still on the table: all of them, the jokers, the bonus cards.
    int cardsLeft() const { return size() - m_gone; }
    int jokersLeft() const { return left(Card::Joker); }
    int bonusLeft() const { return left(Card::Bonus); }

    // Places beyond the deal are left alone.
    void turnUp(int place) { set(place, Side::Up); }
    void turnDown(int place) { set(place, Side::Down); }
    void take(int place) { set(place, Side::Gone); }

    bool operator==(const Board&) const = default;

private:
    struct Place {
        CardCode face = Card::Empty;
        Side side = Side::Down;
        bool operator==(const Place&) const = default;
    };
    bool holds(int place) const { return place >= 0 && place < m_places.size(); }
    void set(int place, Side side);
    int left(CardCode face) const;

    QVector<Place> m_places;
    int m_gone = 0; // kept, not counted: every click asks how many cards are left
};
