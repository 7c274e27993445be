/*
 * Runs one count on the shared helper threads, each runner claiming groups from one counter and
 * tallying into its own entry; Finish, or else the destructor, waits for all.
 */
#include "equity/StartedCount.h"

#include <algorithm>

#include "equity/HelperThreads.h"

StartedCount::StartedCount(const CCard* dealt, int dealtCount, int threadCount)
    : m_walk(dealt, dealtCount),
      m_groups(m_walk.Groups()),
      m_runnerTallies(std::max(threadCount, 1)),
      m_job([this](int runner) { CountGroups(m_runnerTallies[runner]); })
{
    // Runner 0 is the calling thread, so a threadCount of 4 starts three helpers.
    HelperThreads::Shared().Start(static_cast<int>(m_runnerTallies.size()) - 1, m_job);
}

StartedCount::~StartedCount()
{
    if (!m_finished) {
        HelperThreads::Shared().Finish();
    }
}

void StartedCount::CountGroups(WinsAndTies& tallies)
{
    // Each fetch-and-increment hands one group to exactly one runner; once the counter passes the
    // end, every runner stops.
    for (std::size_t g = m_nextGroup++; g < m_groups.size(); g = m_nextGroup++) {
        m_walk.Walk(m_groups[g], tallies);
    }
}

WinsAndTies StartedCount::Finish()
{
    HelperThreads::Shared().Finish();
    m_finished = true;
    WinsAndTies total;
    for (const WinsAndTies& tallies : m_runnerTallies) {
        for (int player = 0; player < kMaxPlayers; ++player) {
            total.wins[player] += tallies.wins[player];
            total.ties[player] += tallies.ties[player];
        }
    }
    return total;
}

WinsAndTies CountWinsAndTies(const CCard* dealt, int dealtCount, int threadCount)
{
    return StartedCount(dealt, dealtCount, threadCount).Finish();
}
