#include "equity/WinsAndTies.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "equity/BoardWalk.h"

int CountingThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? static_cast<int>(cores) : 1;
}

WinsAndTies CountWinsAndTies(const CCard* dealt, int dealtCount, int threadCount)
{
    const BoardWalk walk(dealt, dealtCount);
    const std::vector<BoardWalk::Group> groups = walk.Groups();
    std::atomic<std::size_t> nextGroup{0};
    auto countGroups = [&](WinsAndTies& tallies) {
        for (std::size_t g = nextGroup++; g < groups.size(); g = nextGroup++) {
            walk.Walk(groups[g], tallies);
        }
    };

    threadCount = std::max(threadCount, 1);
    std::vector<WinsAndTies> threadTallies(threadCount);
    std::vector<std::thread> helpers;
    helpers.reserve(threadCount - 1);
    for (int t = 1; t < threadCount; ++t) {
        try {
            helpers.emplace_back(countGroups, std::ref(threadTallies[t]));
        } catch (const std::system_error&) {
            break;  // the groups it would have taken are left to the others
        }
    }
    countGroups(threadTallies[0]);
    for (std::thread& helper : helpers) {
        helper.join();
    }

    WinsAndTies total;
    for (const WinsAndTies& tallies : threadTallies) {
        for (int player = 0; player < kMaxPlayers; ++player) {
            total.wins[player] += tallies.wins[player];
            total.ties[player] += tallies.ties[player];
        }
    }
    return total;
}
