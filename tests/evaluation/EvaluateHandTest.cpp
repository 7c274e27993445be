/*
 * Checks HandRankTable::EvaluateHand, which takes seven ranks plus the suit tally the board walk
 * keeps and returns one number that orders hands. SevenCards builds both inputs from parsed cards.
 * Fixed cases compare the result against literal numbers or the fixture's Value. Broad sweeps
 * compare it against the oracle's BestOfSeven, which scores all twenty-one five-card subsets.
 */
#include "evaluation/HandRankTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "evaluation/SuitTally.h"
#include "tests/evaluation/TableFixture.h"
#include "tests/support/PokerOracle.h"

namespace {

// Seven cards as the board walk hands them over: ranks and a matching tally.
struct SevenCards {
    int ranks[7];
    // Zeroed so the suit counts and the highest count start from nothing before the constructor
    // adds cards.
    int suitTally[suit_tally::kSize] = {};

    explicit SevenCards(const std::vector<oracle::Card>& cards)
    {
        for (int i = 0; i < 7; ++i) {
            ranks[i] = cards[i].rank;
            suitTally[suit_tally::kCardSuits + i] = cards[i].suit;
            // The count is raised before it updates the maximum: five spades among seven cards
            // leave spade count 5 and highest count 5.
            const int count = ++suitTally[suit_tally::kSuitCounts + cards[i].suit];
            suitTally[suit_tally::kHighestSuitCount] =
                std::max(suitTally[suit_tally::kHighestSuitCount], count);
        }
    }
};

double Evaluate(const std::string& text)
{
    SevenCards seven(oracle::ParseCards(text));
    // The shared table comes from the fixture, so it is built once for all tests.
    return SharedTable().EvaluateHand(seven.ranks, seven.suitTally);
}

TEST(EvaluateHand, ValuesTheBestFiveCardsByCategoryAndKickers)
{
    struct Case {
        const char* cards;
        double expected;
    };
    // Equal literals mark hands that must tie, such as the two five-high straights at 4064206: one
    // from ace, five, four, three, two and one from three aces with five, four, three, two.
    const Case cases[] = {
        // Kickers of three of a kind, wherever they lie.
        {"As Kd Kc Kh Qs Jd 9c", Value(4, 13, 13, 13, 14, 12)},
        {"Ad Ks Kc Kh Qd 8s 7c", Value(4, 13, 13, 13, 14, 12)},
        {"As Kd Kc Kh Js 9d 8c", 3742646},
        {"As Kd 9c 9h 9s 5d 2c", Value(4, 9, 9, 9, 14, 13)},
        // Straights: the ace low only without a higher run.
        {"As 5d 4c 3h 2s Kd 9c", 4064206},
        {"As 6d 5c 4h 3s 2d 9c", 4118447},
        {"As Ad Ac 5h 4s 3d 2c", 4064206},
        {"As Kd Qc Jh 10s 3d 2c", 4552375},
        {"10s 9d 8c 7h 6s 5d 4c", 4335411},
        {"9s 8d 7c 7h 7s 6d 5c", 4281170},
        {"Ah Kh Qh Jh 10s 9s 8s", Value(5, 14, 13, 12, 11, 10)},
        // Three pairs: the third pair's rank can be the kicker.
        {"As Ah Kc Kd Qs Qh Jc", 3037257},
        {"9s 9h 5c 5d 3s 3h Kc", 2765338},
        {"9s 9h 5c 5d 3s 3h 2c", 2765328},
        // Full houses and fours.
        {"9s 9h 9c 5d 5s 5h Kc", 5803730},
        {"9s 9h 9c 7d 7s 5h 5c", 5803762},
        {"5s 5h 5c 5d 9s 9h 9c", 6346209},
        {"5s 5h 5c 5d 9s 9h Kc", 6346213},
        {"As Ah Ac Ad Ks Kh Kc", 6834373},
        {"9s 8h 7c 5d 4s 3h 2c", 1243654},
        // Flushes: only the suit's five highest ranks count.
        {"Ks Js 9s 6s 2s Qh 10d", Value(6, 13, 11, 9, 6, 2)},
        {"As 9s 5s 4s 3s 2h Kd", Value(6, 14, 9, 5, 4, 3)},
        {"As Qs 9s 7s 4s 3s 2s", Value(6, 14, 12, 9, 7, 4)},
        {"Ah 9h 4h 3h 2h 5s Kd", Value(6, 14, 9, 4, 3, 2)},
        {"Ad Qd 10d 8d 6d As Kc", Value(6, 14, 12, 10, 8, 6)},
        {"9c 9d 9h 2d 5d 7d Kd", Value(6, 13, 9, 7, 5, 2)},
        {"Kc Qc 9c 7c 4c 2c 2h", Value(6, 13, 12, 9, 7, 4)},
        // Straight flushes: the highest run within the suit.
        {"Ks 9s 8s 7s 6s 5s 2h", Value(9, 9, 8, 7, 6, 5)},
        {"As 5s 4s 3s 2s 6h 7d", Value(9, 5, 4, 3, 2, 1)},
        {"As Ks Qs 5s 4s 3s 2s", Value(9, 5, 4, 3, 2, 1)},
        {"Ad Kd 6d 5d 4d 3d 2d", Value(9, 6, 5, 4, 3, 2)},
        {"10c 9c 8c 7c 6c 5c 4c", Value(9, 10, 9, 8, 7, 6)},
        {"As Ks Qs Js 10s 9h 8d", Value(9, 14, 13, 12, 11, 10)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Evaluate(c.cards), c.expected) << c.cards;
    }
}

TEST(EvaluateHand, CardsOutsideTheBestFiveNeverBreakATie)
{
    // Boards first, then the player's two cards.
    EXPECT_EQ(Evaluate("Ks Js 9s 6s 2s 3h 2d"), Evaluate("Ks Js 9s 6s 2s 5d 4h"));
    // The queen of spades enters the flush and pushes out the two, so this hand ranks higher.
    EXPECT_LT(Evaluate("Ks Js 9s 6s 2s 3h 2d"), Evaluate("Ks Js 9s 6s 2s Qs 7h"));
    EXPECT_EQ(Evaluate("Ks Js 9s 6s 2s Qs 7h"), Value(6, 13, 12, 11, 9, 6));
    // With six spades only K, J, 9, 6 and 4 count, so neither dropping the two of spades nor
    // adding a pair of aces changes the value.
    EXPECT_EQ(Evaluate("Ks Js 9s 6s 4s 2s 3h"), Evaluate("Ks Js 9s 6s 4s Ah Ad"));
    // Aces and kings with a queen kicker give the same value as the three-pair case above,
    // whatever the two low cards are.
    EXPECT_EQ(Evaluate("As Ah Kc Kd Qs 3c 2d"), 3037257);
    EXPECT_EQ(Evaluate("As Ah Kc Kd Qs 5d 4h"), 3037257);
}

TEST(EvaluateHand, LeavesItsInputsUnchangedAndIgnoresCardOrder)
{
    std::vector<oracle::Card> cards = oracle::ParseCards("As Ks Qs 5s 4s 3s 2s");
    // next_permutation visits every order only when it starts from the sorted one; seven distinct
    // ranks give 5040 orders.
    std::sort(cards.begin(), cards.end(), [](auto a, auto b) { return a.rank < b.rank; });
    const double expected = Value(9, 5, 4, 3, 2, 1);
    do {
        SevenCards seven(cards);
        // A copy taken before the call shows that neither array is written to.
        const SevenCards before = seven;
        ASSERT_EQ(SharedTable().EvaluateHand(seven.ranks, seven.suitTally), expected);
        ASSERT_TRUE(std::equal(seven.ranks, seven.ranks + 7, before.ranks));
        // 12 is suit_tally::kSize, the whole tally.
        ASSERT_TRUE(std::equal(seven.suitTally, seven.suitTally + 12, before.suitTally));
    } while (std::next_permutation(cards.begin(), cards.end(),
                                   [](auto a, auto b) { return a.rank < b.rank; }));
}

TEST(EvaluateHand, AgreesWithTheBestOfTwentyOneOnRandomHands)
{
    std::vector<oracle::Card> deck;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 2; rank <= 14; ++rank) {
            deck.push_back({rank, suit});
        }
    }
    // A fixed seed keeps the same 200,000 hands on every run.
    std::mt19937 random(2024);
    for (int round = 0; round < 200000; ++round) {
        // A partial shuffle draws seven distinct cards.
        for (int i = 0; i < 7; ++i) {
            // Each draw swaps position i with one at i or beyond, so the first seven positions end
            // up holding distinct cards.
            std::uniform_int_distribution<int> pick(i, 51);
            std::swap(deck[i], deck[pick(random)]);
        }
        const std::vector<oracle::Card> cards(deck.begin(), deck.begin() + 7);
        std::array<oracle::Card, 7> seven;
        std::copy(cards.begin(), cards.end(), seven.begin());
        SevenCards input(cards);
        ASSERT_EQ(SharedTable().EvaluateHand(input.ranks, input.suitTally), oracle::BestOfSeven(seven));
    }
}

TEST(EvaluateHand, AgreesWithTheBestOfTwentyOneOnEveryFlushOfOneSuitWithTwoOthers)
{
    // Every set of five to seven spades, the rest filled with off-suit cards
    // that can pair the spades: all roads through the flush path.
    for (int mask = 0; mask < (1 << 13); ++mask) {
        // Masks with five to seven set bits give 1287 + 1716 + 1716 = 4719 hands.
        const int spades = __builtin_popcount(mask);
        if (spades < 5 || spades > 7) {
            continue;
        }
        std::vector<oracle::Card> cards;
        for (int r = 0; r < 13; ++r) {
            if (mask & (1 << r)) {
                cards.push_back({r + 2, 0});
            }
        }
        for (int extra = 0; cards.size() < 7; ++extra) {
            // Fillers run ace, king, queen downward in suits 1 to 3, so they never join the spade
            // flush but can pair a spade of the same rank.
            cards.push_back({14 - extra, 1 + extra % 3});
        }
        std::array<oracle::Card, 7> seven;
        std::copy(cards.begin(), cards.end(), seven.begin());
        SevenCards input(cards);
        ASSERT_EQ(SharedTable().EvaluateHand(input.ranks, input.suitTally), oracle::BestOfSeven(seven));
    }
}

}  // namespace
