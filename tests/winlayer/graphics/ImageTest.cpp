/*
 * Checks PixelRect intersection, Image construction, CopyArea and Reset. The copy test compares
 * CopyArea against a pixel-by-pixel model that copies only pixels lying inside both images.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "winlayer/graphics/Image.h"

namespace winlayer {
namespace {

// Each case is checked in both operand orders; touching edges give an empty result because right
// and bottom are exclusive.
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
    EXPECT_EQ(std::vector<Rgb>(image.Pixels().begin(), image.Pixels().end()), std::vector<Rgb>(6, Rgb{1, 2, 3}));
    EXPECT_TRUE(Image().IsEmpty());
}

// Every pixel different, so that a pixel copied from the wrong place shows.
Image Numbered(int width, int height, std::uint8_t tag)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Set(x, y, Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), tag});
    return image;
}

TEST(ImageCopy, OnlyWhatLiesInsideBothImagesIsCopiedToItsPlace)
{
    const struct {
        const char* name;
        PixelRect area;
        int x, y;
    } cases[] = {
        {"inside both", {2, 1, 5, 4}, 3, 2},
        {"the whole source onto its own place", {0, 0, 7, 5}, 0, 0},
        {"area past the source's right and bottom", {4, 3, 12, 9}, 0, 0},
        {"area starting left of and above the source", {-3, -2, 3, 2}, 4, 4},
        {"target place left of and above the target", {0, 0, 7, 5}, -2, -3},
        {"target place past the target's right and bottom", {1, 1, 6, 5}, 6, 4},
        {"nothing in common", {0, 0, 7, 5}, 20, 0},
        {"empty area", {3, 3, 3, 5}, 0, 0},
    };
    // The source (7 × 5) and target (8 × 6) differ in size, so clipping against each image is
    // tested on its own.
    const Image source = Numbered(7, 5, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image copied = Numbered(8, 6, 2);
        CopyArea(source, c.area, copied, c.x, c.y);
        // Pixel by pixel, as the definition says.
        Image expected = Numbered(8, 6, 2);
        for (int sy = c.area.top; sy < c.area.bottom; ++sy)
            for (int sx = c.area.left; sx < c.area.right; ++sx) {
                // A source pixel keeps its offset from the area's corner: with area left 2 and x
                // 3, source column 4 lands at target column 5.
                const int tx = c.x + sx - c.area.left, ty = c.y + sy - c.area.top;
                // Each pixel is kept or dropped on its own, which covers the areas and places that
                // start at negative coordinates.
                if (sx >= 0 && sy >= 0 && sx < 7 && sy < 5 && tx >= 0 && ty >= 0 && tx < 8 && ty < 6)
                    expected.Set(tx, ty, source.At(sx, sy));
            }
        EXPECT_TRUE(copied == expected);
    }
}

TEST(ImageReset, EveryPixelTakesTheFillAtTheNewSizeGrowingOrShrinking)
{
    Image image = Numbered(6, 4, 9);
    // The size shrinks, grows, drops to zero width and grows again, each time compared with a
    // fresh image of that size and fill, so no old pixel may survive.
    for (auto [width, height, fill] : {std::tuple{3, 2, Rgb{1, 2, 3}}, std::tuple{9, 7, Rgb{}},
                                       std::tuple{0, 5, Rgb{4, 4, 4}}, std::tuple{4, 4, Rgb{7, 8, 9}}}) {
        image.Reset(width, height, fill);
        EXPECT_TRUE(image == Image(width, height, fill)) << width << " x " << height;
    }
}

}  // namespace
}  // namespace winlayer
