/*
 * Gives each test call its own scratch script file, compiles it, and captures the ScriptError it
 * raises; CompileText and ErrorOf both build on WriteScript.
 */
#include "ScriptTestSupport.h"

#include <fstream>

#include <gtest/gtest.h>

#include "ScriptError.h"

namespace rescomp::testing {

namespace fs = std::filesystem;

fs::path WriteScript(const std::string& text, const std::string& name)
{
    // The counter is shared by all tests in the process, so every call gets a new numbered folder,
    // even when one test calls more than once.
    static int counter = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string folder = std::string(test->test_suite_name()) + "." + test->name();
    // Parameterised test names contain '/', which would otherwise add folder levels.
    for (char& c : folder)
        if (c == '/') c = '_';
    fs::path dir = fs::path(::testing::TempDir()) / "rescomp" / folder / std::to_string(++counter);
    fs::create_directories(dir);
    fs::path file = dir / name;
    // Written in binary so that bytes such as CR LF or a byte order mark reach the compiler
    // unchanged.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

Script CompileText(const std::string& text) { return CompileScript(WriteScript(text)); }

std::string ErrorOf(const std::string& text)
{
    try {
        CompileText(text);
    } catch (const ScriptError& error) {
        return error.what();
    }
    // This marks the test as failed but returns an empty string, so the caller carries on.
    ADD_FAILURE() << "no error for:\n" << text;
    return {};
}

std::string OneControlDialog(const std::string& controlFields)
{
    return "1 DIALOGEX 0, 0, 100, 100\nBEGIN\n    CONTROL " + controlFields + "\nEND\n";
}

fs::path Fixture(const std::string& relative) { return fs::path(FIXTURES_DIR) / relative; }

}  // namespace rescomp::testing
