#include "equity/CountingThreads.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "equity/BoardEnumeration.h"

namespace {

TEST(CpusOfCpuMax, AQuotaGrantsItsPeriodsRoundedUpAndAnythingElseGrantsNoBound)
{
    const struct {
        const char* text;
        std::optional<int> cpus;
    } cases[] = {
        {"max 100000\n", std::nullopt},
        {"max 100000", std::nullopt},
        {"200000 100000\n", 2},
        {"150000 100000", 2},
        {"100000 100000", 1},
        {"50000 100000", 1},
        {"1 100000", 1},
        {"400000 50000", 8},
        {"4000000000000 1", 2147483647},
        {"", std::nullopt},
        {"\n", std::nullopt},
        {"garbage", std::nullopt},
        {"200000", std::nullopt},
        {"200000 0", std::nullopt},
        {"0 100000", std::nullopt},
        {"-200000 100000", std::nullopt},
        {"2e5 100000", std::nullopt},
        {"200000 100000 5", std::nullopt},
        {"max max", std::nullopt},
        {"99999999999999999999 100000", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CpusOfCpuMax(c.text), c.cpus) << '"' << c.text << '"';
    }
}

int ThreadsOfThisProcess()
{
    int threads = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        ++threads;
    }
    return threads;
}

// Confines this thread to `cpus`, counts a deal and exits with the number of
// threads the process then has. Helpers start on the mask of the thread that
// starts them.
[[noreturn]] void CountOnAndExitWithThreads(const cpu_set_t& cpus)
{
    sched_setaffinity(0, sizeof cpus, &cpus);
    const CHandRankTable table;
    const CCard dealt[] = {CCard(14, 0), CCard(13, 0), CCard(12, 1), CCard(12, 2)};
    double tallies[kBoardTallyCount];
    EnumerateBoards(table, dealt, 4, tallies);
    std::exit(ThreadsOfThisProcess());
}

// As under `taskset -c 2,3`: a program confined to two CPUs has at most two
// threads after a count, the one that asked included. Run in a process of
// its own, so that no other test's helpers are counted.
TEST(CountingThreadsDeathTest, ACountOnTwoCpusLeavesTheProgramAtMostTwoThreads)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &two);
        }
    }
    const int cpus = CPU_COUNT(&two);
    EXPECT_EXIT(CountOnAndExitWithThreads(two),
                [cpus](int status) { return WIFEXITED(status) && WEXITSTATUS(status) <= cpus; }, "");
}

}  // namespace
