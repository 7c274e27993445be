/*
 * Tests PixelRegion, which keeps added rectangles as at most kMaxRects rectangles that do not
 * overlap. Fixed cases cover pieces that are absorbed, joined or kept apart, and the join chosen
 * once the limit is passed. A seeded random run checks coverage, overlap and total area against a
 * plain pixel mask. Sorted gives the rectangles a fixed order, so results compare equal whatever
 * order the region holds them in.
 */
#include "winlayer/graphics/PixelRegion.h"

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace {

using winlayer::PixelRect;
using winlayer::PixelRegion;

// Sorts by top, then left, bottom and right, so each expected list is written top to bottom and
// left to right.
std::vector<PixelRect> Sorted(const PixelRegion& region)
{
    std::vector<PixelRect> rects(region.Rects().begin(), region.Rects().end());
    std::ranges::sort(rects, [](const PixelRect& a, const PixelRect& b) {
        return std::tie(a.top, a.left, a.bottom, a.right) < std::tie(b.top, b.left, b.bottom, b.right);
    });
    return rects;
}

TEST(PixelRegion, KeepsFarChangesApartAndJoinsThoseThatCostNoMoreJoined)
{
    // The name feeds SCOPED_TRACE, and added is fed to Add in order, so "inside" and "around" test
    // the same pair in both orders.
    struct Case {
        const char* name;
        std::vector<PixelRect> added;
        std::vector<PixelRect> expected;  // top to bottom, left to right
    } cases[] = {
        {"far apart stay apart", {{0, 0, 10, 10}, {100, 100, 110, 110}}, {{0, 0, 10, 10}, {100, 100, 110, 110}}},
        {"inside is absorbed", {{0, 0, 50, 50}, {10, 10, 20, 20}}, {{0, 0, 50, 50}}},
        {"around absorbs", {{10, 10, 20, 20}, {0, 0, 50, 50}}, {{0, 0, 50, 50}}},
        {"overlapping join", {{0, 0, 10, 10}, {5, 5, 15, 15}}, {{0, 0, 15, 15}}},
        {"side by side join", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
        {"a bridge joins three", {{0, 0, 10, 10}, {20, 0, 30, 10}, {5, 0, 25, 10}}, {{0, 0, 30, 10}}},
        {"empty adds nothing", {{5, 5, 5, 9}, {3, 3, 1, 1}}, {}},
    };
    // A fresh region for each case keeps cases apart. In "empty adds nothing" one rectangle has
    // zero width and the other has right and bottom below left and top, so neither may add
    // anything.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelRegion region;
        for (const PixelRect& rect : c.added)
            region.Add(rect);
        EXPECT_EQ(Sorted(region), c.expected);
    }
}

TEST(PixelRegion, PastTheLimitTheTwoThatJoinWithLeastWasteAreJoined)
{
    PixelRegion region;
    // Rectangles 10 by 10, set 100 pixels apart along the top, fill the region to its limit
    // without any join.
    for (int i = 0; i < int(PixelRegion::kMaxRects); ++i)
        region.Add({i * 100, 0, i * 100 + 10, 10});
    // One more rectangle forces a join. Joined with the one at x 300 it gives {300, 0, 310, 30},
    // which wastes only the 10 by 10 gap between them; any other partner spans at least 110
    // columns.
    region.Add({300, 20, 310, 30});  // just below the fourth
    ASSERT_EQ(region.Rects().size(), PixelRegion::kMaxRects);
    // The count stays at the limit, and the joined rectangle must be among the results.
    EXPECT_NE(std::ranges::find(region.Rects(), PixelRect{300, 0, 310, 30}), region.Rects().end());
}

// Against a plain pixel mask: whatever is added, every added pixel stays
// covered, the rectangles never overlap, and the region never costs more than
// the one rectangle around everything.
TEST(PixelRegion, RandomChangesStayCoveredWithoutOverlapAndNoDearerThanTheirBounds)
{
    // Coordinates run from 0 to kSize inclusive. Equal draws give empty rectangles, and 64 serves
    // only as an exclusive right or bottom, so every pixel fits the mask.
    constexpr int kSize = 64;
    // A fixed seed makes every run see the same 500 rounds.
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> coordinate(0, kSize), count(1, 14);
    for (int round = 0; round < 500; ++round) {
        SCOPED_TRACE(round);
        PixelRegion region;
        std::vector<bool> wanted(kSize * kSize);
        PixelRect bounds;
        for (int n = count(random); n > 0; --n) {
            int x0 = coordinate(random), x1 = coordinate(random), y0 = coordinate(random), y1 = coordinate(random);
            // Taking min and max orders each corner pair, so no rectangle is inverted, but equal
            // values still give empty rectangles, which the region must ignore.
            PixelRect rect{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
            region.Add(rect);
            bounds = winlayer::Union(bounds, rect);
            for (int y = rect.top; y < rect.bottom; ++y)
                for (int x = rect.left; x < rect.right; ++x)
                    wanted[y * kSize + x] = true;
        }
        // The clip's left and top fall between 0 and 32, and it reaches the far corner, so it cuts
        // off a random top-left part.
        const PixelRect clip{coordinate(random) / 2, coordinate(random) / 2, kSize, kSize};
        const PixelRegion clipped = region.Intersect(clip);
        // Both regions pass through the same checks; isClipped adds the rules that concern the
        // clip.
        const PixelRegion* regions[] = {&region, &clipped};
        for (const PixelRegion* r : regions) {
            const bool isClipped = r == &clipped;
            // Counting rather than flagging finds overlap: a count above 1 fails.
            std::vector<int> covered(kSize * kSize);
            long long area = 0;
            ASSERT_LE(r->Rects().size(), PixelRegion::kMaxRects);
            for (const PixelRect& rect : r->Rects()) {
                ASSERT_FALSE(rect.IsEmpty());
                area += 1LL * rect.Width() * rect.Height();
                for (int y = rect.top; y < rect.bottom; ++y)
                    for (int x = rect.left; x < rect.right; ++x)
                        ++covered[y * kSize + x];
            }
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    // A pixel must be covered exactly once if it was added and, for the clipped
                    // region, lies inside the clip.
                    const bool need = wanted[y * kSize + x] && (!isClipped || clip.Contains(x, y));
                    ASSERT_LE(covered[y * kSize + x], 1) << x << "," << y;
                    if (need) {
                        ASSERT_EQ(covered[y * kSize + x], 1) << x << "," << y;
                    }
                    // Only the clipped region is held to the clip. Either region may cover pixels
                    // that were never added, because joins add waste.
                    if (isClipped && covered[y * kSize + x]) {
                        ASSERT_TRUE(clip.Contains(x, y)) << x << "," << y;
                    }
                }
            // The clipped region is measured against the bounds cut by the clip. An empty result,
            // for example when every added rectangle was empty, allows an area of 0.
            const PixelRect around = isClipped ? bounds.Intersect(clip) : bounds;
            EXPECT_LE(area, around.IsEmpty() ? 0 : 1LL * around.Width() * around.Height());
        }
    }
}

}  // namespace
