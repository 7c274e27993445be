// The compiler as the build runs it: a fault fails the step with a message
// that names the file and line, and a fault or a file that cannot be written
// leaves no half-written output.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptTestSupport.h"

// Declared so that posix_spawn can hand the test's own environment to the compiler unchanged.
extern char** environ;

namespace rescomp::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// The exit code stays -1 when the spawn fails or the child does not end by exiting; errors holds
// whatever the child wrote to its error stream.
struct RunResult {
    int exitCode = -1;
    std::string errors;
};

// Runs rescomp directly (no shell) with its error stream sent to a file.
RunResult RunRescomp(std::vector<std::string> arguments, const fs::path& errorFile)
{
    // The vector is taken by value, so putting the program path in front as argv[0] leaves the
    // caller's list alone.
    arguments.insert(arguments.begin(), RESCOMP_PATH);
    std::vector<char*> argv;
    // The pointers point into the strings of arguments, which is neither resized nor destroyed
    // before the spawn, so they stay valid.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the child's descriptor 2 is opened on the file, and it is truncated so that text from
    // an earlier run is never read back as this run's errors.
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    RunResult result;
    // posix_spawn is given argv[0] as the path and does not search PATH; if it fails, no child is
    // waited for and the exit code stays -1.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // Waiting for the child first means the error file is complete before it is read below.
        waitpid(pid, &status, 0);
        // WEXITSTATUS means something only for a normal exit, so a child killed by a signal keeps
        // the -1.
        if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errorFile);
    std::ostringstream text;
    text << in.rdbuf();
    result.errors = text.str();
    return result;
}

TEST(RescompCommand, FaultFailsWithFileAndLineAndWritesNothing)
{
    fs::path script = WriteScript("1 DIALOGEX 0, 0, 1, 1\nSTYLE WS_NOPE\nBEGIN\nEND\n", "bad.rc");
    // WriteScript makes a fresh folder on every call, so the output cannot exist before the run
    // and its absence afterwards shows the compiler wrote none.
    fs::path output = script.parent_path() / "bundle.cpp";
    RunResult run = RunRescomp({script.string(), "-o", output.string()}, script.parent_path() / "errors.txt");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, HasSubstr("bad.rc:2: error: unknown name 'WS_NOPE'"));
    EXPECT_FALSE(fs::exists(output));
}

TEST(RescompCommand, WritesSourceAndDependencyList)
{
    // The empty script is written only to get a fresh folder for the output and depfile.
    fs::path dir = WriteScript("", "unused").parent_path();
    fs::path output = dir / "bundle.cpp";
    fs::path depfile = dir / "bundle.cpp.d";
    RunResult run = RunRescomp({Fixture("bundle.rc").string(), "-o", output.string(), "--depfile", depfile.string()},
                               dir / "errors.txt");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(fs::exists(output));
    std::ifstream in(depfile);
    std::ostringstream dependencies;
    dependencies << in.rdbuf();
    // The depfile names the output as its target, followed by a colon, and lists the icon by its
    // canonical path.
    EXPECT_THAT(dependencies.str(), HasSubstr(output.string() + ":"));
    EXPECT_THAT(dependencies.str(), HasSubstr(fs::canonical(Fixture("pictures/tiny.ico")).string()));
}

// One way the output or the depfile cannot be written; both paths are relative to the test's fresh
// folder.
struct UnwritableCase {
    const char* name;
    const char* output;  // under a fresh folder that holds only taken/keep
    const char* depfile;
};

std::ostream& operator<<(std::ostream& out, const UnwritableCase& c) { return out << c.name; }

class UnwritableFile : public ::testing::TestWithParam<UnwritableCase> {};

// Neither a half-written source nor a temporary file may stay behind, or make
// would take the step for done.
TEST_P(UnwritableFile, FailsAndLeavesNoFileBehind)
{
    // The out folder is cleared and rebuilt so that before the run it holds exactly taken/keep;
    // the file inside makes taken a non-empty folder that no output can be written over.
    fs::path scratch = WriteScript("", "unused").parent_path();
    fs::path dir = scratch / "out";
    fs::remove_all(dir);
    fs::create_directories(dir / "taken");
    std::ofstream(dir / "taken" / "keep") << "in the way";

    RunResult run = RunRescomp({Fixture("bundle.rc").string(), "-o", (dir / GetParam().output).string(), "--depfile",
                                (dir / GetParam().depfile).string()},
                               scratch / "errors.txt");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, HasSubstr("rescomp: cannot write"));
    std::vector<std::string> left;
    // Every entry under the folder is listed by its relative path, so an output, a depfile or a
    // temporary file left behind would show up as an extra entry.
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        left.push_back(entry.path().lexically_relative(dir).string());
    EXPECT_THAT(left, UnorderedElementsAre("taken", "taken/keep"));
}

// Each case makes one of the two files unwritable, either through a folder that does not exist or
// by aiming it at the taken folder, while the other file could be written.
INSTANTIATE_TEST_SUITE_P(
    Files, UnwritableFile,
    ::testing::Values(UnwritableCase{"OutputFolderMissing", "missing/bundle.cpp", "bundle.cpp.d"},
                      UnwritableCase{"DepfileFolderMissing", "bundle.cpp", "missing/bundle.cpp.d"},
                      UnwritableCase{"FolderInPlaceOfOutput", "taken", "bundle.cpp.d"},
                      UnwritableCase{"FolderInPlaceOfDepfile", "bundle.cpp", "taken"}),
    CaseName);

}  // namespace
}  // namespace rescomp::testing
