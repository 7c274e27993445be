#pragma once
// The fast exact evaluator of the board walk. A hand's strength is the place
// of its hand value among all hand values of seven cards, counted from 1:
// equal values share a strength and a higher value has a higher strength, so
// strengths decide every board as CHandRankTable::EvaluateHand's values do.
// The tables are generated at build time from the hand-rank table's rule.
//
// A hand without a flush is looked up by its rank sum through the exact
// slots of evaluation/StrengthSlots.h; a hand with one by the 13 rank bits of
// its flush suit, which alone decide it.

#include <cstdint>

#include "evaluation/HandKey.h"
#include "evaluation/StrengthSlots.h"

namespace hand_strength {

inline constexpr int kFlushRankPatterns = 1 << 13;  // every set of the 13 ranks

extern const std::uint16_t kSlotDisplacements[strength_slots::kRowCount];
extern const std::uint16_t kStrengthBySlot[strength_slots::kSlotCount];
extern const std::uint16_t kFlushStrengths[kFlushRankPatterns];

inline int StrengthWithoutFlush(std::uint32_t rankSum)
{
    using namespace strength_slots;
    const std::uint32_t spread = SpreadOf(rankSum);
    return kStrengthBySlot[ColumnOf(spread) ^ kSlotDisplacements[RowOf(spread)]];
}

// `key` and `suitMasks` are the sums of seven cards' keys and masks, the key
// started from hand_key::kEmptyHandKey.
inline int Strength(std::uint64_t key, std::uint64_t suitMasks)
{
    const std::uint64_t flushBits = key & hand_key::kFlushBits;
    if (flushBits == 0) [[likely]] {
        return StrengthWithoutFlush(hand_key::RankSum(key));
    }
    return kFlushStrengths[hand_key::FlushRanks(flushBits, suitMasks)];
}

// The hand value (evaluation/HandValue.h) of a strength 1..HighestStrength(),
// as an integer.
std::uint32_t HandValueOfStrength(int strength);
int HighestStrength();

}  // namespace hand_strength
