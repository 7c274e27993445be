#include <gtest/gtest.h>

#include "winlayer/graphics/Image.h"

namespace winlayer {
namespace {

TEST(PixelRectIntersection, KeepsOnlyTheCommonArea)
{
    const struct {
        PixelRect a, b, expected;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}},   // overlap
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},       // containment
        {{0, 0, 10, 10}, {-5, 2, 20, 4}, {0, 2, 10, 4}},    // a band across
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {}},              // touching edges share nothing
        {{0, 0, 10, 10}, {20, 20, 30, 30}, {}},             // apart
        {{0, 0, 10, 10}, {3, 3, 3, 8}, {}},                 // empty operand
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Intersect(c.b), c.expected);
        EXPECT_EQ(c.b.Intersect(c.a), c.expected);
        EXPECT_TRUE(c.a.Intersect(c.b).IsEmpty() == c.expected.IsEmpty());
    }
}

TEST(ImageConstruction, EveryPixelTakesTheFillColour)
{
    const Image image(3, 2, Rgb{1, 2, 3});
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.Height(), 2);
    EXPECT_EQ(image.Pixels(), std::vector<Rgb>(6, Rgb{1, 2, 3}));
    EXPECT_TRUE(Image().IsEmpty());
}

}  // namespace
}  // namespace winlayer
