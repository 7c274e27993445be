#pragma once
// The main window's numbering of the 52 cards. A card number is 1..52: the
// suit column (0 spades, 1 diamonds, 2 clubs, 3 hearts) times 13, plus 1 for
// the ace and 2..13 for two to king. The card panel's buttons run by rank
// instead, two to ace down each column, so the ace has the first card number
// of its suit but the last control id of its column.

#include "resource.h"

namespace corvex {

inline constexpr int kCardCount = 52;
inline constexpr int kCardsPerSuit = 13;

constexpr bool IsCardNumber(int cardNumber) { return cardNumber >= 1 && cardNumber <= kCardCount; }

// 2..14, the ace 14.
constexpr int CardRank(int cardNumber)
{
    int rank = cardNumber % kCardsPerSuit;
    return rank < 2 ? rank + kCardsPerSuit : rank;
}

// 0..3, the column of the card panel.
constexpr int CardSuit(int cardNumber) { return (cardNumber - 1) / kCardsPerSuit; }

// The row of the card panel, 0 for the two down to 12 for the ace.
constexpr int CardRow(int cardNumber) { return CardRank(cardNumber) - 2; }

constexpr int CardButtonId(int cardNumber)
{
    return IDC_SPADES_2 + kCardsPerSuit * CardSuit(cardNumber) + CardRow(cardNumber);
}

// The card number of a card panel button, from its control id.
constexpr int CardNumberOfButton(int controlId)
{
    int suit = (controlId - IDC_SPADES_2) / kCardsPerSuit;
    int row = (controlId - IDC_SPADES_2) % kCardsPerSuit;
    return kCardsPerSuit * suit + (row == 12 ? 1 : row + 2);
}

}  // namespace corvex
