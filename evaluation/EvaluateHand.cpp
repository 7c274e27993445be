#include "evaluation/HandRankTable.h"
#include "evaluation/HandValue.h"
#include "evaluation/RankSorting.h"
#include "evaluation/SuitTally.h"

namespace {

constexpr int kFlushThreshold = 5;
constexpr int kEmpty = -1;

}  // namespace

double CHandRankTable::EvaluateHand(const int* ranks, const int* suitTally) const
{
    if (suitTally[suit_tally::kHighestSuitCount] >= kFlushThreshold) {
        return EvaluateFlush(ranks, suitTally);
    }
    // No flush: suits cannot matter, and the table holds every other category.
    int sorted[7] = {ranks[0], ranks[1], ranks[2], ranks[3], ranks[4], ranks[5], ranks[6]};
    SortRanksDescending(sorted);
    double rankKey = sorted[0];
    for (int i = 1; i < 7; ++i) {
        rankKey = rankKey * hand_value::kBase + sorted[i];
    }
    return LookupHandValue(rankKey);
}

// Five or more cards of one suit leave no room for four of a kind or a full
// house, so the flush or straight flush of that suit is the best hand.
double CHandRankTable::EvaluateFlush(const int* ranks, const int* suitTally) const
{
    int flushSuit = 0;
    while (suitTally[suit_tally::kSuitCounts + flushSuit] < kFlushThreshold) {
        ++flushSuit;
    }
    // Eight entries: at most seven ranks, so the last stays empty and leaves
    // room for the ace that FindStraight writes again as 1.
    int flushRanks[8] = {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
    int count = 0;
    for (int card = 0; card < 7; ++card) {
        if (suitTally[suit_tally::kCardSuits + card] == flushSuit) {
            flushRanks[count++] = ranks[card];
        }
    }
    SortRanksDescending(flushRanks);
    const int straightTop = FindStraight(flushRanks);
    const int first = straightTop != 0 ? straightTop - 1 : 0;
    double value = flushRanks[first];
    for (int i = first + 1; i < first + 5; ++i) {
        value = value * hand_value::kBase + flushRanks[i];
    }
    return value + (straightTop != 0 ? hand_value::kStraightFlushBase : hand_value::kFlushBase);
}
