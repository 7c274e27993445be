#pragma once
// Where the fast evaluator finds the strength of a hand without a flush: an
// exact, collision-free index of the 49,205 rank sums of seven cards
// (evaluation/HandKey.h) into 2^16 slots.
//
// One multiplication spreads the rank sum over 32 bits; its top 13 bits pick
// a row and its low 16 bits a column. No two rank sums share both, and each
// row's displacement, chosen by the generator, moves its columns to slots
// that no other row uses. The generator checks both and fails the build
// otherwise, so a lookup needs no comparison of keys.

#include <cstdint>

namespace strength_slots {

inline constexpr int kRowBits = 13;
inline constexpr int kSlotBits = 16;
inline constexpr int kRowCount = 1 << kRowBits;
inline constexpr int kSlotCount = 1 << kSlotBits;
inline constexpr std::uint32_t kSpread = 0x9E3779B1;  // 2^32 divided by the golden ratio, made odd

constexpr std::uint32_t SpreadOf(std::uint32_t rankSum) { return rankSum * kSpread; }
constexpr std::uint32_t RowOf(std::uint32_t spread) { return spread >> (32 - kRowBits); }
constexpr std::uint32_t ColumnOf(std::uint32_t spread) { return spread & (kSlotCount - 1); }

}  // namespace strength_slots
