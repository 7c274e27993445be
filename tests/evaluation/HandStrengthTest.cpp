#include "evaluation/HandStrength.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "evaluation/SuitTally.h"
#include "tests/evaluation/TableFixture.h"

namespace {

// Cards here run rank by rank: card c has rank c / 4 + 2 and suit c % 4, so a
// hand's cards taken in increasing order come with their ranks low to high.
constexpr int kCards = 52;
constexpr int RankOf(int card) { return card / 4 + 2; }
constexpr int SuitOf(int card) { return card % 4; }

constexpr long long kSevenCardHands = 133784560;  // C(52, 7)

// Multisets of seven ranks are numbered by the combinatorial number system:
// the i-th rank (0..12, low to high, i from 0) raised by i gives seven distinct
// numbers in 0..18, and the sum of C(raised rank, i + 1) numbers those sets
// from 0 to C(19, 7) - 1 without gaps or repeats.
constexpr int kMultisetNumbers = 50388;  // C(19, 7)

constexpr std::array<std::array<int, 8>, 19> kBinomials = [] {
    std::array<std::array<int, 8>, 19> c{};
    for (int n = 0; n < 19; ++n) {
        c[n][0] = 1;
        for (int k = 1; k < 8; ++k) {
            c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
    return c;
}();

// What the walk knows of the cards placed so far: the fast evaluator's sums,
// and, kept apart from them, the multiset number, the cards and each suit's
// count and ranks. It holds up to six cards; the seventh is added where the
// hand is checked.
struct Partial {
    std::uint64_t key = hand_key::kEmptyHandKey;
    std::uint64_t suitMasks = 0;
    int multiset = 0;
    int cards[6] = {};
    int suitCounts[4] = {};
    unsigned suitRanks[4] = {};
};

Partial With(const Partial& partial, int placed, int card)
{
    const int rank = RankOf(card);
    const int suit = SuitOf(card);
    Partial next = partial;
    next.key += hand_key::CardKey(rank, suit);
    next.suitMasks += hand_key::CardSuitMask(rank, suit);
    next.multiset += kBinomials[rank - 2 + placed][placed + 1];
    next.cards[placed] = card;
    ++next.suitCounts[suit];
    next.suitRanks[suit] |= 1u << (rank - 2);
    return next;
}

std::uint32_t ReferenceValue(const int (&cards)[7])
{
    int ranks[7];
    int tally[suit_tally::kSize] = {};
    for (int i = 0; i < 7; ++i) {
        ranks[i] = RankOf(cards[i]);
        tally[suit_tally::kCardSuits + i] = SuitOf(cards[i]);
        const int count = ++tally[suit_tally::kSuitCounts + SuitOf(cards[i])];
        tally[suit_tally::kHighestSuitCount] = std::max(tally[suit_tally::kHighestSuitCount], count);
    }
    return static_cast<std::uint32_t>(SharedTable().EvaluateHand(ranks, tally));
}

// Walks every hand of a share of the deck and holds the fast evaluator's
// value of each to the reference evaluator's. The reference is asked once for
// each class of hands that it values alike, by its own rule: without a flush
// by the multiset of ranks, with one by the flush suit's ranks. Every hand is
// still valued by the fast evaluator from its own cards.
class HandWalk {
public:
    // Every hand whose two lowest cards are `first` < `second`.
    void CheckFrom(int first, int second)
    {
        PlaceNext<2>(With(With(Partial{}, 0, first), 1, second), second + 1);
    }

    long long hands = 0;
    long long mismatches = 0;
    std::string firstMismatch;

private:
    template <int Placed>
    void PlaceNext(const Partial& partial, int from)
    {
        for (int card = from; card <= kCards - (7 - Placed); ++card) {
            if constexpr (Placed == 6) {
                CheckWithLast(partial, card);
            } else {
                PlaceNext<Placed + 1>(With(partial, Placed, card), card + 1);
            }
        }
    }

    // The seventh card is added here rather than through With(): this runs
    // once for every hand.
    void CheckWithLast(const Partial& six, int card)
    {
        const int rank = RankOf(card);
        const int suit = SuitOf(card);
        int flushSuit = six.suitCounts[suit] + 1 >= 5 ? suit : -1;
        for (int s = 0; s < 4; ++s) {
            flushSuit = six.suitCounts[s] >= 5 ? s : flushSuit;
        }
        std::uint32_t& expected =
            flushSuit < 0 ? m_valueByMultiset[six.multiset + kBinomials[rank - 2 + 6][7]]
                          : m_valueByFlushRanks[six.suitRanks[flushSuit] | (suit == flushSuit ? 1u << (rank - 2) : 0)];
        if (expected == 0) {
            int cards[7];
            std::copy(six.cards, six.cards + 6, cards);
            cards[6] = card;
            expected = ReferenceValue(cards);
        }
        const std::uint32_t fast = hand_strength::HandValueOfStrength(hand_strength::Strength(
            six.key + hand_key::CardKey(rank, suit), six.suitMasks + hand_key::CardSuitMask(rank, suit)));
        ++hands;
        if (fast != expected && mismatches++ == 0) {
            for (int placed : six.cards) {
                firstMismatch += Name(placed) + ' ';
            }
            firstMismatch += Name(card) + " gives " + std::to_string(fast) + ", not " + std::to_string(expected);
        }
    }

    static std::string Name(int card) { return {"23456789TJQKA"[RankOf(card) - 2], "sdch"[SuitOf(card)]}; }

    std::vector<std::uint32_t> m_valueByMultiset = std::vector<std::uint32_t>(kMultisetNumbers, 0);
    std::vector<std::uint32_t> m_valueByFlushRanks = std::vector<std::uint32_t>(1 << 13, 0);
};

TEST(HandStrength, EqualsTheReferenceEvaluatorOnEverySevenCardHand)
{
    SharedTable();  // built before the threads share it
    struct Start {
        int first, second;
    };
    std::vector<Start> starts;  // the largest shares first
    for (int second = 1; second <= kCards - 6; ++second) {
        for (int first = 0; first < second; ++first) {
            starts.push_back({first, second});
        }
    }
    std::atomic<std::size_t> next{0};
    const int threadCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<HandWalk> walks(threadCount);
    auto walkShares = [&](HandWalk& walk) {
        for (std::size_t s = next++; s < starts.size(); s = next++) {
            walk.CheckFrom(starts[s].first, starts[s].second);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < threadCount; ++t) {
        threads.emplace_back(walkShares, std::ref(walks[t]));
    }
    walkShares(walks[0]);
    for (std::thread& thread : threads) {
        thread.join();
    }

    long long hands = 0, mismatches = 0;
    std::string firstMismatch;
    for (const HandWalk& walk : walks) {
        hands += walk.hands;
        mismatches += walk.mismatches;
        if (firstMismatch.empty()) {
            firstMismatch = walk.firstMismatch;
        }
    }
    EXPECT_EQ(hands, kSevenCardHands);
    EXPECT_EQ(mismatches, 0) << "for instance " << firstMismatch;
}

TEST(HandStrength, OrdersAndTiesHandsAsTheirValuesDo)
{
    // Strength 1 is the lowest hand of seven cards, 9 8 7 5 4 3 2.
    EXPECT_EQ(hand_strength::HandValueOfStrength(1), Value(1, 9, 8, 7, 5, 4));
    for (int strength = 1; strength < hand_strength::HighestStrength(); ++strength) {
        ASSERT_LT(hand_strength::HandValueOfStrength(strength), hand_strength::HandValueOfStrength(strength + 1))
            << "strength " << strength;
    }
    EXPECT_EQ(hand_strength::HandValueOfStrength(hand_strength::HighestStrength()), Value(9, 14, 13, 12, 11, 10));
}

}  // namespace
