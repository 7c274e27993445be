#pragma once
// A count of wins and ties that the helper threads start on as soon as it is
// made, finished by the thread that made it. That thread may first do
// something else, such as drawing a busy picture, while the helpers count;
// Finish then counts along with them.

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

#include "equity/BoardWalk.h"
#include "equity/WinsAndTies.h"

class StartedCount {
public:
    // The dealt cards as EnumerateBoards takes them, counted on `threadCount`
    // threads (1 or more): the helpers from now on, the calling thread in Finish.
    StartedCount(const CCard* dealt, int dealtCount, int threadCount);
    // A count left unfinished is finished: no helper outlives what it reads.
    ~StartedCount();
    StartedCount(const StartedCount&) = delete;
    StartedCount& operator=(const StartedCount&) = delete;

    // Counts along until every board is counted, then returns the sum. On
    // the thread that made the count, once.
    WinsAndTies Finish();

private:
    void CountGroups(WinsAndTies& tallies);

    const BoardWalk m_walk;
    const std::vector<BoardWalk::Group> m_groups;
    std::atomic<std::size_t> m_nextGroup{0};
    std::vector<WinsAndTies> m_runnerTallies;
    const std::function<void(int)> m_job;
    bool m_finished = false;
};
