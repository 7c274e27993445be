#include "equity/HelperThreads.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

// The context switches of every other thread of this process, by thread id.
// A parked thread adds none; one woken, if only to park again, adds one.
std::map<std::string, long> OtherThreadsSwitches()
{
    const std::string self = std::to_string(gettid());
    std::map<std::string, long> switches;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        const std::string id = task.path().filename();
        if (id == self) {
            continue;
        }
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.find("ctxt_switches:") != std::string::npos) {
                switches[id] += std::stol(line.substr(line.find(':') + 1));
            }
        }
    }
    return switches;
}

// Runs of several sizes on one set of helpers, each job held until every job
// of its run has started: a run that called its jobs one after another, or
// left one out, would never see them all.
TEST(HelperThreads, EachRunCallsEveryJobNumberOnceAllAtOnceAndTheCallerRunsNumberZero)
{
    HelperThreads helpers;
    for (int count : {3, 1, 7, 0, 2, 7}) {
        std::vector<std::atomic<int>> calls(count + 1);
        std::atomic<int> started{0};
        std::atomic<bool> allStarted{true};
        std::thread::id numberZeroThread;
        helpers.Run(count, [&](int number) {
            ++calls[number];
            if (number == 0) {
                numberZeroThread = std::this_thread::get_id();
            }
            ++started;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (started < count + 1) {
                if (std::chrono::steady_clock::now() > deadline) {
                    allStarted = false;
                    return;
                }
                std::this_thread::yield();
            }
        });
        EXPECT_TRUE(allStarted) << count << " helpers";
        EXPECT_EQ(numberZeroThread, std::this_thread::get_id()) << count << " helpers";
        for (int number = 0; number <= count; ++number) {
            EXPECT_EQ(calls[number], 1) << count << " helpers, job " << number;
        }
    }
}

// Start sets the helpers going without the caller, who may do something else
// until Finish; Finish then runs number zero on the caller and waits for all.
TEST(HelperThreads, StartedJobsRunWhileTheCallerDoesSomethingElseAndFinishRunsNumberZeroOnTheCaller)
{
    HelperThreads helpers;
    for (int count : {3, 0, 7}) {
        std::vector<std::atomic<int>> calls(count + 1);
        std::atomic<int> helpersDone{0};
        std::thread::id numberZeroThread;
        const std::function<void(int)> job = [&](int number) {
            ++calls[number];
            if (number == 0) {
                numberZeroThread = std::this_thread::get_id();
            } else {
                ++helpersDone;
            }
        };
        helpers.Start(count, job);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (helpersDone < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        EXPECT_EQ(helpersDone, count) << "before Finish";
        EXPECT_EQ(calls[0], 0) << "before Finish";
        helpers.Finish();
        EXPECT_EQ(numberZeroThread, std::this_thread::get_id());
        for (int number = 0; number <= count; ++number) {
            EXPECT_EQ(calls[number], 1) << count << " helpers, job " << number;
        }
    }
    std::atomic<int> afterwards{0};
    helpers.Run(2, [&](int) { ++afterwards; });  // and a plain run still follows
    EXPECT_EQ(afterwards, 3);
}

// A run wakes the helpers it needs and no more: with seven parked, runs on
// one helper leave the other six asleep. (A parked helper may still add a
// switch as it settles after the first run, so only threads that ran again
// and again count as woken.)
TEST(HelperThreads, ARunOnFewerHelpersThanAreParkedWakesOnlyThoseItNeeds)
{
    HelperThreads helpers;
    helpers.Run(7, [](int) {});
    const std::map<std::string, long> before = OtherThreadsSwitches();
    constexpr int kRuns = 50;
    std::atomic<int> calls{0};
    for (int run = 0; run < kRuns; ++run) {
        helpers.Run(1, [&](int) { ++calls; });
    }
    EXPECT_EQ(calls, 2 * kRuns);
    int woken = 0;
    for (const auto& [id, switches] : OtherThreadsSwitches()) {
        const auto earlier = before.find(id);
        woken += earlier != before.end() && switches - earlier->second >= kRuns / 5;
    }
    EXPECT_EQ(woken, 1);
}

}  // namespace
