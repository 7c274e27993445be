// Includes are found beside the including file, and every file read or
// embedded is reported so that the build can redo the bundle when one changes.

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BundleWriter.h"
#include "ScriptTestSupport.h"

namespace rescomp::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::UnorderedElementsAre;

fs::path Canonical(const std::string& fixture) { return fs::canonical(Fixture(fixture)); }

TEST(Include, DefinesOfAnIncludedHeaderNameTheResources)
{
    Script script = CompileScript(Fixture("bundle.rc"));
    const DialogSpec& dialog = script.dialogs.at(0);
    EXPECT_EQ(dialog.id, 100);
    ASSERT_EQ(dialog.controls.size(), 2u);
    EXPECT_EQ(dialog.controls[1].id, 1002) << "IDC_SECOND is (IDD_SAMPLE * 10 + 1) + 1";
    EXPECT_EQ(dialog.controls[1].textResource, 7);
}

TEST(Include, PictureIsFoundBesideTheScriptThatNamesIt)
{
    Script script = CompileScript(Fixture("bundle.rc"));
    EXPECT_EQ(script.bitmaps.at(0).file, Canonical("sub/dot.bmp"));
    EXPECT_EQ(script.bitmaps.at(1).file, Canonical("pictures/tiny.bmp"));
}

// ids.h is included twice (once from sub/more.rc) and read once.
TEST(Include, EveryFileReadOrEmbeddedIsADependencyOnce)
{
    Script script = CompileScript(Fixture("bundle.rc"));
    EXPECT_THAT(script.dependencies,
                UnorderedElementsAre(Canonical("bundle.rc"), Canonical("ids.h"), Canonical("sub/more.rc"),
                                     Canonical("sub/dot.bmp"), Canonical("pictures/tiny.bmp"),
                                     Canonical("pictures/tiny.ico")));
}

TEST(Include, IdenticalRepeatedDefineIsAccepted)
{
    Script script = CompileText("#define A (2 + 3)\n#define A (2 + 3)\nA DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n");
    EXPECT_EQ(script.dialogs.at(0).id, 5);
}

TEST(Depfile, ListsTheOutputThenEachInputWithBlanksEscaped)
{
    std::ostringstream out;
    WriteDepfile("/build/bundle.cpp", {"/src/main.rc", "/src/my pictures/a.bmp"}, out);
    EXPECT_EQ(out.str(), "/build/bundle.cpp: \\\n  /src/main.rc \\\n  /src/my\\ pictures/a.bmp\n");
}

}  // namespace
}  // namespace rescomp::testing
