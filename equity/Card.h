#pragma once
// One playing card, held as a value: rank 2..14 (ace 14) and suit 0..3
// (spades, diamonds, clubs, hearts). A card keeps whatever it is given; the
// main window also stores placeholders with negative values in empty seats.

class CCard {
public:
    CCard(int rank = 0, int suit = 0) : m_rank(rank), m_suit(suit) {}
    CCard(const CCard&) = default;
    CCard& operator=(const CCard&) = default;
    virtual ~CCard() = default;

    int GetRank() const { return m_rank; }
    int GetSuit() const { return m_suit; }

private:
    int m_rank;
    int m_suit;
};
