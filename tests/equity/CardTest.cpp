/*
 * Checks that CCard stores any rank and suit without checking them, that copying and assignment
 * carry both values, and that a default-built card reads rank 0, suit 0.
 */
#include "equity/Card.h"

#include <gtest/gtest.h>

namespace {

TEST(Card, KeepsWhateverRankAndSuitItIsGiven)
{
    // Out-of-range and negative values show the constructor neither checks nor clamps its inputs.
    const int values[][2] = {{0, 0}, {14, 3}, {2, 0}, {-39, -39}, {-1, -1}, {1, 4}, {15, 0}};
    for (const auto& v : values) {
        const CCard card(v[0], v[1]);
        EXPECT_EQ(card.GetRank(), v[0]);
        EXPECT_EQ(card.GetSuit(), v[1]);
        const CCard copy(card);
        CCard assigned(7, 2);
        assigned = card;
        EXPECT_EQ(copy.GetRank(), v[0]);
        EXPECT_EQ(copy.GetSuit(), v[1]);
        EXPECT_EQ(assigned.GetRank(), v[0]);
        EXPECT_EQ(assigned.GetSuit(), v[1]);
    }
}

TEST(Card, ArraysStartAsRankZeroSuitZeroAndAssignOneElementAtATime)
{
    CCard cards[20];
    for (const CCard& card : cards) {
        EXPECT_EQ(card.GetRank(), 0);
        EXPECT_EQ(card.GetSuit(), 0);
    }
    const CCard ace(14, 3);
    cards[5] = ace;
    // Self-assignment must leave the card as it was.
    cards[5] = cards[5];
    EXPECT_EQ(cards[5].GetRank(), 14);
    EXPECT_EQ(cards[5].GetSuit(), 3);
    // The neighbours stay at their defaults, so the assignment touches one element only.
    EXPECT_EQ(cards[4].GetRank(), 0);
    EXPECT_EQ(cards[6].GetRank(), 0);
    EXPECT_EQ(ace.GetRank(), 14);
}

}  // namespace
