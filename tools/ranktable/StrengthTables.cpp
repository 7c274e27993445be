/*
 * Builds the fast evaluator's tables from the hand-rank columns and the flush rule. NumberValues
 * gives every distinct hand value, with or without a flush, a dense strength from 1 upward.
 * FlushStrengths maps each 13-bit suit mask to a strength. Each multiset's rank sum is split by
 * SpreadOf into a row and a column. PlaceRows then finds one XOR displacement per row so that
 * every multiset lands in its own slot, and strengthBySlot holds each multiset's strength there.
 */
#include "StrengthTables.h"

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>

#include "evaluation/HandKey.h"
#include "evaluation/StrengthSlots.h"

namespace {

using namespace strength_slots;

// There is one bit per rank, so 13 bits give 8192 masks.
constexpr unsigned kFlushMaskCount = 1u << 13;

// Every hand value of seven cards, with and without a flush, numbered from 1
// in ascending order: the strength keeps the order and the ties of the values.
std::map<long long, std::uint16_t> NumberValues(const std::vector<long long>& values,
                                                const std::vector<long long>& flushValues)
{
    // The map collapses equal values and iterates in ascending order. Values {100, 250, 100}
    // number as 100 → 1 and 250 → 2, so equal hands tie.
    std::map<long long, std::uint16_t> strengths;
    for (long long value : values) {
        strengths[value] = 0;
    }
    for (long long value : flushValues) {
        // Zero marks masks with fewer than five ranks and is not a hand.
        if (value != 0) {
            strengths[value] = 0;
        }
    }
    std::uint16_t next = 1;
    for (auto& [value, strength] : strengths) {
        strength = next++;
    }
    return strengths;
}

std::vector<long long> FlushValues()
{
    std::vector<long long> values(kFlushMaskCount, 0);
    for (unsigned mask = 0; mask < kFlushMaskCount; ++mask) {
        if (std::popcount(mask) >= 5) {
            values[mask] = hand_rules::FlushValue(mask);
        }
    }
    return values;
}

// Gives each row a displacement that moves its columns to free slots, the
// fullest rows first, while the choice is widest. False when a row finds no
// room or two rank sums share a row and a column.
bool PlaceRows(const std::vector<std::vector<std::uint32_t>>& columnsByRow,
               std::vector<std::uint16_t>& displacements, std::vector<bool>& used)
{
    std::vector<int> rows(columnsByRow.size());
    std::iota(rows.begin(), rows.end(), 0);
    // The fullest rows are placed first, while the most slots are free. The stable sort keeps
    // index order among rows of equal size.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return columnsByRow[a].size() > columnsByRow[b].size(); });
    for (int row : rows) {
        const std::vector<std::uint32_t>& columns = columnsByRow[row];
        if (columns.empty()) {
            // Rows are sorted by size, so once one is empty all the rest are too.
            break;
        }
        bool placed = false;
        for (std::uint32_t displacement = 0; displacement < kSlotCount && !placed; ++displacement) {
            // XOR with one displacement keeps a row's distinct columns distinct. A displacement
            // fits only when none of its target slots is taken yet.
            placed = std::none_of(columns.begin(), columns.end(),
                                  [&](std::uint32_t column) { return used[column ^ displacement]; });
            if (placed) {
                for (std::uint32_t column : columns) {
                    used[column ^ displacement] = true;
                }
                displacements[row] = static_cast<std::uint16_t>(displacement);
            }
        }
        if (!placed) {
            return false;
        }
    }
    return true;
}

std::uint32_t RankSumOf(const hand_rules::Ranks& ranks)
{
    std::uint32_t sum = 0;
    for (int rank : ranks) {
        sum += hand_key::RankWeight(rank);
    }
    return sum;
}

}  // namespace

std::optional<StrengthTables> BuildStrengthTables(const std::vector<hand_rules::Ranks>& multisets,
                                                  const std::vector<long long>& values)
{
    const std::vector<long long> flushValues = FlushValues();
    const std::map<long long, std::uint16_t> strengths = NumberValues(values, flushValues);

    StrengthTables tables;
    // Entry 0 holds value 0 for strength 0. The later values follow in ascending order, so each
    // index equals its strength.
    tables.handValueOfStrength.push_back(0);
    for (const auto& [value, strength] : strengths) {
        tables.handValueOfStrength.push_back(static_cast<std::uint32_t>(value));
    }
    tables.flushStrengths.assign(kFlushMaskCount, 0);
    for (unsigned mask = 0; mask < kFlushMaskCount; ++mask) {
        if (flushValues[mask] != 0) {
            tables.flushStrengths[mask] = strengths.at(flushValues[mask]);
        }
    }

    std::vector<std::vector<std::uint32_t>> columnsByRow(kRowCount);
    for (const hand_rules::Ranks& ranks : multisets) {
        const std::uint32_t spread = SpreadOf(RankSumOf(ranks));
        std::vector<std::uint32_t>& columns = columnsByRow[RowOf(spread)];
        // Two multisets with the same row and column would collide under any displacement, so the
        // spread is rejected.
        if (std::find(columns.begin(), columns.end(), ColumnOf(spread)) != columns.end()) {
            return std::nullopt;
        }
        columns.push_back(ColumnOf(spread));
    }
    tables.slotDisplacements.assign(kRowCount, 0);
    std::vector<bool> used(kSlotCount, false);
    if (!PlaceRows(columnsByRow, tables.slotDisplacements, used)) {
        return std::nullopt;
    }

    tables.strengthBySlot.assign(kSlotCount, 0);
    for (std::size_t i = 0; i < multisets.size(); ++i) {
        const std::uint32_t spread = SpreadOf(RankSumOf(multisets[i]));
        // This is the same lookup the evaluator makes: the column XOR the row's displacement.
        const std::uint32_t slot = ColumnOf(spread) ^ tables.slotDisplacements[RowOf(spread)];
        // `values[i]` belongs to `multisets[i]` and was numbered in `strengths`, so at() finds it.
        tables.strengthBySlot[slot] = strengths.at(values[i]);
    }
    return tables;
}
