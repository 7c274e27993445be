/*
 * Checks that BuildDeck fills 52 slots suit by suit, ranks 2 to 14 within each suit. It also
 * checks that IsCardDealt reports a card only when both its rank and its suit equal one of the
 * first n entries.
 */
#include "equity/Deck.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

TEST(BuildDeck, LaysOutEachSuitFromTwoToAce)
{
    CCard deck[kDeckSize];
    for (CCard& card : deck) {
        card = CCard(-9, 7);  // whatever it held before does not matter
    }
    BuildDeck(deck);
    std::set<std::pair<int, int>> seen;
    for (int position = 0; position < kDeckSize; ++position) {
        // Position p holds rank p%13+2 in suit p/13, so position 12 is rank 14 of suit 0 and
        // position 51 lies in suit 3.
        EXPECT_EQ(deck[position].GetRank(), position % 13 + 2);
        EXPECT_EQ(deck[position].GetSuit(), position / 13);
        seen.insert({deck[position].GetRank(), deck[position].GetSuit()});
    }
    // The set shows that all 52 rank-suit pairs are distinct.
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(deck[12].GetRank(), 14);
    EXPECT_EQ(deck[51].GetSuit(), 3);
}

TEST(IsCardDealt, MatchesOnlyRankAndSuitTogetherAmongTheFirstN)
{
    const CCard dealt[] = {CCard(14, 0), CCard(13, 1), CCard(14, 0), CCard(2, 3)};
    struct Case {
        CCard card;
        int n;
        bool expected;
    };
    // With n of 1 only index 0 is searched, and that entry already holds the card.
    const Case cases[] = {
        {CCard(14, 0), 4, true},
        {CCard(14, 0), 1, true},
        {CCard(13, 1), 2, true},
        {CCard(14, 1), 4, false},   // same rank, other suit
        {CCard(12, 1), 4, false},   // same suit, other rank
        {CCard(2, 3), 3, false},    // only at index n or beyond
        {CCard(14, 0), 0, false},
        {CCard(14, 0), -2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsCardDealt(dealt, c.card, c.n), c.expected)
            << c.card.GetRank() << "/" << c.card.GetSuit() << " n=" << c.n;
    }
    // n of zero or less reads nothing, not even a null list.
    EXPECT_FALSE(IsCardDealt(nullptr, CCard(2, 0), 0));
}

TEST(IsCardDealt, NoDeckCardEqualsAnEmptyOrPlaceholderCard)
{
    CCard slots[20];
    for (int i = 2; i < 20; ++i) {
        // Slots 0 and 1 stay at rank 0, suit 0; the rest get distinct negative values. No deck
        // card, ranked 2 to 14, can equal any of them.
        slots[i] = CCard(-(2 * i + 1), -(2 * i + 1));
    }
    CCard deck[kDeckSize];
    BuildDeck(deck);
    for (const CCard& card : deck) {
        EXPECT_FALSE(IsCardDealt(slots, card, 20));
    }
}

}  // namespace
