// Every picture the program asks for is there, at its size and depth, and no
// number stands for two pictures.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "Pictures.h"
#include "resources/PictureNumbers.h"

namespace corvex::picturetest {
namespace {

namespace numbers = corvex::pictures;
using numbers::FaceOf;
using numbers::kCompactFaces;
using numbers::kPanelGreyFaces;
using numbers::kPanelWhiteFaces;
using numbers::kTableFaces;

// One group of pictures that share width, height and depth, listed by the numbers the windows ask
// for.
struct Family {
    std::string what;
    std::vector<int> numbers;
    int width, height;
    int bits;  // 0 where any depth will do
};

// Inclusive at both ends, so Range(452, 459) gives eight numbers; if first is greater than last,
// the list is empty.
std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int n = first; n <= last; ++n) out.push_back(n);
    return out;
}

// a is taken by value, so the copy is extended and returned with a's numbers before b's.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The table, compact, white panel and grey panel faces of a card.
std::array<int, 4> FacesOfCard(int card) {
    // Order: table, compact, white panel, grey panel. The result feeds both the duplicate check
    // and the expected set.
    return {FaceOf(kTableFaces, card), FaceOf(kCompactFaces, card), FaceOf(kPanelWhiteFaces, card),
            FaceOf(kPanelGreyFaces, card)};
}

// The numbers the main window and the help window ask for by name.
const std::vector<Family>& NamedFamilies() {
    // Built on the first call and shared by the three tests that read it.
    static const std::vector<Family> families = {
        {"table card back", {187}, 50, 68, 8},
        {"compact card back", {237}, 29, 37, 8},
        {"table background", {426}, 588, 433, 24},
        {"compact background", {251}, 240, 460, 24},
        {"command buttons", Join(Range(452, 459), {472, 473}), 92, 16, 4},
        {"Calculating strip", {436, 471}, 122, 26, 8},
        {"round Calculate", {449, 448}, 140, 140, 0},
        {"compact Calculate", {440, 439}, 99, 49, 0},
        {"table faces", {423, 378, 392, 393, 382, 407, 408, 409, 394, 374, 424, 410, 425, 415, 380, 411, 379, 419, 381},
         50, 68, 8},
        {"compact faces", {192, 230, 231, 232, 233, 234, 235, 224, 220, 200, 190, 215, 189, 188, 191, 213}, 29, 37, 4},
        {"compact spade courts", {204, 207, 211}, 29, 37, 8},
        {"panel white faces", {329, 330, 331, 362, 363, 364, 365, 366, 328, 368, 357, 369, 367, 372, 324, 306, 304, 373, 345},
         21, 23, 4},
        {"panel grey faces",
         Join(Range(262, 298), {253, 255, 256, 257, 258, 260, 349, 350, 351, 352, 354, 355, 356, 370, 371}),
         21, 23, 4},
        {"flags", Join(Join(Range(508, 519), {521, 535, 567, 568}), Range(522, 533)), 48, 29, 8},
        {"OK key", {536, 537}, 66, 23, 4},
        {"help pages", Join(Join(Range(552, 555), Range(557, 565)), {570}), 680, 605, 16},
    };
    return families;
}

TEST(PictureTable, EveryNumberTheWindowsAskForHasItsSizeAndDepth) {
    for (const auto& family : NamedFamilies()) {
        for (int number : family.numbers) {
            SCOPED_TRACE(family.what + " " + std::to_string(number));
            const BmpImage* image = Bitmap(number);
            if (!image) continue;
            EXPECT_EQ(image->width, family.width);
            EXPECT_EQ(image->height, family.height);
            // Depth is skipped only for the families whose bits are 0, the two Calculate pictures.
            if (family.bits != 0) { EXPECT_EQ(image->bitsPerPixel, family.bits); }
        }
    }
}

TEST(PictureTable, EveryCardHasAFaceOfEachKindAtItsSizeAndDepth) {
    for (int card = 1; card <= numbers::kCardCount; ++card) {
        SCOPED_TRACE("card number " + std::to_string(card));
        // Cards 11 to 13 are the spade courts. Their compact faces are 8-bit, in line with the
        // compact spade courts family (204, 207, 211), while all other compact faces are 4-bit.
        const bool spadeCourt = card >= 11 && card <= 13;
        struct Expected {
            int number, width, height, bits;
        };
        for (const Expected& e : {Expected{FaceOf(kTableFaces, card), 50, 68, 8},
                                  Expected{FaceOf(kCompactFaces, card), 29, 37, spadeCourt ? 8 : 4},
                                  Expected{FaceOf(kPanelWhiteFaces, card), 21, 23, 4},
                                  Expected{FaceOf(kPanelGreyFaces, card), 21, 23, 4}}) {
            const BmpImage* image = Bitmap(e.number);
            if (!image) continue;
            EXPECT_EQ(image->width, e.width) << e.number;
            EXPECT_EQ(image->height, e.height) << e.number;
            EXPECT_EQ(image->bitsPerPixel, e.bits) << e.number;
        }
    }
}

TEST(PictureTable, CardTablesKeepTheNumbersTheWindowsUse) {
    struct Case {
        int card, table, compact, white, grey;
    };
    // 0 where the number is ours to choose.
    const Case cases[] = {
        {1, 423, 192, 367, 298},  {2, 378, 230, 329, 290},  {3, 392, 231, 330, 291},  {4, 393, 232, 331, 292},
        {5, 382, 233, 362, 293},  {6, 407, 234, 363, 294},  {7, 408, 235, 364, 295},  {8, 409, 224, 365, 296},
        {9, 394, 220, 366, 297},  {10, 374, 200, 328, 349}, {11, 424, 204, 368, 371}, {12, 410, 207, 357, 282},
        {13, 425, 211, 369, 370}, {14, 415, 190, 324, 277}, {15, 380, 215, 372, 269}, {16, 0, 0, 0, 270},
        {22, 0, 0, 0, 276},       {23, 0, 0, 0, 351},       {24, 0, 0, 0, 278},       {25, 0, 0, 0, 280},
        {26, 0, 0, 0, 279},       {27, 411, 189, 304, 253}, {28, 379, 188, 306, 255}, {32, 0, 0, 0, 260},
        {33, 0, 0, 0, 262},       {36, 0, 0, 0, 350},       {37, 0, 0, 0, 266},       {38, 0, 0, 0, 268},
        {39, 0, 0, 0, 267},       {40, 419, 191, 345, 286}, {41, 381, 213, 373, 281}, {42, 0, 0, 0, 354},
        {45, 0, 0, 0, 265},       {46, 0, 0, 0, 283},       {49, 0, 0, 0, 352},       {50, 0, 0, 0, 287},
        {51, 0, 0, 0, 289},       {52, 0, 0, 0, 288},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("card number " + std::to_string(c.card));
        // A zero field skips its check, but the grey face is checked for every listed card.
        if (c.table) { EXPECT_EQ(FaceOf(kTableFaces, c.card), c.table); }
        if (c.compact) { EXPECT_EQ(FaceOf(kCompactFaces, c.card), c.compact); }
        if (c.white) { EXPECT_EQ(FaceOf(kPanelWhiteFaces, c.card), c.white); }
        EXPECT_EQ(FaceOf(kPanelGreyFaces, c.card), c.grey);
    }
    // 0, -1 and 53 lie outside the cards listed above, and each table must give 0 for them.
    for (int outside : {0, -1, 53}) {
        EXPECT_EQ(FaceOf(kTableFaces, outside), 0);
        EXPECT_EQ(FaceOf(kCompactFaces, outside), 0);
        EXPECT_EQ(FaceOf(kPanelWhiteFaces, outside), 0);
        EXPECT_EQ(FaceOf(kPanelGreyFaces, outside), 0);
    }
}

TEST(PictureTable, NoTwoPicturesShareANumber) {
    EXPECT_TRUE(LoadPictureResources().repeatedNumbers.empty());

    std::set<int> named;
    for (const auto& family : NamedFamilies()) named.insert(family.numbers.begin(), family.numbers.end());
    // A multiset, so a number given to two cards, or to two kinds of one card, shows a count above
    // 1.
    std::multiset<int> cardPictures;
    for (int card = 1; card <= numbers::kCardCount; ++card)
        for (int n : FacesOfCard(card)) cardPictures.insert(n);
    // A multiset visits a repeated number once per copy, so a duplicate is reported more than
    // once.
    for (int n : cardPictures) {
        EXPECT_EQ(cardPictures.count(n), 1u) << "card picture " << n << " serves two cards";
        // A number of our own must not fall on a picture the windows name
        // for something else, nor among the control ids and dialogs.
        const bool ours = !named.count(n);
        // Named numbers are exempt. Only numbers chosen in the card tables must avoid 1000 to
        // 1116, 102, 478 and the icon's number.
        if (ours) {
            EXPECT_FALSE(n >= 1000 && n <= 1116) << n;
            EXPECT_NE(n, 102);
            EXPECT_NE(n, 478);
            EXPECT_NE(n, numbers::kIcon);
        }
    }
}

TEST(PictureTable, ScriptHoldsNothingButTheProgramsPictures) {
    // Expected holds the icon, every named number and every card face. Present gathers both
    // bitmaps and icons, so a missing resource or an extra one fails the comparison.
    std::set<int> expected{numbers::kIcon};
    for (const auto& family : NamedFamilies()) expected.insert(family.numbers.begin(), family.numbers.end());
    for (int card = 1; card <= numbers::kCardCount; ++card)
        for (int n : FacesOfCard(card)) expected.insert(n);
    std::set<int> present;
    for (const auto& [number, bytes] : LoadPictureResources().bitmaps) present.insert(number);
    for (const auto& [number, bytes] : LoadPictureResources().icons) present.insert(number);
    EXPECT_EQ(present, expected);
}

}  // namespace
}  // namespace corvex::picturetest
