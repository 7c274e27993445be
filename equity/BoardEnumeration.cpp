/*
 * Turns the started count into the flat tally array. EnumerateBoards makes a BoardEnumeration and
 * finishes it straight away. The constructor starts a StartedCount on CountingThreads() threads.
 */
#include "equity/BoardEnumeration.h"

#include "equity/CountingThreads.h"
#include "equity/StartedCount.h"

void EnumerateBoards(const CHandRankTable& /*table*/, const CCard* dealt, int dealtCount,
                     double* boardTallies)
{
    BoardEnumeration(dealt, dealtCount).Finish(boardTallies);
}

BoardEnumeration::BoardEnumeration(const CCard* dealt, int dealtCount)
    : m_count(std::make_unique<StartedCount>(dealt, dealtCount, CountingThreads()))
{
}

BoardEnumeration::~BoardEnumeration() = default;

void BoardEnumeration::Finish(double* boardTallies)
{
    const WinsAndTies count = m_count->Finish();
    for (int player = 0; player < kMaxPlayers; ++player) {
        // Player i's wins go to entry 2i and ties to 2i + 1, so seat 3 fills entries 6 and 7.
        boardTallies[2 * player] = static_cast<double>(count.wins[player]);
        boardTallies[2 * player + 1] = static_cast<double>(count.ties[player]);
    }
}
