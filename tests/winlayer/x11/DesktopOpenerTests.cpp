#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "winlayer/x11/DesktopOpener.h"

namespace {

namespace fs = std::filesystem;
using winlayer::x11::StartDesktopOpener;

// A stand-in opener that writes each argument on its own line into a pipe,
// then waits until the test releases it. The test learns that the opener has
// ended when the pipe it writes into closes, so nothing here waits for a
// fixed time and no opener outlives its test.
class FakeOpener : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The opener inherits one end of each pipe; the test's own ends are
        // closed on exec, or the opener would hold its own release open.
        ASSERT_EQ(pipe2(m_fromOpener, O_CLOEXEC), 0);
        ASSERT_EQ(pipe2(m_release, O_CLOEXEC), 0);
        ASSERT_EQ(fcntl(m_fromOpener[1], F_SETFD, 0), 0);
        ASSERT_EQ(fcntl(m_release[0], F_SETFD, 0), 0);

        char pattern[] = "/tmp/opener-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_program = m_dir / "fake-open";
        // The bound on the wait only ends an opener that a faulty caller
        // waits for, so that the test fails instead of hanging.
        std::ofstream(m_program) << "#!/bin/bash\n"
                                 << "printf '%s\\n' \"$@\" >&" << m_fromOpener[1] << "\n"
                                 << "read -r -t 10 -u " << m_release[0] << "\n";
        chmod(m_program.c_str(), 0755);
    }

    void TearDown() override
    {
        Release();
        OpenerOutput();
        CloseEnd(m_fromOpener[0]);
        if (!m_dir.empty())
            fs::remove_all(m_dir);
    }

    bool Start(std::string_view address)
    {
        bool started = StartDesktopOpener(address, m_program.c_str());
        CloseEnd(m_fromOpener[1]);
        CloseEnd(m_release[0]);
        return started;
    }

    // True while some process still holds the pipe the opener writes into.
    bool OpenerRuns()
    {
        pollfd end = {m_fromOpener[0], POLLIN, 0};
        return poll(&end, 1, 0) >= 0 && !(end.revents & POLLHUP);
    }

    void Release() { CloseEnd(m_release[1]); }

    // Everything the opener wrote, read until it has ended.
    std::string OpenerOutput()
    {
        std::string text;
        char buffer[256];
        for (;;) {
            ssize_t got = read(m_fromOpener[0], buffer, sizeof buffer);
            if (got > 0)
                text.append(buffer, std::size_t(got));
            else if (got == 0 || errno != EINTR)
                return text;
        }
    }

    static void CloseEnd(int& fd)
    {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }

    int m_fromOpener[2] = {-1, -1};
    int m_release[2] = {-1, -1};
    fs::path m_dir;
    fs::path m_program;
};

TEST_F(FakeOpener, AddressArrivesAsOneUninterpretedArgument)
{
    std::string address = "http://example.org/a b?x=1&y=$(touch pwned);`id` 'q' \"z\"";
    ASSERT_TRUE(Start(address));
    Release();
    EXPECT_EQ(OpenerOutput(), address + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(FakeOpener, ReturnsWhileTheOpenerStillRuns)
{
    ASSERT_TRUE(Start("http://example.org/"));
    // The opener waits for its release, which comes only now: the call did not wait for it.
    EXPECT_TRUE(OpenerRuns());
    Release();
    EXPECT_EQ(OpenerOutput(), "http://example.org/\n");
    EXPECT_FALSE(OpenerRuns());
}

TEST_F(FakeOpener, LeavesNoChildToReap)
{
    ASSERT_TRUE(Start("http://example.org/"));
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
