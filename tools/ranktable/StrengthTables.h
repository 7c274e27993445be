#pragma once
// The tables of the fast evaluator (evaluation/HandStrength.h), derived from
// the hand-rank table's multisets and values and from the flush rule.

#include <cstdint>
#include <optional>
#include <vector>

#include "HandRules.h"

struct StrengthTables {
    std::vector<std::uint16_t> slotDisplacements;  // one a row
    std::vector<std::uint16_t> strengthBySlot;     // 0 in slots no rank sum uses
    std::vector<std::uint16_t> flushStrengths;     // by the flush suit's 13 rank bits; 0 below five ranks
    std::vector<std::uint32_t> handValueOfStrength;  // entry 0 is no hand
};

// `multisets` and `values` are the hand-rank table's columns, entry by entry.
// Nothing when the rank sums cannot be given distinct slots.
std::optional<StrengthTables> BuildStrengthTables(const std::vector<hand_rules::Ranks>& multisets,
                                                  const std::vector<long long>& values);
