#pragma once
// The exact count in integers, on several threads. The boards are split into
// groups by their two lowest cards; each thread takes the next group left,
// walks it and counts in WinsAndTies of its own, and the threads' counts are
// summed at the end.
//
// The helper threads start on a StartedCount as soon as it is made, and the
// thread that made it finishes it. That thread may first do something else,
// such as drawing a busy picture, while the helpers count; Finish then counts
// along with them. CountWinsAndTies does both at once.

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

// The dealt cards as EnumerateBoards takes them, counted on `threadCount`
// threads (1 or more; the calling thread is one of them). Seats without a
// player hold 0. Should the system refuse a thread, the threads already
// running count its share.
WinsAndTies CountWinsAndTies(const CCard* dealt, int dealtCount, int threadCount);
