/*
 * Tests a double-click detector that is fed presses one at a time, each with a window, a server
 * time and a position. A press counts as the second of a pair only if it is on the same window, at
 * most 500 ms after the first, and at most two pixels away on each axis. The timing holds when the
 * server clock wraps. A completed pair is used up, so the next press starts a new pair.
 */
#include <gtest/gtest.h>

#include "winlayer/x11/DoubleClick.h"

namespace {

using winlayer::x11::DoubleClickDetector;

TEST(DoubleClick, TheSecondPressCountsOnlyOnTheSameWindowSoonAndNearby)
{
    struct Press {
        unsigned long window, time;
        int x, y;
    };
    struct Case {
        const char* what;
        Press first, second;
        bool isDouble;
    } cases[] = {
        {"same place at once", {1, 1000, 50, 8}, {1, 1100, 50, 8}, true},
        {"at the longest interval", {1, 1000, 50, 8}, {1, 1500, 50, 8}, true},
        {"too late", {1, 1000, 50, 8}, {1, 1501, 50, 8}, false},
        {"two pixels away", {1, 1000, 50, 8}, {1, 1100, 52, 6}, true},
        {"three pixels away", {1, 1000, 50, 8}, {1, 1100, 53, 8}, false},
        {"another window", {1, 1000, 50, 8}, {2, 1100, 50, 8}, false},
        {"across the server clock's wrap", {1, 0xFFFFFF00ul, 50, 8}, {1, 0x20, 50, 8}, true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh detector, so its first press can never pair with a press from an
        // earlier case.
        DoubleClickDetector detector;
        EXPECT_FALSE(detector.IsSecondPress(c.first.window, c.first.time, c.first.x, c.first.y)) << c.what;
        EXPECT_EQ(detector.IsSecondPress(c.second.window, c.second.time, c.second.x, c.second.y), c.isDouble) << c.what;
    }
}

TEST(DoubleClick, AThirdPressStartsAfreshAndAFourthCompletesTheNextDoubleClick)
{
    DoubleClickDetector detector;
    std::vector<bool> seen;
    // Four presses 100 ms apart on one spot: the second completes a pair, the third starts over
    // because that pair is used up, and the fourth completes a new pair with the third.
    for (unsigned long time : {1000ul, 1100ul, 1200ul, 1300ul})
        seen.push_back(detector.IsSecondPress(7, time, 10, 10));
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
}

}  // namespace
