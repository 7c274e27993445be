#pragma once
// The deck and the dealt-card test of the board walk. Deck position p holds
// the card of suit p / 13 and rank p % 13 + 2: each suit runs from its two to
// its ace.

#include "equity/Card.h"

inline constexpr int kDeckSize = 52;

// Gives the 52 constructed cards at `deck` their deck-order values.
void BuildDeck(CCard* deck);

// True when one of the first `dealtCount` dealt cards has the rank and suit of
// `card`. A plain scan: ranks are compared first, suits only on a rank match.
inline bool IsCardDealt(const CCard* dealt, CCard card, int dealtCount)
{
    for (int i = 0; i < dealtCount; ++i) {
        if (card.GetRank() != dealt[i].GetRank()) {
            continue;
        }
        if (card.GetSuit() != dealt[i].GetSuit()) {
            continue;
        }
        return true;
    }
    return false;
}
