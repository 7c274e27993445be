/*
 * Defines the build-time tables that the hand_strength lookups index, and the list that maps each
 * strength back to its hand value.
 */
#include "evaluation/HandStrength.h"

// Generated at build time (tools/ranktable): constant data, nothing computed
// at start-up.
namespace hand_strength {

const std::uint16_t kSlotDisplacements[strength_slots::kRowCount] = {
#include "SlotDisplacements.inc"
};

const std::uint16_t kStrengthBySlot[strength_slots::kSlotCount] = {
#include "StrengthBySlot.inc"
};

const std::uint16_t kFlushStrengths[kFlushRankPatterns] = {
#include "FlushStrengths.inc"
};

namespace {

const std::uint32_t kHandValueOfStrength[] = {
#include "HandValueOfStrength.inc"
};

}  // namespace

std::uint32_t HandValueOfStrength(int strength)
{
    // The strength is the index itself, with no offset, so entry 0 lies below strength 1.
    return kHandValueOfStrength[strength];
}

int HighestStrength()
{
    // Because index 0 lies below strength 1, a list of n entries holds strengths 1 to n - 1.
    return static_cast<int>(sizeof kHandValueOfStrength / sizeof kHandValueOfStrength[0]) - 1;
}

}  // namespace hand_strength
