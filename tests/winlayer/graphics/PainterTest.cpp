/*
 * Checks Painter's drawing on images filled with a plain paper colour: fills, frames, edges,
 * images and icons, and how child and clipped painters move and narrow where ink can land. Most
 * tests find the ink with InkBounds, which bounds every pixel that differs from the paper, so one
 * stray pixel anywhere widens the result and fails the check. Each child is made from a painter on
 * the whole image with ForChild. Its rectangle is given in the parent's coordinates and becomes
 * the child's origin and clip. Clipped keeps the origin and only narrows the clip.
 */
#include <gtest/gtest.h>

#include "winlayer/graphics/ClassicColours.h"
#include "winlayer/graphics/Painter.h"

namespace winlayer {
namespace {

// The two colours must differ, or InkBounds would find nothing.
constexpr Rgb kPaper{250, 250, 250}, kInk{10, 20, 30};

// The pixels that differ from the paper, as a bounding rectangle.
PixelRect InkBounds(const Image& image)
{
    // The bounds start inverted, at the far edges and at zero, so the first inked pixel sets all
    // four sides; with no ink a 20 by 20 image gives {20, 20, 0, 0}.
    PixelRect bounds{image.Width(), image.Height(), 0, 0};
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y) != kPaper)
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                          std::max(bounds.bottom, y + 1)};
    return bounds;
}

TEST(PainterClipping, AChildPaintsOnlyInsideItsRectangle)
{
    Image image(20, 20, kPaper);
    // The clip is reported in the child's own coordinates, so {5, 6, 12, 10} becomes {0, 0, 7, 4}:
    // 12 - 5 = 7 wide and 10 - 6 = 4 high.
    Painter child = Painter(image).ForChild({5, 6, 12, 10});
    // The fill reaches far past the child on every side, including negative coordinates, and must
    // be cut to exactly the child's rectangle.
    child.FillRect({-100, -100, 100, 100}, kInk);
    EXPECT_EQ(InkBounds(image), (PixelRect{5, 6, 12, 10}));
    EXPECT_EQ(child.Clip(), (PixelRect{0, 0, 7, 4}));
}

TEST(PainterClipping, ChildOriginsAddUpAndClipsNarrow)
{
    Image image(30, 30, kPaper);
    Painter outer = Painter(image).ForChild({10, 10, 20, 20});
    // The inner origin is (10, 10) + (5, 5) = (15, 15), and the outer child ends at image (20,
    // 20), so only 5 by 5 of the inner rectangle remains.
    Painter inner = outer.ForChild({5, 5, 15, 15});  // reaches past the outer child
    EXPECT_EQ(inner.Clip(), (PixelRect{0, 0, 5, 5}));
    // Pixel (0, 0) of inner lands on image (15, 15), which shows that the origins add.
    inner.FillRect({0, 0, 1, 1}, kInk);
    EXPECT_EQ(InkBounds(image), (PixelRect{15, 15, 16, 16}));
    inner.FillRect({0, 0, 50, 50}, kInk);
    EXPECT_EQ(InkBounds(image), (PixelRect{15, 15, 20, 20}));
}

TEST(PainterClipping, ClippedKeepsTheOriginAndOnlyNarrowsTheClip)
{
    Image image(30, 30, kPaper);
    Painter child = Painter(image).ForChild({10, 10, 25, 25});
    // The clip is in the child's coordinates, and its right side 40 is cut to the child's width of
    // 25 - 10 = 15.
    Painter clipped = child.Clipped({2, 3, 40, 8});  // reaches past the child on the right
    EXPECT_EQ(clipped.Clip(), (PixelRect{2, 3, 15, 8}));
    // The origin stays at image (10, 10), which lies left of and above the clip's corner (2, 3).
    clipped.FillRect({0, 0, 1, 1}, kInk);  // the origin's pixel lies outside the clip
    EXPECT_EQ(image.At(10, 10), kPaper);
    clipped.FillRect({0, 0, 100, 100}, kInk);
    // The clip {2, 3, 15, 8} moved by the origin (10, 10).
    EXPECT_EQ(InkBounds(image), (PixelRect{12, 13, 25, 18}));
}

TEST(PainterClipping, NothingLandsOutsideTheImage)
{
    Image image(4, 4, kPaper);
    Painter painter(image);
    // The origin is (-10, -10), so a fill from 0 to 100 spans image -10 to 90, and the image's
    // edge cuts it to {0, 0, 2, 2}.
    Painter offscreen = painter.ForChild({-10, -10, 2, 2});
    offscreen.FillRect({0, 0, 100, 100}, kInk);
    EXPECT_EQ(InkBounds(image), (PixelRect{0, 0, 2, 2}));
    // These three calls reach past the image and are followed by no expectation, so they only have
    // to run through.
    painter.DrawFrame({-1, -1, 10, 10}, kInk);
    painter.DrawEdge({2, 2, 40, 40}, true);
    painter.DrawImage(Image(9, 9, kInk), 3, -5);
}

// Narrow fills (the sides of frames and edges) go row by row, wide ones copy
// their first row: both must cover exactly their rectangle.
TEST(PainterFills, EveryWidthFillsExactlyItsRectangle)
{
    // Each width gets a fresh image, so InkBounds sees only this fill.
    for (int width = 1; width <= 12; ++width) {
        Image image(20, 7, kPaper);
        // Paper is left on every side of the rectangle, so spilling in any direction shows in
        // InkBounds.
        const PixelRect rect{3, 1, 3 + width, 6};
        Painter(image).FillRect(rect, kInk);
        EXPECT_EQ(InkBounds(image), rect) << "width " << width;
        // A fill with holes would still pass InkBounds, so every pixel inside is checked as well.
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                ASSERT_EQ(image.At(x, y), kInk) << "width " << width << " at " << x << "," << y;
    }
}

TEST(PainterImages, AnImageIsCopiedUnscaledAndClipped)
{
    // Each pixel stores its own position, with red as x, green as y and blue fixed at 7, so a
    // pixel read back shows which source pixel it came from.
    Image picture(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            picture.Set(x, y, Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7});
    Image image(10, 10, kPaper);
    Painter child = Painter(image).ForChild({2, 2, 5, 10});
    // Child (1, -1) is image (3, 1), and the child spans x 2 to 5 and y 2 up. Picture row 0 falls
    // above the child, and columns past x 4 fall beyond its right side, which leaves image columns
    // 3 to 4 and rows 2 to 3.
    child.DrawImage(picture, 1, -1);  // sticks out above and to the right
    EXPECT_EQ(InkBounds(image), (PixelRect{3, 2, 5, 4}));
    // Image (3, 2) shows picture (0, 1): the first column and the second row, since row 0 was cut
    // off.
    EXPECT_EQ(image.At(3, 2), (Rgb{0, 1, 7}));
    EXPECT_EQ(image.At(4, 3), (Rgb{1, 2, 7}));
}

TEST(PainterImages, AnIconLeavesItsMaskedPixelsAlone)
{
    // The mask runs row by row, and a true entry leaves its pixel untouched: image (1, 1) and (2,
    // 2) stay paper, while (2, 1) and (1, 2) take ink.
    IconImage icon{Image(2, 2, kInk), {true, false, false, true}};
    Image image(4, 4, kPaper);
    Painter(image).DrawIcon(icon, 1, 1);
    EXPECT_EQ(image.At(1, 1), kPaper);
    EXPECT_EQ(image.At(2, 1), kInk);
    EXPECT_EQ(image.At(1, 2), kInk);
    EXPECT_EQ(image.At(2, 2), kPaper);
    // The two inked pixels sit on opposite corners, so the bounds still span the whole icon.
    EXPECT_EQ(InkBounds(image), (PixelRect{1, 1, 3, 3}));
}

TEST(PainterFrames, AFrameIsAOnePixelOutline)
{
    Image image(6, 5, kPaper);
    // Right and bottom are exclusive, so {1, 1, 5, 4} outlines columns 1 to 4 and rows 1 to 3.
    Painter(image).DrawFrame({1, 1, 5, 4}, kInk);
    const char* expected[] = {
        "......",
        ".####.",
        ".#..#.",
        ".####.",
        "......",
    };
    // Every pixel is checked, paper included, so a frame drawn too wide or filled inside also
    // fails.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(image.At(x, y), expected[y][x] == '#' ? kInk : kPaper) << x << "," << y;
}

TEST(PainterFrames, EdgesAreTwoRingsLitFromTheTopLeft)
{
    using namespace classic;
    // Colour letters: H highlight, L light, S shadow, D dark shadow, . untouched.
    const struct {
        bool sunken;
        const char* rows[6];
    } cases[] = {
        {false, {"LLLLLD", "LHHHSD", "LH..SD", "LH..SD", "LSSSSD", "DDDDDD"}},
        {true, {"SSSSSH", "SDDDLH", "SD..LH", "SD..LH", "SLLLLH", "HHHHHH"}},
    };
    // Raised, the outer ring is light along the top and left and dark shadow along the bottom and
    // right, while the inner ring is highlight and shadow. Sunken, the outer ring is shadow and
    // highlight and the inner ring dark shadow and light. In both the top-right and bottom-left
    // corners take the bottom-right colour, and the 2 by 2 middle stays paper.
    for (const auto& c : cases) {
        Image image(6, 6, kPaper);
        Painter(image).DrawEdge({0, 0, 6, 6}, c.sunken);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                const char letter = c.rows[y][x];
                // Any letter other than the four maps to paper, which is how '.' is read.
                const Rgb expected = letter == 'H'   ? kHighlight
                                     : letter == 'L' ? kLight
                                     : letter == 'S' ? kShadow
                                     : letter == 'D' ? kDarkShadow
                                                     : kPaper;
                EXPECT_EQ(image.At(x, y), expected) << (c.sunken ? "sunken " : "raised ") << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace winlayer
