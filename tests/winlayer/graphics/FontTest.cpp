/*
 * Checks Font's face resolution, the system font, the conversion from tenths of a point to pixels,
 * the live font count and text measuring. Each test gets fonts from Font::Create or Font::System
 * and reads them through the returned pointer.
 */
#include <gtest/gtest.h>

#include "winlayer/graphics/Font.h"

namespace winlayer {
namespace {

// Requested faces resolve to the listed families; "tahoma" giving "Tahoma" shows that lookup
// ignores letter case.
TEST(FontFaces, MissingFacesResolveToTheirDebianStandIns)
{
    const struct {
        const char* requested;
        const char* family;
    } cases[] = {
        {"Tahoma", "Tahoma"},
        {"Times", "Liberation Serif"},
        {"Monotype Corsiva", "Z003"},
        {"MS Sans Serif", "MS Sans Serif"},
        {"tahoma", "Tahoma"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Font::Create(c.requested, 100)->FaceName(), c.family) << c.requested;
}

TEST(FontFaces, TheSystemFontIsEightPointMsSansSerif)
{
    const auto system = Font::System();
    EXPECT_EQ(system->FaceName(), "MS Sans Serif");
    EXPECT_EQ(system->PixelSize(), 11);
    EXPECT_EQ(system->LineHeight(), 13);  // the height the 6 x 13 dialog base units assume
}

TEST(FontFaces, AnUnknownFaceStillGivesAFont)
{
    const auto font = Font::Create("No Such Face Anywhere", 90);
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->FaceName().empty());
    EXPECT_GT(font->MeasureWidth("Hello"), 0);
}

// Pixels are tenths × 96 / 720, rounded to the nearest: 90 gives exactly 12, 80 gives 10.67 and so
// 11, and 140 gives 18.67 and so 19.
TEST(FontSizes, TenthsOfAPointBecomePixelsAtNinetySixDpi)
{
    const struct {
        int tenths, pixels;
    } cases[] = {{80, 11}, {90, 12}, {100, 13}, {120, 16}, {140, 19}, {240, 32}};
    for (const auto& c : cases)
        EXPECT_EQ(Font::Create("Tahoma", c.tenths)->PixelSize(), c.pixels) << c.tenths;
}

TEST(FontSizes, ALargerSizeGivesTallerLinesAndWiderText)
{
    const auto small = Font::Create("Times", 90);
    const auto large = Font::Create("Times", 140);
    EXPECT_GT(large->LineHeight(), small->LineHeight());
    EXPECT_GT(large->Ascent(), small->Ascent());
    EXPECT_GT(large->MeasureWidth("Calculating"), small->MeasureWidth("Calculating"));
}

TEST(FontLifetime, LiveFontCountReturnsToItsStartWhenFontsAreReleased)
{
    const int start = LiveFontCount();
    {
        auto a = Font::Create("Tahoma", 80);
        auto b = Font::Create("Tahoma", 80);
        auto c = Font::System();
        // a and b count as two live fonts even though they are alike, and copying a adds none, so
        // four handles give start + 3.
        auto copy = a;
        EXPECT_EQ(LiveFontCount(), start + 3);
    }
    EXPECT_EQ(LiveFontCount(), start);
}

TEST(FontMeasuring, WidthAddsUpOverTheText)
{
    const auto font = Font::Create("Tahoma", 80);
    EXPECT_EQ(font->MeasureWidth(""), 0);
    // A text's width is the sum of its parts' widths, and the empty text measures 0.
    EXPECT_EQ(font->MeasureWidth("AB"), font->MeasureWidth("A") + font->MeasureWidth("B"));
    EXPECT_GT(font->MeasureWidth("WWW"), font->MeasureWidth("iii"));
}

}  // namespace
}  // namespace winlayer
