// What the pictures must show where it can be measured: the help pages'
// felt-only bands, pictures and last step, the flags' 2-pixel press, the OK
// key, the card panel's faces and the icon.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Pictures.h"
#include "resources/PictureNumbers.h"

namespace corvex::picturetest {
namespace {

namespace numbers = corvex::pictures;

// Compared with operator==, so each must match a decoded pixel in all three components; these are
// entries of the standard sixteen-colour table.
const Colour kBlack{0, 0, 0}, kWhite{255, 255, 255}, kLightGrey{192, 192, 192}, kGrey{128, 128, 128},
    kDarkRed{128, 0, 0}, kDarkGreen{0, 128, 0};

struct Area {
    int x, y, width, height;
};

// Compares a's pixels in area with b's pixels moved by dx and dy, and returns false at the first
// difference. At checks no bounds, so the area and its shift must lie inside both images. Example:
// area {9, 6, 28, 16} with dx = dy = 2 pairs a's (9, 6) with b's (11, 8) and a's (36, 21) with b's
// (38, 23).
bool SameIn(const BmpImage& a, const BmpImage& b, Area area, int dx = 0, int dy = 0) {
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (!(a.At(x, y) == b.At(x + dx, y + dy))) return false;
    return true;
}

// Mean of r + g + b per pixel over a non-empty area, so the result runs from 0 to 765; callers
// divide by 3 for a per-channel mean, or compare two results as ratios.
double Brightness(const BmpImage& image, Area area) {
    double sum = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Colour c = image.At(x, y);
            sum += c.r + c.g + c.b;
        }
    return sum / (area.width * area.height);
}

TEST(HelpPages, FeltOnlyBandsAreTheSameOnAllFourteenPages) {
    // Together the three bands cover the top, bottom and right edges of the 680 x 605 page.
    const Area bands[] = {
        {0, 0, 680, 28},    // under the flag row
        {0, 558, 680, 47},  // around the OK key, and the rows beyond the client area
        {658, 0, 22, 605},  // the right strip, and the columns beyond the client area
    };
    const BmpImage* english = Bitmap(IDB_HELP_PAGE_ENGLISH);
    ASSERT_NE(english, nullptr);
    for (const auto& language : numbers::kHelpLanguages) {
        const BmpImage* page = Bitmap(language.page);
        // Bitmap has already recorded a failure for a missing page, so the loop only moves on.
        if (!page) continue;
        for (const Area& band : bands) {
            EXPECT_TRUE(SameIn(*english, *page, band)) << "page " << language.page << " band at y " << band.y;
        }
    }
}

TEST(HelpPages, FeltOnlyBandsHoldOnlyFelt) {
    // Felt is teal green throughout: green well above red, no white text.
    const BmpImage* page = Bitmap(IDB_HELP_PAGE_ENGLISH);
    ASSERT_NE(page, nullptr);
    // ASSERT ends the test at the first pixel that is not felt, which keeps the report to a single
    // pixel.
    for (const Area& band : {Area{0, 0, 680, 28}, Area{0, 558, 680, 47}, Area{658, 0, 22, 605}})
        for (int y = band.y; y < band.y + band.height; ++y)
            for (int x = band.x; x < band.x + band.width; ++x) {
                const Colour c = page->At(x, y);
                ASSERT_TRUE(c.g > c.r + 60 && c.g > c.b && c.g < 180) << x << "," << y;
            }
    // Dividing by 3 turns the summed channels into a per-channel mean. The target is the mean of
    // 8, 119 and 88, that is 215 / 3, about 71.7, with 8 either way allowed.
    const double mean = Brightness(*page, {0, 0, 680, 28}) / 3;
    EXPECT_NEAR(mean, (8 + 119 + 88) / 3.0, 8);
}

TEST(HelpPages, PicturesOfTheMainWindowStandAtTheSamePlacesOnEveryPage) {
    // The five main-window pictures, whose pixels must match English exactly on every page.
    const Area pictures[] = {
        {387, 226, 105, 58}, {25, 264, 87, 88}, {559, 350, 97, 91}, {26, 394, 97, 91}, {552, 480, 106, 78},
    };
    const BmpImage* english = Bitmap(IDB_HELP_PAGE_ENGLISH);
    ASSERT_NE(english, nullptr);
    for (const auto& language : numbers::kHelpLanguages) {
        const BmpImage* page = Bitmap(language.page);
        if (!page) continue;
        for (const Area& picture : pictures)
            EXPECT_TRUE(SameIn(*english, *page, picture)) << "page " << language.page << " picture at " << picture.x
                                                          << "," << picture.y;
    }
}

TEST(HelpPages, TheWhiteRuleDividesTheIntroductionFromTheSteps) {
    for (const auto& language : numbers::kHelpLanguages) {
        const BmpImage* page = Bitmap(language.page);
        if (!page) continue;
        // Row 214 must be pure white from x 42 to 633 inclusive, 592 pixels, on every page.
        for (int x = 42; x <= 633; ++x) ASSERT_EQ(page->At(x, 214), kWhite) << "page " << language.page << " x " << x;
    }
}

// The box around the white letters in an area: the felt's red stays far
// below this, so even the faint edges of anti-aliased letters count.
std::optional<Area> InkBox(const BmpImage& page, Area area) {
    // With left and top starting at the page size and right and bottom at -1, the first inked
    // pixel sets all four. If no pixel has red 40 or more, right stays -1, and that means no ink.
    int left = page.width, top = page.height, right = -1, bottom = -1;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (page.At(x, y).r >= 40) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return std::nullopt;
    // Converts inclusive edges to a size. Example: ink from x 26 to 537 gives width 537 - 26 + 1 =
    // 512.
    return Area{left, top, right - left + 1, bottom - top + 1};
}

TEST(HelpPages, TheLastStepsTextStaysInItsRegionOnEveryPage) {
    // New, Undo and Home beside the command buttons: letters in x 26 to 537,
    // y 491 to 548. Everything below the fourth step's picture and left of
    // the command buttons, down to the bottom band, belongs to this step.
    const Area below{0, 485, 552, 73};
    for (const auto& language : numbers::kHelpLanguages) {
        SCOPED_TRACE("page " + std::to_string(language.page));
        const BmpImage* page = Bitmap(language.page);
        if (!page) continue;
        const std::optional<Area> ink = InkBox(*page, below);
        ASSERT_TRUE(ink.has_value());
        // The checks turn the box back into inclusive right and bottom edges before comparing them
        // with the stated limits.
        EXPECT_GE(ink->x, 26);
        EXPECT_LE(ink->x + ink->width - 1, 537);
        EXPECT_GE(ink->y, 491);
        EXPECT_LE(ink->y + ink->height - 1, 548);
    }
}

TEST(HelpPages, EachPageSaysSomethingOfItsOwn) {
    const BmpImage* english = Bitmap(IDB_HELP_PAGE_ENGLISH);
    ASSERT_NE(english, nullptr);
    for (const auto& language : numbers::kHelpLanguages) {
        // English is the reference, so it is skipped. Every other page must differ somewhere in x
        // 25 to 649 and y 28 to 207, between the flag row and the white rule at 214.
        if (language.page == IDB_HELP_PAGE_ENGLISH) continue;
        const BmpImage* page = Bitmap(language.page);
        if (!page) continue;
        EXPECT_FALSE(SameIn(*english, *page, {25, 28, 625, 180})) << "page " << language.page;
    }
}

// The up flag covers x 9 to 36 and y 6 to 21 of the 48 x 29 flag picture; onUpFlag below spells
// out the same box.
constexpr Area kFlagUp{9, 6, 28, 16};

TEST(Flags, PressedFlagIsTheUpFlagTwoPixelsFurtherRightAndDownWithoutShadow) {
    for (const auto& language : numbers::kHelpLanguages) {
        SCOPED_TRACE(language.flagName);
        const BmpImage* up = Bitmap(language.flagUp);
        const BmpImage* down = Bitmap(language.flagDown);
        if (!up || !down) continue;
        // The pressed flag must equal the up flag moved by 2 in each direction: up's (9, 6) must
        // match down's (11, 8).
        EXPECT_TRUE(SameIn(*up, *down, kFlagUp, 2, 2));
        // The felt left of the flags and above them lies untouched in both.
        EXPECT_TRUE(SameIn(*up, *down, {0, 0, 9, 29}));
        EXPECT_TRUE(SameIn(*up, *down, {0, 0, 48, 6}));
        // Up casts a dark shadow right of the flag and below it; down none.
        const Area rightOfUpFlag{39, 14, 3, 8};
        // In the strip x 39 to 41, y 14 to 21, up must be less than 60% as bright as down, because
        // up's shadow darkens it.
        EXPECT_LT(Brightness(*up, rightOfUpFlag), 0.6 * Brightness(*down, rightOfUpFlag));
        const Area belowDownFlag{16, 24, 20, 4};
        // In x 16 to 35 and y 24 to 27 below the pressed flag, down must keep at least 85% of the
        // brightness of its top five felt rows, so no shadow falls there.
        EXPECT_GT(Brightness(*down, belowDownFlag), 0.85 * Brightness(*down, {0, 0, 48, 5}));
    }
}

TEST(Flags, AllFlagsLieOnTheSameFeltAtTheSamePlace) {
    // The first language's flags are the reference felt: every other flag picture must match it
    // pixel for pixel outside its own flag box.
    const auto& first = numbers::kHelpLanguages.front();
    const BmpImage* upFirst = Bitmap(first.flagUp);
    const BmpImage* downFirst = Bitmap(first.flagDown);
    ASSERT_TRUE(upFirst && downFirst);
    for (const auto& language : numbers::kHelpLanguages) {
        SCOPED_TRACE(language.flagName);
        const BmpImage* up = Bitmap(language.flagUp);
        const BmpImage* down = Bitmap(language.flagDown);
        if (!up || !down) continue;
        for (int y = 0; y < 29; ++y)
            for (int x = 0; x < 48; ++x) {
                // The down box is the up box moved by two pixels, in line with the press checked
                // above.
                const bool onUpFlag = x >= 9 && x <= 36 && y >= 6 && y <= 21;
                const bool onDownFlag = x >= 11 && x <= 38 && y >= 8 && y <= 23;
                if (!onUpFlag) { ASSERT_EQ(up->At(x, y), upFirst->At(x, y)) << x << "," << y; }
                if (!onDownFlag) { ASSERT_EQ(down->At(x, y), downFirst->At(x, y)) << x << "," << y; }
            }
        // Both pictures must carry a full 256-entry colour table.
        EXPECT_EQ(up->colourTableEntries, 256);
        EXPECT_EQ(down->colourTableEntries, 256);
    }
}

TEST(OkKey, BothPicturesUseTheStandardSixteenColourTable) {
    for (int number : {numbers::kOkUp, numbers::kOkDown}) {
        const BmpImage* key = Bitmap(number);
        if (key) { EXPECT_EQ(key->colourTable, StandardColourTable()) << number; }
    }
}

TEST(OkKey, EdgesFrameAndFaceAreWhereTheyBelong) {
    struct Case {
        int number;
        Colour innerEdge, face;
    };
    // Up and down differ only in the inner edge and the face: a light grey edge on white for up, a
    // grey edge on light grey for down.
    for (const Case& c : {Case{numbers::kOkUp, kLightGrey, kWhite}, Case{numbers::kOkDown, kGrey, kLightGrey}}) {
        SCOPED_TRACE(c.number);
        const BmpImage* key = Bitmap(c.number);
        if (!key) continue;
        // The four corners of the 66 x 23 picture lie outside the cut frame and show the felt's
        // dark green.
        for (auto [x, y] : {std::pair{0, 0}, {65, 0}, {0, 22}, {65, 22}}) EXPECT_EQ(key->At(x, y), kDarkGreen);
        EXPECT_EQ(key->At(30, 0), kLightGrey);
        EXPECT_EQ(key->At(0, 11), kLightGrey);
        EXPECT_EQ(key->At(1, 1), kLightGrey);  // the frame's corners are cut
        EXPECT_EQ(key->At(64, 21), kLightGrey);
        EXPECT_EQ(key->At(30, 1), kBlack);
        EXPECT_EQ(key->At(1, 11), kBlack);
        EXPECT_EQ(key->At(30, 2), c.innerEdge);
        EXPECT_EQ(key->At(63, 11), c.innerEdge);
        EXPECT_EQ(key->At(3, 3), c.face);
        EXPECT_EQ(key->At(62, 19), c.face);
    }
}

// The box around the black pixels on the face.
Area WordBox(const BmpImage& key) {
    // 99 is beyond the face's last column, 62, and last row, 19, so any black pixel replaces it.
    // With no black at all, the box comes out with a negative width and height.
    int left = 99, top = 99, right = -1, bottom = -1;
    // Only the face, x 3 to 62 and y 3 to 19, is searched, so the black frame line at row 1 and
    // column 1 stays out of the box.
    for (int y = 3; y <= 19; ++y)
        for (int x = 3; x <= 62; ++x)
            if (key.At(x, y) == kBlack) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {left, top, right - left + 1, bottom - top + 1};
}

TEST(OkKey, PressedWordStandsOnePixelFurtherRightAndDown) {
    const BmpImage* up = Bitmap(numbers::kOkUp);
    const BmpImage* down = Bitmap(numbers::kOkDown);
    ASSERT_TRUE(up && down);
    const Area upWord = WordBox(*up), downWord = WordBox(*down);
    EXPECT_EQ(upWord.x, 24);
    EXPECT_EQ(upWord.y, 6);
    EXPECT_EQ(upWord.width, 18);
    EXPECT_EQ(upWord.height, 10);
    EXPECT_EQ(downWord.x, 25);
    EXPECT_EQ(downWord.y, 7);
    // Compares black or not black over the 18 x 10 word box. The word's shape must match exactly
    // after moving one pixel, while other colours may differ.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 18; ++x)
            EXPECT_EQ(up->At(24 + x, 6 + y) == kBlack, down->At(25 + x, 7 + y) == kBlack) << x << "," << y;
}

TEST(CardPanel, WhiteFacesHaveTheirRingsAndAWhiteField) {
    for (int card = 1; card <= numbers::kCardCount; ++card) {
        SCOPED_TRACE("card number " + std::to_string(card));
        const BmpImage* face = Bitmap(numbers::FaceOf(numbers::kPanelWhiteFaces, card));
        if (!face) continue;
        // (card - 1) / 13 gives 0 to 3, and groups 1 and 3 are red. Cards 14 to 26 and 40 to 52
        // are red; card 27 gives 26 / 13 = 2, so it is black.
        const bool red = (card - 1) / 13 == 1 || (card - 1) / 13 == 3;
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 21; ++x) {
                // Ring is the distance to the nearest edge of the 21 x 23 face. Example: (1, 5)
                // gives min(1, 19, 5, 17) = 1.
                const int ring = std::min(std::min(x, 20 - x), std::min(y, 22 - y));
                // A ring's corner lies on one of that ring's columns and one of its rows, for
                // example (1, 1) or (19, 21) for ring 1.
                const bool corner = (x == ring || x == 20 - ring) && (y == ring || y == 22 - ring);
                const Colour c = face->At(x, y);
                if (ring == 0) { ASSERT_EQ(c, kBlack) << x << "," << y; }
                if (ring == 1) { ASSERT_EQ(c, corner ? kLightGrey : kGrey) << x << "," << y; }
                if (ring == 2) { ASSERT_EQ(c, corner ? kWhite : kLightGrey) << x << "," << y; }
                if (ring >= 3) {
                    // From ring 3 inward only white and the suit's ink may appear; light grey is
                    // allowed on black cards only.
                    const bool allowed = c == kWhite || c == (red ? kDarkRed : kBlack) || (!red && c == kLightGrey);
                    ASSERT_TRUE(allowed) << x << "," << y;
                }
            }
        // Rank at the top left, suit at the bottom right.
        auto inked = [&](Area a) {
            for (int y = a.y; y < a.y + a.height; ++y)
                for (int x = a.x; x < a.x + a.width; ++x)
                    if (!(face->At(x, y) == kWhite)) return true;
            return false;
        };
        // The rank box is x 3 to 9, y 3 to 9, and the suit box is x 11 to 17, y 13 to 19; each
        // needs at least one pixel that is not white.
        EXPECT_TRUE(inked({3, 3, 7, 7}));
        EXPECT_TRUE(inked({11, 13, 7, 7}));
    }
}

TEST(CardPanel, GreyFacesHaveALightRingAndAGreyFieldWithWhiteMarks) {
    for (int card = 1; card <= numbers::kCardCount; ++card) {
        SCOPED_TRACE("card number " + std::to_string(card));
        const BmpImage* face = Bitmap(numbers::FaceOf(numbers::kPanelGreyFaces, card));
        if (!face) continue;
        int white = 0;
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 21; ++x) {
                const int ring = std::min(std::min(x, 20 - x), std::min(y, 22 - y));
                const Colour c = face->At(x, y);
                if (ring == 0) { ASSERT_EQ(c, kBlack) << x << "," << y; }
                if (ring == 1) { ASSERT_EQ(c, kLightGrey) << x << "," << y; }
                // From ring 2 inward only grey and white may appear. More than 20 white pixels are
                // needed, so a blank grey face fails.
                if (ring >= 2) {
                    ASSERT_TRUE(c == kGrey || c == kWhite) << x << "," << y;
                    white += c == kWhite;
                }
            }
        EXPECT_GT(white, 20);
    }
}

TEST(Icon, IsOne32By32SixteenColourPictureWithAnEmptyMask) {
    const auto& icons = LoadPictureResources().icons;
    const auto found = icons.find(numbers::kIcon);
    ASSERT_NE(found, icons.end());
    const auto icon = ReadIcon(found->second);
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->width, 32);
    EXPECT_EQ(icon->height, 32);
    EXPECT_EQ(icon->bitsPerPixel, 4);
    EXPECT_EQ(icon->colourTable, StandardColourTable());
    // Every mask bit must leave its pixel shown; ASSERT stops at the first hidden one.
    for (bool hidden : icon->maskHides) ASSERT_FALSE(hidden);
    // Four suits around a grey centre: black at the top left and bottom
    // right, red at the top right and bottom left.
    EXPECT_EQ(icon->At(16, 16), kGrey);
    auto has = [&](Area a, Colour colour) {
        for (int y = a.y; y < a.y + a.height; ++y)
            for (int x = a.x; x < a.x + a.width; ++x)
                if (icon->At(x, y) == colour) return true;
        return false;
    };
    // Bright red 255, 0, 0, unlike the card panel's dark red.
    const Colour red{255, 0, 0};
    EXPECT_TRUE(has({0, 0, 14, 14}, kBlack));
    EXPECT_TRUE(has({18, 0, 14, 14}, red));
    EXPECT_TRUE(has({0, 18, 14, 14}, red));
    EXPECT_TRUE(has({18, 18, 14, 14}, kBlack));
    // The red quadrants must hold no black at all, while the black quadrants are only checked for
    // having some black.
    EXPECT_FALSE(has({18, 0, 14, 14}, kBlack));
    EXPECT_FALSE(has({0, 18, 14, 14}, kBlack));
}

}  // namespace
}  // namespace corvex::picturetest
