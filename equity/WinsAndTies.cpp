#include "equity/WinsAndTies.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "equity/BoardWalk.h"
#include "equity/HelperThreads.h"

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

    std::vector<WinsAndTies> runnerTallies(std::max(threadCount, 1));
    HelperThreads::Shared().Run(static_cast<int>(runnerTallies.size()) - 1,
                                [&](int runner) { countGroups(runnerTallies[runner]); });

    WinsAndTies total;
    for (const WinsAndTies& tallies : runnerTallies) {
        for (int player = 0; player < kMaxPlayers; ++player) {
            total.wins[player] += tallies.wins[player];
            total.ties[player] += tallies.ties[player];
        }
    }
    return total;
}
