// What the compiler makes of well-formed scripts.

#include <array>
#include <ostream>

#include <gtest/gtest.h>

#include "ScriptTestSupport.h"

namespace rescomp::testing {
namespace {

// An expression for a #define and the value C gives it.
struct ValueCase {
    const char* name;
    const char* expression;
    int expected;
};

std::ostream& operator<<(std::ostream& out, const ValueCase& c) { return out << c.name; }

class DefinedValue : public ::testing::TestWithParam<ValueCase> {};

// The value reaches the template through a #define and a control id.
TEST_P(DefinedValue, IsEvaluatedWithTheRulesOfC)
{
    // The expression becomes the body of VALUE, and VALUE becomes the id of the only control, so
    // the id shows its value.
    Script script = CompileText(std::string("#define VALUE ") + GetParam().expression + "\n" +
                                OneControlDialog("\"\", VALUE, \"Static\", 0, 0, 0, 1, 1"));
    EXPECT_EQ(script.dialogs.at(0).controls.at(0).id, GetParam().expected);
}

// Worked values: 2 - 3 - 4 is (2 - 3) - 4 = -5; 100 / 7 = 14 because the fraction is dropped; 4 |
// 2 & 1 is 4 | 0 = 4; ~0 sets every bit, and masking with 0xFF leaves 255; WS_TABSTOP is 0x10000,
// so shifting it right by 16 gives 1; IDOK is 1, so IDOK + 1 is 2.
INSTANTIATE_TEST_SUITE_P(
    Expressions, DefinedValue,
    ::testing::Values(ValueCase{"MultiplicationBeforeAddition", "1 + 2 * 3", 7},
                      ValueCase{"ParenthesesFirst", "(1 + 2) * 3", 9},
                      ValueCase{"SubtractionFromTheLeft", "2 - 3 - 4", -5},
                      ValueCase{"DivisionTruncates", "100 / 7", 14}, ValueCase{"Remainder", "100 % 7", 2},
                      ValueCase{"Negation", "-1", -1}, ValueCase{"HexadecimalOr", "0x10 | 0x01", 17},
                      ValueCase{"HexadecimalWithCapitalX", "0X1f", 31}, ValueCase{"OctalWithLeadingZero", "010", 8},
                      ValueCase{"ShiftLeft", "1 << 4", 16}, ValueCase{"ShiftRight", "256 >> 4", 16},
                      ValueCase{"ComplementAndMask", "~0 & 0xFF", 255}, ValueCase{"ExclusiveOr", "6 ^ 3", 5},
                      ValueCase{"AndBeforeOr", "4 | 2 & 1", 4}, ValueCase{"UnsignedSuffix", "10u", 10},
                      ValueCase{"LongSuffix", "0x7fL", 127}, ValueCase{"StyleName", "WS_TABSTOP >> 16", 1},
                      ValueCase{"CommandId", "IDOK + 1", 2}, ValueCase{"LineContinuation", "3 \\\n + 4", 7},
                      ValueCase{"Comments", "5 /* five */ // end", 5}),
    CaseName);

// The compiler refuses deeper nesting only beyond 256 levels.
TEST(Expression, NestingUpToTheLimitIsEvaluated)
{
    // 256 minus signs cancel in pairs and leave 5, and 256 parentheses surround 7; both are
    // exactly at the limit and must still be evaluated.
    Script script = CompileText("1 DIALOGEX 0, 0, " + std::string(256, '-') + "5, " + std::string(256, '(') + "7" +
                                std::string(256, ')') + "\nBEGIN\nEND\n");
    EXPECT_EQ(script.dialogs.at(0).cx, 5);
    EXPECT_EQ(script.dialogs.at(0).cy, 7);
}

// A header of ids must mean the same to the script as to C++.
TEST(Define, ExpandsToItsTokensAsInC)
{
    // SUM * 3 expands to 1 + 2 * 3; EMPTY expands to nothing at the end of the header line; LATER
    // uses LATER_VALUE, which is defined only on the following line.
    Script script = CompileText("#define SUM 1 + 2\n#define EMPTY\n#define LATER LATER_VALUE\n"
                                "#define LATER_VALUE 4\n"
                                "SUM * 3 DIALOGEX 0, 0, LATER, 1 EMPTY\nBEGIN\nEND\n");
    EXPECT_EQ(script.dialogs.at(0).id, 7) << "1 + 2 * 3, not (1 + 2) * 3";
    EXPECT_EQ(script.dialogs.at(0).cx, 4) << "a name may use one defined after it, before its use";
}

// A control's style field and the style word expected for it.
struct StyleCase {
    const char* name;
    const char* style;
    std::uint32_t expected;
};

std::ostream& operator<<(std::ostream& out, const StyleCase& c) { return out << c.name; }

class ControlStyle : public ::testing::TestWithParam<StyleCase> {};

// A control is a visible child window unless NOT takes that away.
TEST_P(ControlStyle, StartsFromVisibleChildAndAppliesTermsLeftToRight)
{
    // The case's style is placed in the fourth field of the only control.
    Script script = CompileText(OneControlDialog(std::string("\"\", 1, \"Button\", ") + GetParam().style +
                                                 ", 0, 0, 1, 1"));
    EXPECT_EQ(script.dialogs.at(0).controls.at(0).style, GetParam().expected);
}

// 0x50000000 is WS_CHILD | WS_VISIBLE; in NotBetweenTerms 0x50000000 | SS_CENTER (1) gives
// 0x50000001, NOT WS_VISIBLE turns that into 0x40000001, and | WS_BORDER gives 0x40800001; in
// PopupInPlaceOfChild removing WS_CHILD leaves 0x10000000, and adding WS_POPUP gives 0x90000000.
INSTANTIATE_TEST_SUITE_P(
    Styles, ControlStyle,
    ::testing::Values(StyleCase{"Zero", "0", 0x50000000u},
                      StyleCase{"TwoTerms", "BS_OWNERDRAW | WS_TABSTOP", 0x5001000Bu},
                      StyleCase{"ThreeTerms", "BS_OWNERDRAW | BS_FLAT | WS_TABSTOP", 0x5001800Bu},
                      StyleCase{"NotVisible", "NOT WS_VISIBLE", 0x40000000u},
                      StyleCase{"NotBetweenTerms", "SS_CENTER | NOT WS_VISIBLE | WS_BORDER", 0x40800001u},
                      StyleCase{"VisibleAgainAfterNot", "NOT WS_VISIBLE | WS_VISIBLE", 0x50000000u},
                      StyleCase{"PopupInPlaceOfChild", "NOT WS_CHILD | WS_POPUP", 0x90000000u},
                      StyleCase{"LowerCaseNot", "not WS_VISIBLE", 0x40000000u}),
    CaseName);

TEST(ControlStyle, ExtendedStyleIsZeroUnlessGiven)
{
    Script without = CompileText(OneControlDialog("\"\", 1, \"Button\", 0, 0, 0, 1, 1"));
    // The ninth field is optional; WS_EX_DLGMODALFRAME (0x1) | WS_EX_TRANSPARENT (0x20) is 0x21.
    Script with = CompileText(
        OneControlDialog("\"\", 1, \"Static\", 0, 0, 0, 1, 1, WS_EX_DLGMODALFRAME | WS_EX_TRANSPARENT"));
    EXPECT_EQ(without.dialogs.at(0).controls.at(0).exStyle, 0u);
    EXPECT_EQ(with.dialogs.at(0).controls.at(0).exStyle, 0x21u);
}

TEST(Dialog, HeaderStatementsFillTheTemplate)
{
    Script script = CompileText(
        "7 DIALOGEX 1, -2, 393, 277\n"
        "STYLE WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME\n"
        "EXSTYLE WS_EX_APPWINDOW | WS_EX_CLIENTEDGE\n"
        "CAPTION \"   Title\"\n"
        "FONT 8, \"MS Sans Serif\", 0, 0, 0x1\n"
        "BEGIN\nEND\n");
    const DialogSpec& dialog = script.dialogs.at(0);
    EXPECT_EQ(dialog.id, 7);
    // WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME is 0x10C80080, and DS_SETFONT (0x40)
    // added by FONT makes 0x10C800C0; unlike a control, the dialog's style starts from nothing
    // extra once STYLE is given.
    EXPECT_EQ(dialog.style, 0x10C800C0u) << "FONT adds DS_SETFONT";
    // WS_EX_APPWINDOW (0x40000) | WS_EX_CLIENTEDGE (0x200).
    EXPECT_EQ(dialog.exStyle, 0x00040200u);
    EXPECT_EQ((std::array{dialog.x, dialog.y, dialog.cx, dialog.cy}), (std::array{1, -2, 393, 277}));
    // The leading blanks inside the quotes are kept.
    EXPECT_EQ(dialog.caption, "   Title");
    EXPECT_EQ(dialog.fontPointSize, 8);
    EXPECT_EQ(dialog.fontFace, "MS Sans Serif");
    EXPECT_TRUE(dialog.controls.empty());
}

TEST(Dialog, WithoutStyleIsABorderedPopupWithSystemMenu)
{
    Script script = CompileText("1 DIALOGEX 0, 0, 10, 10\nBEGIN\nEND\n");
    // WS_POPUP (0x80000000) | WS_BORDER (0x00800000) | WS_SYSMENU (0x00080000).
    EXPECT_EQ(script.dialogs.at(0).style, 0x80880000u);
}

TEST(Dialog, KeywordsIgnoreCaseAndBracesMayStandForBeginEnd)
{
    Script script = CompileText("1 dialogex 0, 0, 10, 10\nstyle WS_POPUP\n{\n"
                                "    control \"a\", 5, \"Button\", 0, 1, 2, 3, 4\n}\n");
    ASSERT_EQ(script.dialogs.at(0).controls.size(), 1u);
    // STYLE WS_POPUP replaces the default style instead of adding to it, so the result is exactly
    // 0x80000000.
    EXPECT_EQ(script.dialogs.at(0).style, 0x80000000u);
    EXPECT_EQ(script.dialogs.at(0).controls[0].id, 5);
}

TEST(Control, FieldsKeepTheirOrderAndPlaces)
{
    Script script = CompileText("1 DIALOGEX 0, 0, 100, 100\nBEGIN\n"
                                "    CONTROL \"first\", 11, \"Button\", 0, 1, 2, 3, 4\n"
                                "    CONTROL \"second\", 12, \"Static\", 0, 5, 6, 7, 8\n"
                                "END\n");
    const auto& controls = script.dialogs.at(0).controls;
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].text, "first");
    EXPECT_EQ(controls[0].className, "Button");
    EXPECT_EQ((std::array{controls[0].x, controls[0].y, controls[0].cx, controls[0].cy}), (std::array{1, 2, 3, 4}));
    EXPECT_EQ(controls[1].id, 12);
    EXPECT_EQ(controls[1].className, "Static");
    EXPECT_EQ((std::array{controls[1].x, controls[1].y, controls[1].cx, controls[1].cy}), (std::array{5, 6, 7, 8}));
}

// A bitmap static names its picture by number, not by text.
TEST(Control, NumberInTheTextFieldNamesAPicture)
{
    Script script = CompileText("#define IDB_BACK 426\n" +
                                OneControlDialog("IDB_BACK, 1092, \"Static\", SS_BITMAP, 0, 0, 392, 266"));
    const ControlSpec& control = script.dialogs.at(0).controls.at(0);
    // A number in the text field goes to textResource and leaves the text empty.
    EXPECT_EQ(control.textResource, 426);
    EXPECT_EQ(control.text, "");
    // The visible child bits 0x50000000 plus SS_BITMAP (0xE).
    EXPECT_EQ(control.style, 0x5000000Eu);
}

struct StringCase {
    const char* name;
    const char* literal;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const StringCase& c) { return out << c.name; }

class StringLiteral : public ::testing::TestWithParam<StringCase> {};

TEST_P(StringLiteral, DecodesQuotesAndEscapes)
{
    Script script = CompileText(std::string("1 DIALOGEX 0, 0, 1, 1\nCAPTION ") + GetParam().literal +
                                "\nBEGIN\nEND\n");
    EXPECT_EQ(script.dialogs.at(0).caption, GetParam().expected);
}

// Inside a string, a doubled quote and \" each stand for one quote, and // is kept as text rather
// than read as a comment.
INSTANTIATE_TEST_SUITE_P(
    Strings, StringLiteral,
    ::testing::Values(StringCase{"Empty", "\"\"", ""}, StringCase{"Plain", "\"plain\"", "plain"},
                      StringCase{"DoubledQuote", "\"say \"\"hi\"\"\"", "say \"hi\""},
                      StringCase{"EscapedQuote", "\"a\\\"b\"", "a\"b"},
                      StringCase{"EscapedBackslash", "\"back\\\\slash\"", "back\\slash"},
                      StringCase{"TabAndLineEnds", "\"a\\tb\\r\\nc\"", "a\tb\r\nc"},
                      StringCase{"Utf8", "\"Größe 🂡\"", "Größe 🂡"},
                      StringCase{"CommentMarkers", "\"// not a comment\"", "// not a comment"}),
    CaseName);

TEST(Script, ByteOrderMarkAndCrLfLineEndsAreAccepted)
{
    // The byte order mark is skipped and CR LF counts as a line end, so A is defined as 3 and
    // names the dialog.
    Script script = CompileText("\xEF\xBB\xBF#define A 3\r\nA DIALOGEX 0, 0, 1, 1\r\nBEGIN\r\nEND\r\n");
    EXPECT_EQ(script.dialogs.at(0).id, 3);
}

TEST(Script, PicturesAreListedInScriptOrder)
{
    Script script = CompileScript(Fixture("bundle.rc"));
    ASSERT_EQ(script.bitmaps.size(), 2u);
    EXPECT_EQ(script.bitmaps[0].id, 8);  // from the included script, which comes first
    EXPECT_EQ(script.bitmaps[1].id, 7);
    // equivalent compares the files themselves, so a different spelling of the same path still
    // matches.
    EXPECT_TRUE(std::filesystem::equivalent(script.bitmaps[1].file, Fixture("pictures/tiny.bmp")));
    ASSERT_EQ(script.icons.size(), 1u);
    EXPECT_EQ(script.icons[0].id, 9);
}

}  // namespace
}  // namespace rescomp::testing
