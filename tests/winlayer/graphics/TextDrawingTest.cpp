/*
 * Tests how Painter draws text with a Font. DrawTextCentred stacks the lines of a string from the
 * top of a rectangle and centres each line across it, while DrawTextLine draws one line from the
 * rectangle's left edge. Ink is any pixel that differs from the face colour. FindInk bounds the
 * ink and lists the inked rows, Lines splits those rows into runs with one run for each text line,
 * and PenStart works back from the ink to the pen's starting position. Blending is checked pixel
 * by pixel against the same text drawn black on white, which gives the glyph coverage directly.
 */
#include <gtest/gtest.h>

#include "winlayer/graphics/Painter.h"

namespace winlayer {
namespace {

// FindInk counts any pixel that is not exactly kFace as ink, so every test that uses it starts
// from a kFace background.
constexpr Rgb kFace{192, 192, 192}, kText{0, 0, 0};

struct Ink {
    PixelRect bounds;
    std::vector<int> rows;  // the rows holding ink, top to bottom
};

Ink FindInk(const Image& image, const PixelRect& area)
{
    // The bounds start inverted, at the area's far sides, so the first inked pixel sets all four
    // sides. With no ink they stay inverted and rows stays empty, which is why the tests check
    // rows.empty() rather than the bounds.
    Ink ink{{area.right, area.bottom, area.left, area.top}, {}};
    for (int y = area.top; y < area.bottom; ++y) {
        bool inked = false;
        for (int x = area.left; x < area.right; ++x)
            if (image.At(x, y) != kFace) {
                inked = true;
                ink.bounds = {std::min(ink.bounds.left, x), std::min(ink.bounds.top, y),
                              std::max(ink.bounds.right, x + 1), std::max(ink.bounds.bottom, y + 1)};
            }
        if (inked)
            ink.rows.push_back(y);
    }
    return ink;
}

// Groups of consecutive inked rows: one per line of text.
std::vector<PixelRect> Lines(const Image& image, const PixelRect& area)
{
    std::vector<PixelRect> lines;
    const std::vector<int> rows = FindInk(image, area).rows;
    // After each run i jumps past it to j + 1, so each inked row belongs to exactly one line.
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        // Only the run's rows are scanned again, across the whole width of the area, to give that
        // line's own bounds.
        lines.push_back(FindInk(image, {area.left, rows[i], area.right, rows[j] + 1}).bounds);
        i = j + 1;
    }
    return lines;
}

// Where a line's pen starts: its ink's left edge less the ink offset the same
// line shows when drawn at a known pen position.
int PenStart(const Font& font, std::string_view line, int inkLeft)
{
    // The line is drawn with its pen at x 50. If its ink starts at 52 the offset is 2, so ink
    // found at x 73 in the test means the pen started at 71.
    Image probe(200, 60, kFace);
    font.DrawLine(probe, {0, 0, 200, 60}, 50, 40, line, kText);
    return inkLeft - (FindInk(probe, {0, 0, 200, 60}).bounds.left - 50);
}

TEST(CentredText, EachLineHasEqualMarginsWithinAPixel)
{
    const PixelRect rect{10, 5, 111, 60};
    const std::string_view lines[] = {"HIH", "IHHHHi"};
    for (const char* face : {"Tahoma", "Times", "MS Sans Serif"}) {
        // Sizes are in tenths of a point, so 80 is 8 points.
        const auto font = Font::Create(face, 80);
        Image image(130, 70, kFace);
        Painter(image).DrawTextCentred(*font, rect, "HIH\r\nIHHHHi", kText);
        const auto inked = Lines(image, rect);
        ASSERT_EQ(inked.size(), 2u) << face;
        for (std::size_t i = 0; i < 2; ++i) {
            // lines[i] must match the i-th line of the drawn string, or the measured width would
            // belong to other text.
            const int pen = PenStart(*font, lines[i], inked[i].left);
            const int leftMargin = pen - rect.left;
            // Margins are measured from the pen and from the pen plus the advance width given by
            // MeasureWidth, so the test checks centring by advance and not by ink.
            const int rightMargin = rect.right - (pen + font->MeasureWidth(lines[i]));
            EXPECT_LE(std::abs(leftMargin - rightMargin), 1) << face << " line " << i;
            // A line drawn from the rectangle's left edge would have a margin near zero and fail
            // here.
            EXPECT_GT(leftMargin, 20) << face << " line " << i;
        }
        // The second line is longer, so wider ink shows that two different lines were drawn.
        EXPECT_GT(inked[1].Width(), inked[0].Width()) << face;
    }
}

TEST(CentredText, TheBlockStartsAtTheTopOfTheRectangle)
{
    const auto font = Font::Create("Tahoma", 80);
    Image image(100, 100, kFace);
    Painter(image).DrawTextCentred(*font, {0, 20, 100, 100}, "H", kText);
    const PixelRect ink = FindInk(image, {0, 0, 100, 100}).bounds;
    // The ink lies within one line height below y 20, so a single line is placed at the
    // rectangle's top and not centred in its 80 pixels.
    EXPECT_GE(ink.top, 20);
    EXPECT_LE(ink.bottom, 20 + font->LineHeight());
}

TEST(CentredText, LinesStepByTheFontsHeightWithoutLineGap)
{
    // The result labels rely on it: two lines of 14-point Times fit the
    // 39 pixels inside a table-layout label, which they would not with the gap.
    for (const auto& [face, size] : {std::pair{"Times", 140}, std::pair{"Tahoma", 90}, std::pair{"Tahoma", 80}}) {
        const auto font = Font::Create(face, size);
        Image image(100, 80, kFace);
        Painter(image).DrawTextCentred(*font, {0, 0, 100, 80}, "46.02%\r\n0.39%", kText);
        const auto inked = Lines(image, {0, 0, 100, 80});
        ASSERT_EQ(inked.size(), 2u) << face;
        // Digits sit on the baseline: the ink ends where each line's baseline is.
        EXPECT_EQ(inked[1].bottom - inked[0].bottom, font->Height()) << face;
        // Height() equals ascent plus descent, so the line step has no gap added.
        EXPECT_EQ(font->Height(), font->Ascent() + font->Descent()) << face;
    }
    const auto times = Font::Create("Times", 140);
    // The second baseline lies at Ascent() + Height() from the top and must still fit within 39
    // pixels.
    EXPECT_LE(times->Ascent() + times->Height(), 39);
}

TEST(CentredText, CrLfAndALoneLfEachStartANewLine)
{
    const auto font = Font::Create("Tahoma", 80);
    auto render = [&](std::string_view text) {
        Image image(80, 60, kFace);
        Painter(image).DrawTextCentred(*font, {0, 0, 80, 60}, text, kText);
        return image;
    };
    const Image crLf = render("12.50%\r\n3.25%");
    EXPECT_EQ(Lines(crLf, {0, 0, 80, 60}).size(), 2u);
    // A lone LF gives exactly the same pixels as CR LF, so the CR neither draws anything nor moves
    // the text.
    EXPECT_EQ(render("12.50%\n3.25%"), crLf);
    EXPECT_EQ(Lines(render("12.50%"), {0, 0, 80, 60}).size(), 1u);
}

TEST(CentredText, ALargerFontDrawsTallerText)
{
    // Each call creates its own font at the given size in tenths of a point and returns the height
    // of the ink.
    auto inkHeight = [](int tenths) {
        const auto font = Font::Create("Tahoma", tenths);
        Image image(200, 80, kFace);
        Painter(image).DrawTextCentred(*font, {0, 0, 200, 80}, "Hold", kText);
        return FindInk(image, {0, 0, 200, 80}).bounds.Height();
    };
    EXPECT_GT(inkHeight(140), inkHeight(90));
}

TEST(CentredText, NothingIsDrawnOutsideTheRectangleOrTheClip)
{
    const auto font = Font::Create("Times", 140);
    const PixelRect rect{10, 10, 40, 20};  // narrower and lower than the text
    Image image(80, 60, kFace);
    // The child starts at (0, 0), so coordinates are unchanged and only the right side is cut to x
    // 35. Ink may therefore land only in {10, 10, 35, 20}.
    Painter(image).ForChild({0, 0, 35, 60}).DrawTextCentred(*font, rect, "Wide text\r\nacross", kText);
    const Ink ink = FindInk(image, {0, 0, 80, 60});
    ASSERT_FALSE(ink.rows.empty());
    // The ink's bounds are unchanged by intersecting them with the allowed area, so no pixel lies
    // outside it.
    EXPECT_EQ(ink.bounds.Intersect({10, 10, 35, 20}), ink.bounds);
}

// Glyphs that a clip or the image's edge cuts are blended only where they
// show, and there exactly as when drawn whole.
TEST(CentredText, TextCutByAClipOrTheImageEdgeIsTheWholeTextsPixelsWhereItShows)
{
    const auto font = Font::Create("Times", 140);
    const PixelRect rect{0, 0, 90, 40};
    const char* text = "25.70%\r\n0.44%";
    // The background changes from pixel to pixel, so any pixel that is blended wrongly, or drawn
    // where it should not be, differs from the expected one.
    auto background = [](int width) {
        Image image(width, 40);
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                image.Set(x, y, Rgb{std::uint8_t(x * 11), std::uint8_t(y * 7), std::uint8_t(x + y)});
        return image;
    };
    Image whole = background(90);
    Painter(whole).DrawTextCentred(*font, rect, text, kText);
    struct Case {
        const char* cut;
        int imageWidth;
        PixelRect clip;
    } cases[] = {
        {"a clip through the glyphs", 90, {23, 5, 61, 33}},
        {"the image's right edge", 52, {0, 0, 90, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        Image cut = background(c.imageWidth);
        // Kept before drawing, so pixels outside the clip can be checked as unchanged.
        const Image beneath = cut;
        Painter(cut).Clipped(c.clip).DrawTextCentred(*font, rect, text, kText);
        for (int y = 0; y < cut.Height(); ++y)
            for (int x = 0; x < cut.Width(); ++x) {
                const bool shows = x >= c.clip.left && x < c.clip.right && y >= c.clip.top && y < c.clip.bottom;
                // Inside the clip each pixel must equal the whole drawing's pixel; outside it must
                // equal the untouched background.
                ASSERT_EQ(cut.At(x, y), shows ? whole.At(x, y) : beneath.At(x, y)) << x << "," << y;
            }
    }
}

TEST(CentredText, TheSameTextGivesTheSamePixels)
{
    // A new font is created on every call, so equal results show that the output does not depend
    // on the font object used.
    auto render = [](const char* face) {
        Image image(120, 40, kFace);
        Painter(image).DrawTextCentred(*Font::Create(face, 90), {0, 0, 120, 40}, "Áéü 0.5%\r\nQgj", kText);
        return image;
    };
    for (const char* face : {"Tahoma", "Times", "Monotype Corsiva"}) {
        const Image first = render(face);
        EXPECT_EQ(render(face), first) << face;
        // The image must not be plain face, so the equality above is not two blank images.
        EXPECT_NE(first, Image(120, 40, kFace)) << face;
    }
}

TEST(CentredText, TextIsBlendedInTheColourAsked)
{
    const auto font = Font::Create("Tahoma", 140);
    Image image(60, 30, kFace);
    // Red has zero green and zero blue, while the face has both at 192.
    const Rgb red{200, 0, 0};
    Painter(image).DrawTextCentred(*font, {0, 0, 60, 30}, "I", red);
    bool solid = false;
    for (Rgb pixel : image.Pixels()) {
        solid = solid || pixel == red;
        // Every pixel lies between the face and the text colour.
        EXPECT_EQ(pixel.g, pixel.b);
        EXPECT_LE(pixel.g, kFace.g);
    }
    // At least one fully covered pixel must reach the exact colour.
    EXPECT_TRUE(solid);
}

// Every pixel is the text colour and what lay beneath, mixed by the glyph's
// coverage and rounded. Black on white gives the coverage itself (255 - a).
TEST(CentredText, EachPixelMixesTheColourWithWhatLayBeneathByTheCoverage)
{
    const auto font = Font::Create("Tahoma", 140);
    const PixelRect rect{0, 0, 90, 40};
    const char* text = "Qg 25.70%\r\n0.44% W";
    // Black on white leaves each channel at 255 minus the coverage.
    Image coverage(rect.Width(), rect.Height(), Rgb{255, 255, 255});
    Painter(coverage).DrawTextCentred(*font, rect, text, Rgb{0, 0, 0});
    Image image(rect.Width(), rect.Height());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            image.Set(x, y, Rgb{std::uint8_t(x * 7), std::uint8_t(y * 13), std::uint8_t((x + y) * 5)});
    const Image beneath = image;
    const Rgb colour{200, 30, 90};
    Painter(image).DrawTextCentred(*font, rect, text, colour);
    int partial = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            // The coverage runs from 0, untouched, to 255, full.
            const int a = 255 - coverage.At(x, y).r;
            partial += a > 0 && a < 255;
            // Adding 127 rounds to the nearest value. With a = 128, over 200 and base 100: (25600
            // + 12700 + 127) / 255 = 150.
            auto mix = [a](int over, int base) { return (over * a + base * (255 - a) + 127) / 255; };
            const Rgb under = beneath.At(x, y), shown = image.At(x, y);
            ASSERT_EQ(shown, (Rgb{std::uint8_t(mix(colour.r, under.r)), std::uint8_t(mix(colour.g, under.g)),
                                  std::uint8_t(mix(colour.b, under.b))}))
                << x << "," << y << " coverage " << a;
        }
    // More than 50 partly covered pixels, so the formula is tested on real blends and not only at
    // 0 and 255.
    EXPECT_GT(partial, 50);  // the edges of the strokes are blended, not only solid
}

// A caption's line: leading blanks move it right, the rectangle cuts it, and
// bold strikes it once more a pixel to the right.
TEST(TextLine, StartsAtTheLeftEdgeKeepsLeadingBlanksAndIsCutAtTheRectangle)
{
    const auto font = Font::System();
    // Each call draws one line into a fresh 300 by 40 image and returns its ink.
    auto inkOf = [&](std::string_view text, const PixelRect& rect, bool bold) {
        Image image(300, 40, kFace);
        Painter(image).DrawTextLine(*font, rect, text, kText, bold);
        return FindInk(image, {0, 0, 300, 40});
    };
    const PixelRect wide{20, 10, 280, 30};
    const Ink plain = inkOf("Hold", wide, false);
    ASSERT_FALSE(plain.rows.empty());
    // The pen starts exactly at the rectangle's left edge, x 20.
    EXPECT_EQ(PenStart(*font, "Hold", plain.bounds.left), 20);
    EXPECT_GE(plain.bounds.top, 10);
    // Three leading spaces move the ink right by their measured width, so blanks are kept and not
    // trimmed.
    EXPECT_EQ(inkOf("   Hold", wide, false).bounds.left, plain.bounds.left + font->MeasureWidth("   "));

    const Ink bold = inkOf("Hold", wide, true);
    EXPECT_EQ(bold.bounds.left, plain.bounds.left);
    // Bold keeps the left edge and ends one pixel further right, matching a second strike one
    // pixel to the right.
    EXPECT_EQ(bold.bounds.right, plain.bounds.right + 1);

    // The rectangle is only 20 wide, far less than the text, so the ink must stop at its sides.
    const Ink cut = inkOf("Hold Hold Hold", {20, 10, 40, 30}, true);
    EXPECT_EQ(cut.bounds.Intersect({20, 10, 40, 30}), cut.bounds);
}

}  // namespace
}  // namespace winlayer
