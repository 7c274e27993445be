// Speed of the exact count: the reference walk and the fast walk on the same
// deals in the same run, the fast walk on 1 to 8 threads and on as many as the
// program chooses, and the seven-card evaluator on its own.
//
// Counter per_eval: wall time of one count divided by its evaluations
// (players times boards). Scaling is the one-thread time over the time on n
// threads, read from the rows of one deal.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "equity/BoardEnumeration.h"
#include "equity/CountingThreads.h"
#include "equity/Deck.h"
#include "equity/ReferenceBoardWalk.h"
#include "equity/StartedCount.h"
#include "evaluation/SuitTally.h"
#include "tests/support/PokerOracle.h"

namespace {

const CHandRankTable& Table()
{
    static const CHandRankTable table;
    return table;
}

const char* const kDeals[] = {
    "As Ks Qd Qc",
    "As Ks Qd Qc Jh Th 9c 9d",
    "Ah Kh Qs Js Tc 9c 8d 7d 6s 6h 5c 4c 3d 2d Ad Qc Ks Jd 7c 7s",
};

std::vector<CCard> Deal(int index)
{
    std::vector<CCard> dealt;
    for (const oracle::Card& card : oracle::ParseCards(kDeals[index])) {
        dealt.emplace_back(card.rank, card.suit);
    }
    return dealt;
}

double Evaluations(int dealtCount)
{
    const double left = kDeckSize - dealtCount;
    const double boards = left * (left - 1) * (left - 2) * (left - 3) * (left - 4) / 120;
    return boards * (dealtCount / 2);
}

void CountEvaluations(benchmark::State& state, int dealtCount)
{
    state.counters["per_eval"] = benchmark::Counter(
        Evaluations(dealtCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(kDeals[state.range(0)]);
}

void BM_ReferenceWalk(benchmark::State& state)
{
    const std::vector<CCard> dealt = Deal(static_cast<int>(state.range(0)));
    double tallies[kBoardTallyCount];
    for (auto _ : state) {
        EnumerateBoardsReference(Table(), dealt.data(), static_cast<int>(dealt.size()), tallies);
        benchmark::DoNotOptimize(tallies);
    }
    CountEvaluations(state, static_cast<int>(dealt.size()));
}
BENCHMARK(BM_ReferenceWalk)->ArgName("deal")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FastWalk(benchmark::State& state)
{
    const std::vector<CCard> dealt = Deal(static_cast<int>(state.range(0)));
    const int threads = static_cast<int>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountWinsAndTies(dealt.data(), static_cast<int>(dealt.size()), threads));
    }
    CountEvaluations(state, static_cast<int>(dealt.size()));
}
BENCHMARK(BM_FastWalk)
    ->ArgNames({"deal", "threads"})
    ->ArgsProduct({{0, 1, 2}, {1, 2, 3, 4, 5, 6, 7, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The count as the program runs it, on the threads it chooses for itself
// (counter threads), so that a run under taskset or a CPU quota shows what
// the program does there.
void BM_ProgramCount(benchmark::State& state)
{
    const std::vector<CCard> dealt = Deal(static_cast<int>(state.range(0)));
    double tallies[kBoardTallyCount];
    for (auto _ : state) {
        EnumerateBoards(Table(), dealt.data(), static_cast<int>(dealt.size()), tallies);
        benchmark::DoNotOptimize(tallies);
    }
    CountEvaluations(state, static_cast<int>(dealt.size()));
    state.counters["threads"] = CountingThreads();
}
BENCHMARK(BM_ProgramCount)->ArgName("deal")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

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
