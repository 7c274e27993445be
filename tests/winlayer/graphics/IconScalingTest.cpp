#include <gtest/gtest.h>

#include "winlayer/graphics/IconScaling.h"

namespace winlayer {
namespace {

// A 4 x 4 icon halved: each 2 x 2 block becomes one pixel.
TEST(IconScaling, EachPixelIsTheMeanOfItsOpaqueBlockAndTransparentWhereMostOfItIs)
{
    IconImage icon{Image(4, 4, {0, 0, 0}), std::vector<bool>(16, false)};
    auto set = [&](int x, int y, Rgb c, bool clear = false) {
        icon.colour.Set(x, y, c);
        icon.transparent[std::size_t(y * 4 + x)] = clear;
    };
    // Top-left block: four colours, all opaque.
    set(0, 0, {100, 0, 0});
    set(1, 0, {200, 0, 0});
    set(0, 1, {0, 40, 0});
    set(1, 1, {0, 0, 80});
    // Top-right block: two opaque, two transparent: the opaque two count.
    set(2, 0, {10, 10, 10});
    set(3, 0, {30, 30, 30});
    set(2, 1, {255, 255, 255}, true);
    set(3, 1, {255, 255, 255}, true);
    // Bottom-left block: three of four transparent.
    set(0, 2, {9, 9, 9}, true);
    set(1, 2, {9, 9, 9}, true);
    set(0, 3, {9, 9, 9}, true);

    const IconImage small = ScaleIcon(icon, 2);
    ASSERT_EQ(small.colour.Width(), 2);
    ASSERT_EQ(small.colour.Height(), 2);
    EXPECT_EQ(small.colour.At(0, 0), (Rgb{75, 10, 20}));
    EXPECT_EQ(small.colour.At(1, 0), (Rgb{20, 20, 20}));
    EXPECT_EQ(small.transparent, (std::vector<bool>{false, false, true, false}));
}

TEST(IconScaling, AnIconOfTheSizeAskedIsUnchangedAndAnEmptyOneIsAllTransparent)
{
    IconImage icon{Image(3, 3, {1, 2, 3}), std::vector<bool>(9, false)};
    icon.transparent[4] = true;
    const IconImage same = ScaleIcon(icon, 3);
    EXPECT_EQ(same.colour, icon.colour);
    EXPECT_EQ(same.transparent, icon.transparent);
    const IconImage fromNothing = ScaleIcon(IconImage{}, 2);
    EXPECT_EQ(fromNothing.transparent, std::vector<bool>(4, true));
}

}  // namespace
}  // namespace winlayer
