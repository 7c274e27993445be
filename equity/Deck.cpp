/*
 * Fills the deck in suit order: position 14, for example, holds suit 1's three.
 */
#include "equity/Deck.h"

void BuildDeck(CCard* deck)
{
    for (int suit = 0; suit < 4; ++suit) {
        for (int rankIndex = 0; rankIndex < 13; ++rankIndex) {
            deck[suit * 13 + rankIndex] = CCard(rankIndex + 2, suit);
        }
    }
}
