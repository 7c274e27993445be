#include "equity/BoardEnumeration.h"

#include "equity/WinsAndTies.h"

void EnumerateBoards(const CHandRankTable& /*table*/, const CCard* dealt, int dealtCount,
                     double* boardTallies)
{
    const WinsAndTies count = CountWinsAndTies(dealt, dealtCount, CountingThreads());
    for (int player = 0; player < kMaxPlayers; ++player) {
        boardTallies[2 * player] = static_cast<double>(count.wins[player]);
        boardTallies[2 * player + 1] = static_cast<double>(count.ties[player]);
    }
}
