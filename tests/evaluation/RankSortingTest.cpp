/*
 * Tests three helpers on int rank lists. TakeMaximum returns the largest of the first count
 * entries and writes each beaten running maximum into the slot that beat it. SortRanksDescending
 * sorts exactly seven entries. FindStraight returns the 1-based position where the highest run of
 * five starts, or 0 if there is none. When the list leads with an ace and no higher run is found,
 * FindStraight also writes a 1 into the first -1 slot.
 */
#include "evaluation/RankSorting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

TEST(TakeMaximum, MovesEachDisplacedMaximumIntoTheEntryThatBeatIt)
{
    struct Case {
        std::vector<int> list;
        int count;
        int expected;
        std::vector<int> after;
    };
    // Tracing {3, 5, 2, 7, 1}: the maximum starts at 3. At 5 the 3 moves into slot 1 and the
    // maximum becomes 5; at 7 the 5 moves into slot 3. The call returns 7 and leaves {3, 3, 2, 5,
    // 1}.
    const Case cases[] = {
        {{3, 5, 2, 7, 1}, 5, 7, {3, 3, 2, 5, 1}},
        {{2, 9, 4, 9, 1}, 5, 9, {2, 2, 4, 9, 1}},  // an equal entry does not displace
        {{14, 2, 3, 4, 5}, 5, 14, {14, 2, 3, 4, 5}},
        {{4, 8, 6}, 1, 4, {4, 8, 6}},   // count 1: entry 0, nothing written
        {{4, 8, 6}, -3, 4, {4, 8, 6}},  // a negative count behaves like 1
    };
    for (const Case& c : cases) {
        std::vector<int> list = c.list;
        EXPECT_EQ(TakeMaximum(list.data(), c.count), c.expected);
        EXPECT_EQ(list, c.after);
    }
}

TEST(TakeMaximum, ReturnsMinusOneForANullListOrACountOfZero)
{
    EXPECT_EQ(TakeMaximum(nullptr, 5), -1);
    int list[] = {7, 9};
    EXPECT_EQ(TakeMaximum(list, 0), -1);
    EXPECT_EQ(list[0], 7);
    EXPECT_EQ(list[1], 9);
}

TEST(SortRanksDescending, SortsExactlySevenEntriesHighToLow)
{
    // The 99 in slot 7 is larger than everything yet must stay last, showing only the first seven
    // slots are touched.
    int ranks[] = {2, 14, 7, 7, 9, 3, 7, 99};
    SortRanksDescending(ranks);
    EXPECT_EQ(std::vector<int>(ranks, ranks + 8), (std::vector<int>{14, 9, 7, 7, 7, 3, 2, 99}));

    int same[] = {5, 5, 5, 5, 5, 5, 5};
    SortRanksDescending(same);
    EXPECT_EQ(std::vector<int>(same, same + 7), std::vector<int>(7, 5));

    // The -1 entries stand for empty slots and sort after every real rank.
    int flushList[] = {3, 9, 12, 6, 14, -1, -1, -1};
    SortRanksDescending(flushList);
    EXPECT_EQ(std::vector<int>(flushList, flushList + 8),
              (std::vector<int>{14, 12, 9, 6, 3, -1, -1, -1}));
}

TEST(SortRanksDescending, AgreesWithAStandardSortOnRandomLists)
{
    // The fixed seed makes the 20000 lists the same on every run; the range -1..14 includes the
    // empty-slot marker.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> rank(-1, 14);
    for (int round = 0; round < 20000; ++round) {
        std::vector<int> list(7);
        for (int& r : list) {
            r = rank(random);
        }
        std::vector<int> expected = list;
        std::sort(expected.begin(), expected.end(), std::greater<>());
        SortRanksDescending(list.data());
        ASSERT_EQ(list, expected);
    }
}

TEST(FindStraight, FindsTheHighestRunAndCountsTheAceLowOnlyWithoutAnother)
{
    struct Case {
        std::vector<int> list;
        int expected;
        std::vector<int> after;  // empty: unchanged
    };
    // For {14, 10, 9, 8, 7, 6, 2} the run 10..6 starts at slot 1, hence 2. For {14, 7, 6, 5, 4, 3,
    // 2} a run is found before the ace is needed, so no 1 is written.
    const Case cases[] = {
        {{14, 13, 12, 11, 10, 9, 8, -1}, 1, {}},
        {{6, 5, 4, 3, 2, -1, -1, -1}, 1, {}},
        {{14, 10, 9, 8, 7, 6, 2, -1}, 2, {}},
        {{13, 12, 9, 8, 7, 6, 5, -1}, 3, {}},
        {{14, 7, 6, 5, 4, 3, 2, -1}, 2, {}},
        {{14, 6, 5, 4, 3, 2, -1, -1}, 2, {}},
        {{14, 5, 4, 3, 2, -1, -1, -1}, 2, {14, 5, 4, 3, 2, 1, -1, -1}},
        {{14, 12, 5, 4, 3, 2, -1, -1}, 3, {14, 12, 5, 4, 3, 2, 1, -1}},
        {{14, 13, 12, 5, 4, 3, 2, -1}, 4, {14, 13, 12, 5, 4, 3, 2, 1}},
        {{14, 12, 10, 8, 6, -1, -1, -1}, 0, {14, 12, 10, 8, 6, 1, -1, -1}},
        {{14, 6, 4, 3, 2, -1, -1, -1}, 0, {14, 6, 4, 3, 2, 1, -1, -1}},
        {{13, 11, 9, 7, 5, 3, 2, -1}, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> list = c.list;
        EXPECT_EQ(FindStraight(list.data()), c.expected) << ::testing::PrintToString(c.list);
        // An empty after means the list must come back unchanged.
        EXPECT_EQ(list, c.after.empty() ? c.list : c.after) << ::testing::PrintToString(c.list);
    }
}

}  // namespace
