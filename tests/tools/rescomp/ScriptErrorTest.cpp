// Faults in a script stop the build with the file and line where they stand.

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptError.h"
#include "ScriptTestSupport.h"

namespace rescomp::testing {
namespace {

using ::testing::HasSubstr;

// A script, the line its fault is on, and a part of the message that must appear.
struct ErrorCase {
    const char* name;
    std::string script;
    int line;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c) { return out << c.name; }

class ScriptFault : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ScriptFault, IsReportedAtItsLine)
{
    // ErrorOf writes the text to a file named script.rc, which is why that name prefixes the
    // expected place.
    std::string error = ErrorOf(GetParam().script);
    EXPECT_THAT(error, HasSubstr("script.rc:" + std::to_string(GetParam().line) + ": error: "));
    EXPECT_THAT(error, HasSubstr(GetParam().message));
}

const std::string kDialogStart = "1 DIALOGEX 0, 0, 100, 100\nBEGIN\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, ScriptFault,
    ::testing::Values(
        ErrorCase{"UnknownStyleName", "1 DIALOGEX 0, 0, 1, 1\nSTYLE WS_NOPE\nBEGIN\nEND\n", 2,
                  "unknown name 'WS_NOPE'"},
        ErrorCase{"UnknownControlId", kDialogStart + "CONTROL \"\", IDC_NOPE, \"Button\", 0, 0, 0, 1, 1\nEND\n", 3,
                  "unknown name 'IDC_NOPE'"},
        ErrorCase{"MissingComma", kDialogStart + "CONTROL \"\", 1 \"Button\", 0, 0, 0, 1, 1\nEND\n", 3,
                  "expected ','"},
        ErrorCase{"ClassNotAString", kDialogStart + "CONTROL \"\", 1, Button, 0, 0, 0, 1, 1\nEND\n", 3,
                  "expected a window class"},
        ErrorCase{"MissingEnd", kDialogStart + "CONTROL \"\", 1, \"Button\", 0, 0, 0, 1, 1\n", 4,
                  "found the end of the file"},
        ErrorCase{"UnsupportedStatement", kDialogStart + "PUSHBUTTON \"OK\", 1, 0, 0, 1, 1\nEND\n", 3,
                  "expected CONTROL or END"},
        ErrorCase{"UnknownResourceKind", "\n5 MENU\n", 2, "expected DIALOGEX, BITMAP or ICON"},
        ErrorCase{"ResourceIdZero", "0 BITMAP \"x.bmp\"\n", 1, "resource id 0 is out of range"},
        ErrorCase{"CoordinateTooLarge", kDialogStart + "CONTROL \"\", 1, \"Button\", 0, 40000, 0, 1, 1\nEND\n", 3,
                  "x 40000 is out of range"},
        ErrorCase{"DuplicateDialog", "1 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n1 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n", 4,
                  "duplicate DIALOGEX 1 (first at "},
        ErrorCase{"UnterminatedString", "1 DIALOGEX 0, 0, 1, 1\nCAPTION \"open\nBEGIN\nEND\n", 2,
                  "unterminated string"},
        ErrorCase{"UnknownEscape", "1 DIALOGEX 0, 0, 1, 1\nCAPTION \"a\\qb\"\nBEGIN\nEND\n", 2, "unknown escape"},
        ErrorCase{"InvalidUtf8", "1 DIALOGEX 0, 0, 1, 1\nCAPTION \"\xC3\x28\"\nBEGIN\nEND\n", 2,
                  "not valid UTF-8"},
        ErrorCase{"UnterminatedComment", "\n/* never closed\n\n", 2, "unterminated comment"},
        ErrorCase{"StrayCharacter", "\n\n1 DIALOGEX 0, 0, 1, 1 @\n", 3, "unexpected character '@'"},
        ErrorCase{"MalformedNumber", "#define A 12ab\n", 1, "malformed number '12ab'"},
        ErrorCase{"NumberBeyond32Bits", "#define A 0x100000000\n", 1, "does not fit in 32 bits"},
        ErrorCase{"DivisionByZero", "\n1 DIALOGEX 0, 0, 1 / (2 - 2), 1\n", 2, "division by zero"},
        ErrorCase{"NotOutsideAStyle", "1 DIALOGEX 0, 0, NOT 1, 1\n", 1, "NOT is allowed only in a style"},
        ErrorCase{"UnsupportedDirective", "\n#ifdef A\n", 2, "unsupported directive '#ifdef'"},
        ErrorCase{"MacroWithParameters", "#define F(x) x\n", 1, "macros with parameters are not supported"},
        ErrorCase{"RedefinedDifferently", "#define A 5\n#define A (2 + 3)\n", 2, "'A' redefined differently"},
        ErrorCase{"MissingInclude", "\n#include \"nowhere.h\"\n", 2, "cannot open"},
        ErrorCase{"IncludeWithAngleBrackets", "#include <resource.h>\n", 1, "unexpected character '<'"},
        ErrorCase{"MissingBitmap", "\n\n7 BITMAP \"missing.bmp\"\n", 3, "cannot open"},
        ErrorCase{"BitmapThatIsNot", "7 BITMAP \"" FIXTURES_DIR "/pictures/not-a-bitmap.bmp\"\n", 1,
                  "is not a Windows bitmap"},
        ErrorCase{"IconThatIsNot", "7 ICON \"" FIXTURES_DIR "/pictures/tiny.bmp\"\n", 1, "is not an icon"}),
    CaseName);

// Returns an empty string when times is zero or negative.
std::string Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The fields of one control with the expression as its id, or as its style.
std::string AsId(const std::string& expression) { return "\"\", " + expression + ", \"Button\", 0, 0, 0, 1, 1"; }
// The style is the fourth field, after the text, the id and the class.
std::string AsStyle(const std::string& expression)
{
    return "\"\", 1, \"Button\", " + expression + ", 0, 0, 1, 1";
}

struct DeepCase {
    const char* name;
    std::string controlFields;
};

std::ostream& operator<<(std::ostream& out, const DeepCase& c) { return out << c.name; }

class DeepExpression : public ::testing::TestWithParam<DeepCase> {};

// Deep nesting stops with the script's place instead of overflowing the stack.
TEST_P(DeepExpression, IsRefusedAtItsLine)
{
    std::string error = ErrorOf(std::string("\n") + OneControlDialog(GetParam().controlFields));
    EXPECT_THAT(error, HasSubstr("script.rc:4: error: expression nested more than 256 deep"));
}

// 257 levels is one beyond the limit of 256; the 100000-deep cases would overflow a recursive
// parser without the limit; each "~(-" adds three levels, so 200 of them reach 600; the open
// parentheses are never closed, because the depth is refused before any ')' is expected.
INSTANTIATE_TEST_SUITE_P(
    Nesting, DeepExpression,
    ::testing::Values(DeepCase{"OneMinusBeyondTheLimit", AsId(Repeat("-", 257) + "1")},
                      DeepCase{"OneParenthesisBeyondTheLimit", AsId(Repeat("(", 257) + "1" + Repeat(")", 257))},
                      DeepCase{"ThousandsOfMinus", AsId(Repeat("-", 100000) + "1")},
                      DeepCase{"ThousandsOfParentheses", AsId(Repeat("(", 100000) + "1")},
                      DeepCase{"MixedInAStyle", AsStyle(Repeat("~(-", 200) + "1")},
                      DeepCase{"AfterNotInAStyle", AsStyle("NOT " + Repeat("~", 100000) + "1")}),
    CaseName);

// The fault lies in the definition, so that is where it is reported.
TEST(ScriptFault, InsideADefineInAnIncludedFileNamesThatFileAndLine)
{
    std::filesystem::path header = WriteScript("#define GOOD 1\n\n#define BAD UNKNOWN_NAME\n", "ids.h");
    std::filesystem::path script = header.parent_path() / "main.rc";
    std::ofstream(script) << "#include \"ids.h\"\nBAD DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n";
    try {
        // CompileScript is expected to throw; FAIL marks the test as failed if it returns
        // normally.
        CompileScript(script);
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("ids.h:3: error: unknown name 'UNKNOWN_NAME'"));
    }
}

TEST(ScriptFault, IncludeCycleIsReportedInsteadOfLooping)
{
    std::filesystem::path first = WriteScript("#include \"second.rc\"\n", "first.rc");
    std::ofstream(first.parent_path() / "second.rc") << "\n#include \"first.rc\"\n";
    try {
        CompileScript(first);
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("second.rc:2: error: "));
        EXPECT_THAT(error.what(), HasSubstr("includes itself"));
    }
}

}  // namespace
}  // namespace rescomp::testing
