/*
 * Checks the shared hand-rank table against independent work: its keys must be exactly the
 * seven-card rank multisets in strictly descending order, and each value must equal the oracle's
 * best five of seven. The category and value counts, and a few pinned entries, must also match
 * fixed figures. A key holds seven base-15 digits, ranks 2 to 14 with the highest first; DigitsOf
 * unpacks them for the oracle.
 */
#include "evaluation/HandRankTable.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "tests/evaluation/TableFixture.h"
#include "tests/support/PokerOracle.h"

namespace {

constexpr int kEntries = CHandRankTable::kEntryCount;

// Peels base-15 digits from the low end into ranks[6] down to ranks[0], so the leading digit lands
// first; for key 47 (3 * 15 + 2) the loop gives {0, 0, 0, 0, 0, 3, 2}.
std::array<int, 7> DigitsOf(double key)
{
    std::array<int, 7> ranks{};
    // The cast is exact: keys are whole numbers below 15^7 (170,859,375), far inside the range a
    // double holds exactly.
    long long rest = static_cast<long long>(key);
    for (int i = 6; i >= 0; --i) {
        ranks[i] = static_cast<int>(rest % 15);
        rest /= 15;
    }
    return ranks;
}

TEST(HandRankTable, HoldsEveryRankMultisetOfSevenCardsOnceInDescendingKeyOrder)
{
    const CHandRankTable& table = SharedTable();
    // Every multiset of seven ranks with no rank more than four times, counted
    // independently of the table's own listing.
    std::set<long long> expectedKeys;
    std::array<int, 13> counts{};
    // The lambda passes itself in to recurse. It gives each rank, from index 12 down to 0, between
    // 0 and min(4, left) copies. It records a key only when all seven cards are used by the time
    // the index falls below 0.
    auto fill = [&](auto& self, int rankIndex, int left) -> void {
        if (rankIndex < 0) {
            if (left == 0) {
                long long key = 0;
                // Builds the key with the highest rank as the leading digit, which is the layout
                // DigitsOf reads; r + 2 maps indices 0..12 to ranks 2..14.
                for (int r = 12; r >= 0; --r) {
                    for (int c = 0; c < counts[r]; ++c) {
                        key = key * 15 + r + 2;
                    }
                }
                expectedKeys.insert(key);
            }
            return;
        }
        for (int c = 0; c <= std::min(4, left); ++c) {
            counts[rankIndex] = c;
            self(self, rankIndex - 1, left - c);
        }
        counts[rankIndex] = 0;
    };
    fill(fill, 12, 7);
    // The set drops repeats, so its size is the count of distinct multisets. Equal size plus the
    // strictly descending match below proves each multiset appears exactly once.
    ASSERT_EQ(expectedKeys.size(), static_cast<std::size_t>(kEntries));

    // A std::set iterates in ascending order, so walking it from rbegin gives the descending order
    // the table is kept in.
    auto expected = expectedKeys.rbegin();
    for (int i = 0; i < kEntries; ++i, ++expected) {
        ASSERT_EQ(table.RankKeyAt(i), static_cast<double>(*expected)) << "entry " << i;
    }
}

TEST(HandRankTable, EveryValueIsTheBestOfTheTwentyOneFiveCardHands)
{
    const CHandRankTable& table = SharedTable();
    for (int i = 0; i < kEntries; ++i) {
        const std::array<int, 7> ranks = DigitsOf(table.RankKeyAt(i));
        // Suits dealt round-robin over the sorted ranks: equal ranks get
        // different suits, and no suit gets five cards.
        std::array<oracle::Card, 7> cards;
        // The ranks arrive sorted, so equal ranks sit side by side and the cycling suits keep up
        // to four of them apart. Seven cards over four suits put at most two in any suit, so the
        // oracle never sees a flush.
        for (int c = 0; c < 7; ++c) {
            cards[c] = {ranks[c], c % 4};
        }
        ASSERT_EQ(table.HandValueAt(i), oracle::BestOfSeven(cards)) << "entry " << i;
    }
}

TEST(HandRankTable, CategoriesAndValuesAreDistributedAsPokerRequires)
{
    const CHandRankTable& table = SharedTable();
    std::map<int, int> byCategory;
    std::map<double, int> byValue;
    for (int i = 0; i < kEntries; ++i) {
        const double value = table.HandValueAt(i);
        // Value multiplies the category by 15^5 ahead of five digits that are each at most 14, so
        // integer division by 759375 (15^5) leaves just the category.
        ++byCategory[static_cast<int>(value / 759375.0)];
        ++byValue[value];
    }
    const std::map<int, int> expected = {{1, 1499}, {2, 9870}, {3, 15630}, {4, 6385},
                                         {5, 793},  {7, 10296}, {8, 4732}};
    EXPECT_EQ(byCategory, expected);
    EXPECT_EQ(byValue.size(), 3537u);
    EXPECT_EQ(byValue.begin()->first, 1243654.0);
    EXPECT_EQ(byValue.rbegin()->first, 6834373.0);
    // A linear scan for the most common value; the strict comparison keeps the lowest value on a
    // tie.
    auto most = byValue.begin();
    for (auto it = byValue.begin(); it != byValue.end(); ++it) {
        if (it->second > most->second) {
            most = it;
        }
    }
    EXPECT_EQ(most->first, 4552375.0);
    EXPECT_EQ(most->second, 91);
}

TEST(HandRankTable, NamedEntriesHoldTheirKeysAndValues)
{
    struct Case {
        int index;
        double key;
        double value;
    };
    // The raw values match the lowest, highest and most common values pinned in the distribution
    // test; the others are spelled out through Value.
    const Case cases[] = {
        {0, 170859133, Value(8, 14, 14, 14, 14, 13)},
        {1, 170859132, 6834373},
        {6150, 170045582, Value(8, 13, 13, 13, 13, 14)},
        {6151, 170045517, Value(7, 13, 13, 13, 12, 12)},
        {6163, 170045500, 4552375},
        {6164, 170045499, Value(4, 13, 13, 13, 14, 12)},
        {10357, 169662197, Value(5, 6, 5, 4, 3, 2)},
        {17175, 166725947, Value(5, 5, 4, 3, 2, 1)},
        {23857, 157783412, Value(5, 13, 12, 11, 10, 9)},
        {47117, 108962822, 1243654},
        {49204, 36609107, Value(8, 2, 2, 2, 2, 3)},
    };
    const CHandRankTable& table = SharedTable();
    for (const Case& c : cases) {
        EXPECT_EQ(table.RankKeyAt(c.index), c.key) << "entry " << c.index;
        EXPECT_EQ(table.HandValueAt(c.index), c.value) << "entry " << c.index;
    }
}

}  // namespace
