// Speed of the exact count: whole board walks for 2, 4 and 10 players, and the
// seven-card evaluator on its own.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "equity/BoardEnumeration.h"
#include "equity/Deck.h"
#include "evaluation/SuitTally.h"

namespace {

const CHandRankTable& Table()
{
    static const CHandRankTable table;
    return table;
}

// Fixed deals, two cards a player, spread over the deck.
const CCard kDeal[20] = {
    CCard(14, 0), CCard(13, 0), CCard(12, 1), CCard(12, 3), CCard(9, 2),  CCard(8, 2),
    CCard(7, 1),  CCard(2, 3),  CCard(11, 0), CCard(10, 0), CCard(5, 2),  CCard(5, 1),
    CCard(3, 3),  CCard(4, 3),  CCard(14, 1), CCard(6, 0),  CCard(13, 2), CCard(9, 1),
    CCard(8, 3),  CCard(7, 0),
};

void BM_EnumerateBoards(benchmark::State& state)
{
    const int players = static_cast<int>(state.range(0));
    double tallies[kBoardTallyCount];
    for (auto _ : state) {
        EnumerateBoards(Table(), kDeal, 2 * players, tallies);
        benchmark::DoNotOptimize(tallies);
    }
}
BENCHMARK(BM_EnumerateBoards)->Arg(2)->Arg(4)->Arg(10)->Unit(benchmark::kMillisecond);

// Random seven-card hands with their suit tallies, evaluated in turn.
void BM_EvaluateHand(benchmark::State& state)
{
    struct Hand {
        int ranks[7];
        int tally[suit_tally::kSize];
    };
    std::vector<Hand> hands(4096);
    std::mt19937 random(1);
    CCard deck[kDeckSize];
    BuildDeck(deck);
    for (Hand& hand : hands) {
        for (int i = 0; i < 7; ++i) {
            std::swap(deck[i], deck[std::uniform_int_distribution<int>(i, 51)(random)]);
        }
        int counts[4] = {};
        for (int i = 0; i < 7; ++i) {
            hand.ranks[i] = deck[i].GetRank();
            hand.tally[i] = deck[i].GetSuit();
            ++counts[deck[i].GetSuit()];
        }
        int highest = 0;
        for (int s = 0; s < 4; ++s) {
            hand.tally[suit_tally::kSuitCounts + s] = counts[s];
            highest = std::max(highest, counts[s]);
        }
        hand.tally[suit_tally::kHighestSuitCount] = highest;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const Hand& hand = hands[next++ & 4095];
        benchmark::DoNotOptimize(Table().EvaluateHand(hand.ranks, hand.tally));
    }
}
BENCHMARK(BM_EvaluateHand);

}  // namespace
