// The help window's template (dialog 478): header, the 16 controls in their
// order with class, styles, caption and place, and their sizes in pixels.

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TemplateLookup.h"

namespace corvex::testing {
namespace {

constexpr int kHelpDialog = 478;

// Every test reads the same template through DialogById.
const winlayer::DialogTemplate& Help() { return DialogById(kHelpDialog); }

TEST(HelpDialogTemplate, HeaderMakesAHiddenToolWindowWithSunkenClientArea)
{
    const winlayer::DialogTemplate& dialog = Help();
    EXPECT_EQ(dialog.style, 0x80C800C0u);
    EXPECT_EQ(dialog.exStyle, 0x280u);
    // The template sits at 0, 0 and is 447 x 370 dialog units.
    EXPECT_EQ((std::array{dialog.x, dialog.y, dialog.cx, dialog.cy}), (std::array{0, 0, 447, 370}));
    // 108 spaces and then Help, 112 characters in all; the next check confirms the length on its
    // own.
    EXPECT_EQ(dialog.caption, std::string(108, ' ') + "Help");
    EXPECT_EQ(dialog.caption.size(), 112u);
    EXPECT_EQ(dialog.fontPointSize, 8);
    EXPECT_EQ(dialog.fontFace, "MS Sans Serif");
}

// Each kind fixes one pair of styles, given by StylesOf.
enum class Kind { OkButton, FlagButton, Picture };

// One expected control: id, class, kind, caption, and a place and size in dialog units.
struct Row {
    int id;
    const char* className;
    Kind kind;
    const char* caption;  // the picture control names picture 553 instead
    int x, y, cx, cy;
};

// Template order, which is also the tab order and the stacking order.
const std::vector<Row> kRows = {
    {1, "Button", Kind::OkButton, "OK", 211, 350, 44, 14},
    {1102, "Button", Kind::FlagButton, "Spain", 415, 0, 32, 18},
    {1103, "Button", Kind::FlagButton, "Russia", 128, 0, 32, 18},
    {1104, "Button", Kind::FlagButton, "Sweden", 0, 0, 32, 18},
    {1105, "Button", Kind::FlagButton, "Egypt", 192, 0, 32, 18},
    {1106, "Button", Kind::FlagButton, "Israel", 320, 0, 32, 18},
    {1107, "Button", Kind::FlagButton, "France", 96, 0, 32, 18},
    {1108, "Button", Kind::FlagButton, "Italy", 224, 0, 32, 18},
    {1109, "Button", Kind::FlagButton, "Hungary", 160, 0, 32, 18},
    {1110, "Button", Kind::FlagButton, "Finland", 64, 0, 32, 18},
    {1111, "Button", Kind::FlagButton, "UnitedKingdom", 32, 0, 32, 18},
    {1113, "Button", Kind::FlagButton, "Germany", 256, 0, 32, 18},
    {1114, "Button", Kind::FlagButton, "Japan", 288, 0, 32, 18},
    {1115, "Button", Kind::FlagButton, "China", 352, 0, 32, 18},
    {1116, "Button", Kind::FlagButton, "SKorea", 384, 0, 32, 18},
    {1112, "Static", Kind::Picture, "", 0, 0, 15, 13},
};

struct Styles {
    std::uint32_t style;
    std::uint32_t exStyle;
};

// OK and flag buttons differ only in bit 0x8000 of the style.
Styles StylesOf(Kind kind)
{
    switch (kind) {
    case Kind::OkButton: return {0x5001000B, 0x20};
    case Kind::FlagButton: return {0x5001800B, 0x20};
    case Kind::Picture: return {0x5000000E, 0};
    }
    // Reached only for a value outside the three kinds, and gives zero styles.
    return {};
}

TEST(HelpDialogTemplate, ControlsMatchTheTableInTemplateOrder)
{
    const winlayer::DialogTemplate& dialog = Help();
    // The count is checked with ASSERT first, so indexing controls by kRows' positions stays in
    // range.
    ASSERT_EQ(dialog.controls.size(), kRows.size());
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Row& row = kRows[i];
        const winlayer::ControlTemplate& control = dialog.controls[i];
        SCOPED_TRACE("row " + std::to_string(i + 1) + ", control " + std::to_string(row.id));
        EXPECT_EQ(control.id, row.id);
        EXPECT_EQ(control.className, row.className);
        EXPECT_EQ(control.text, row.caption);
        // Only the picture names a text resource, 553; the buttons carry 0.
        EXPECT_EQ(control.textResource, row.kind == Kind::Picture ? 553 : 0);
        EXPECT_EQ(control.style, StylesOf(row.kind).style);
        EXPECT_EQ(control.exStyle, StylesOf(row.kind).exStyle);
        EXPECT_EQ((std::array{control.x, control.y, control.cx, control.cy}),
                  (std::array{row.x, row.y, row.cx, row.cy}));
    }
}

// Places 1 to 13 edge to edge; place 14 one unit left so it ends at the edge.
TEST(HelpDialogTemplate, FlagRowFillsTheTopEdgeToEdge)
{
    // Flag ids in order of x, not of id; Spain, 1102, comes last.
    const std::array<int, 14> idsLeftToRight = {1104, 1111, 1110, 1107, 1103, 1109, 1105,
                                                1108, 1113, 1114, 1106, 1115, 1116, 1102};
    for (int place = 1; place <= 14; ++place) {
        const winlayer::ControlTemplate* flag = ControlById(Help(), idsLeftToRight[place - 1]);
        ASSERT_NE(flag, nullptr);
        // Example: place 3 (1110) sits at 64. Place 14 sits at 415, one unit short of 32 * 13 =
        // 416, so it ends at 415 + 32 = 447, the dialog's width.
        EXPECT_EQ(flag->x, place < 14 ? 32 * (place - 1) : 415) << "place " << place;
    }
    EXPECT_EQ(ControlById(Help(), 1102)->x + ControlById(Help(), 1102)->cx, Help().cx);
}

// One dialog-unit value, whether it runs across or down, and the pixel count it must give.
struct PixelCase {
    const char* what;
    int units;
    bool across;
    int pixels;
};

// Pixel sizes stated for the help window, from its template's dialog units.
TEST(HelpDialogTemplate, DialogUnitsGiveTheStatedPixelSizes)
{
    // The pointers are dereferenced without checks; these ids are confirmed by the tests above.
    const winlayer::ControlTemplate& ok = *ControlById(Help(), 1);
    const winlayer::ControlTemplate& spain = *ControlById(Help(), 1102);
    const winlayer::ControlTemplate& sweden = *ControlById(Help(), 1104);
    const std::vector<PixelCase> cases = {
        {"flag width", sweden.cx, true, 48},       {"flag height", sweden.cy, false, 29},
        {"OK width", ok.cx, true, 66},             {"OK height", ok.cy, false, 23},
        {"OK left", ok.x, true, 317},              {"OK top", ok.y, false, 569},
        {"client width", Help().cx, true, 671},    {"client height", Help().cy, false, 601},
        {"place 14 left", spain.x, true, 623},     {"place 14 right", spain.x + spain.cx, true, 671},
    };
    // PixelsAcross handles horizontal values and PixelsDown vertical ones. Sweden's 32 x 18 units
    // must give 48 x 29, the flag pictures' size.
    for (const PixelCase& c : cases)
        EXPECT_EQ(c.across ? PixelsAcross(c.units) : PixelsDown(c.units), c.pixels) << c.what;

    const std::array<int, 13> idsLeftToRight = {1104, 1111, 1110, 1107, 1103, 1109, 1105,
                                                1108, 1113, 1114, 1106, 1115, 1116};
    // Places 1 to 13 must fall every 48 pixels. Spain is left out because its 415 units give 623,
    // not 624.
    for (int place = 1; place <= 13; ++place)
        EXPECT_EQ(PixelsAcross(ControlById(Help(), idsLeftToRight[place - 1])->x), 48 * (place - 1))
            << "place " << place;
}

}  // namespace
}  // namespace corvex::testing
