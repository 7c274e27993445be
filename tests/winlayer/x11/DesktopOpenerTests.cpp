#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "winlayer/x11/DesktopOpener.h"

namespace {

namespace fs = std::filesystem;
using winlayer::x11::StartDesktopOpener;

// A stand-in opener that writes each argument on its own line, then waits
// for a release file, so a test can see that nobody waited for it.
class FakeOpener : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/opener-test-XXXXXX";
        m_dir = mkdtemp(pattern);
        m_program = m_dir / "fake-open";
        std::ofstream script(m_program);
        script << "#!/bin/sh\n"
               << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << (m_dir / "args.tmp").string() << "'\n"
               << "mv '" << (m_dir / "args.tmp").string() << "' '" << (m_dir / "args").string() << "'\n"
               << "i=0; while [ ! -e '" << (m_dir / "release").string() << "' ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done\n"
               << "touch '" << (m_dir / "done").string() << "' 2>/dev/null\n";
        script.close();
        chmod(m_program.c_str(), 0755);
    }

    void TearDown() override
    {
        std::ofstream(m_dir / "release").close();
        fs::remove_all(m_dir);
    }

    // Waits (bounded) until the fake opener has written its arguments.
    std::string Arguments()
    {
        for (int i = 0; i < 200 && !fs::exists(m_dir / "args"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        std::ifstream in(m_dir / "args");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path m_dir;
    fs::path m_program;
};

TEST_F(FakeOpener, AddressArrivesAsOneUninterpretedArgument)
{
    std::string address = "http://example.org/a b?x=1&y=$(touch pwned);`id` 'q' \"z\"";
    ASSERT_TRUE(StartDesktopOpener(address, m_program.c_str()));
    EXPECT_EQ(Arguments(), address + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(FakeOpener, ReturnsWhileTheOpenerStillRuns)
{
    ASSERT_TRUE(StartDesktopOpener("http://example.org/", m_program.c_str()));
    Arguments();
    // The opener is still waiting for its release: the call did not wait for it.
    EXPECT_FALSE(fs::exists(m_dir / "done"));
}

TEST_F(FakeOpener, LeavesNoChildToReap)
{
    ASSERT_TRUE(StartDesktopOpener("http://example.org/", m_program.c_str()));
    Arguments();
    // The opener was handed to init: this process has no child left.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(DesktopOpener, MissingOpenerIsAFailure)
{
    EXPECT_FALSE(StartDesktopOpener("http://example.org/", "/nonexistent/opener-program"));
    EXPECT_FALSE(StartDesktopOpener("http://example.org/", "corvex-no-such-opener-on-path"));
}

}  // namespace
