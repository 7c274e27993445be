/*
 * Tests LookupHandValue on the shared table. Every stored key must return the value at its own
 * index, keys absent from the table must return 0, and lookups, hits or misses, must leave every
 * key and value as it was.
 */
#include "evaluation/HandRankTable.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/evaluation/TableFixture.h"

namespace {

constexpr int kEntries = CHandRankTable::kEntryCount;

TEST(RankKeyLookup, EveryKeyFindsTheValueAtItsOwnIndex)
{
    const CHandRankTable& table = SharedTable();
    for (int i = 0; i < kEntries; ++i) {
        // ASSERT stops at the first failing entry, so one bad lookup does not flood the output.
        ASSERT_EQ(table.LookupHandValue(table.RankKeyAt(i)), table.HandValueAt(i)) << "entry " << i;
    }
}

TEST(RankKeyLookup, AKeyNotInTheTableGivesZero)
{
    const CHandRankTable& table = SharedTable();
    const double first = table.RankKeyAt(0);
    const double last = table.RankKeyAt(kEntries - 1);
    // Keys descend, so first + 1 lies above every key and last - 1 below every key. Fractional,
    // zero and negative keys can never equal an integer rank key.
    const double misses[] = {
        first + 1, last - 1, first - 0.5,
        170045550,  // between entries 6,150 and 6,151
        table.RankKeyAt(kEntries / 2) + 0.25, 0.0, -5.0,
    };
    for (double key : misses) {
        EXPECT_EQ(table.LookupHandValue(key), 0.0) << key;
    }
}

TEST(RankKeyLookup, LookupsLeaveTheTableUnchanged)
{
    const CHandRankTable& table = SharedTable();
    std::vector<double> before;
    for (int i = 0; i < kEntries; ++i) {
        before.push_back(table.RankKeyAt(i));
        before.push_back(table.HandValueAt(i));
    }
    // Every seventh entry gets one hit and one near miss; the full before-and-after comparison
    // then catches any write made by a lookup.
    for (int i = 0; i < kEntries; i += 7) {
        table.LookupHandValue(table.RankKeyAt(i));
        table.LookupHandValue(table.RankKeyAt(i) + 0.5);
    }
    for (int i = 0; i < kEntries; ++i) {
        ASSERT_EQ(table.RankKeyAt(i), before[2 * i]);
        ASSERT_EQ(table.HandValueAt(i), before[2 * i + 1]);
    }
}

}  // namespace
