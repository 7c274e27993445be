/*
 * Checks two parts of X colour setup. The first turns an RGB colour into a pixel value from the
 * three channel masks of a visual. The second picks a TrueColor visual from the list a screen
 * offers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "winlayer/x11/PixelFormat.h"

namespace {

using winlayer::Rgb;
using winlayer::x11::ChooseTrueColourVisual;
using winlayer::x11::PixelFormat;

// For 5-6-5, grey 192 becomes 23 of 31 and 47 of 63. For 10 bits, 128 × 1023 / 255 ≈ 513.5 and the
// test expects 514, so a plain cut-off that gives 513 would fail.
TEST(PixelFormat, EachChannelIsScaledToItsMaskAndShiftedIntoPlace)
{
    struct Case {
        const char* depth;
        unsigned long red, green, blue;
        Rgb colour;
        unsigned long pixel;
    } cases[] = {
        {"24", 0xFF0000, 0x00FF00, 0x0000FF, {0x12, 0x34, 0x56}, 0x123456},
        {"24, blue first", 0x0000FF, 0x00FF00, 0xFF0000, {0x12, 0x34, 0x56}, 0x563412},
        {"16 (5-6-5), white", 0xF800, 0x07E0, 0x001F, {255, 255, 255}, 0xFFFF},
        {"16 (5-6-5), dialog face", 0xF800, 0x07E0, 0x001F, {192, 192, 192}, (23ul << 11) | (47ul << 5) | 23},
        {"15 (5-5-5), pure red", 0x7C00, 0x03E0, 0x001F, {255, 0, 0}, 0x7C00},
        {"30 (10-10-10), white", 0x3FF00000, 0x000FFC00, 0x000003FF, {255, 255, 255}, 0x3FFFFFFF},
        {"30 (10-10-10), grey", 0x3FF00000, 0x000FFC00, 0x000003FF, {128, 128, 128},
         (514ul << 20) | (514ul << 10) | 514},
        {"8 (3-3-2), green", 0x07, 0x38, 0xC0, {0, 255, 0}, 0x38},
    };
    // The order of the masks alone decides which end of the pixel each channel lands in, as the
    // blue-first case shows with 0x563412.
    for (const Case& c : cases)
        EXPECT_EQ(PixelFormat(c.red, c.green, c.blue).Pack(c.colour), c.pixel) << c.depth;
}

// Fills only the visual ID, class and depth; every other field of the structure is zero.
XVisualInfo VisualOf(VisualID id, int c_class, int depth)
{
    XVisualInfo info{};
    info.visualid = id;
    info.c_class = c_class;
    info.depth = depth;
    return info;
}

// The chooser returns an index into the list, or -1 when there is no TrueColor visual. It takes
// the default visual if that is TrueColor, then a 24-bit TrueColor visual even if a deeper one
// exists, then the deepest TrueColor visual. A DirectColor visual is never taken.
TEST(VisualChoice, TheDefaultTrueColorVisualElseTwentyFourBitsElseTheDeepest)
{
    struct Case {
        const char* screen;
        std::vector<XVisualInfo> visuals;
        VisualID defaultVisual;
        int chosen;
    } cases[] = {
        {"24-bit default", {VisualOf(0x21, TrueColor, 24), VisualOf(0x22, DirectColor, 24)}, 0x21, 0},
        {"16-bit default", {VisualOf(0x22, DirectColor, 16), VisualOf(0x21, TrueColor, 16)}, 0x21, 1},
        {"8-bit PseudoColor default with 8-bit TrueColor",
         {VisualOf(0x21, PseudoColor, 8), VisualOf(0x25, TrueColor, 8)}, 0x21, 1},
        {"PseudoColor default with 32 and 24 bits",
         {VisualOf(0x21, PseudoColor, 8), VisualOf(0x30, TrueColor, 32), VisualOf(0x31, TrueColor, 24)}, 0x21, 2},
        {"PseudoColor default with 15 and 16 bits",
         {VisualOf(0x21, PseudoColor, 8), VisualOf(0x30, TrueColor, 15), VisualOf(0x31, TrueColor, 16)}, 0x21, 2},
        {"no TrueColor at all", {VisualOf(0x21, PseudoColor, 8), VisualOf(0x22, StaticGray, 8)}, 0x21, -1},
        {"nothing", {}, 0x21, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseTrueColourVisual(c.visuals, c.defaultVisual), c.chosen) << c.screen;
}

}  // namespace
