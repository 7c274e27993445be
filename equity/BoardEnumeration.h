#pragma once
// The exact count behind every result: every five-card board left in the deck,
// every player's best hand on it, and per player the boards won outright and
// the boards tied for the best hand. The count runs on every CPU the program
// may use (equity/CountingThreads.h) and returns when it is complete.

#include <memory>

#include "equity/Card.h"
#include "equity/MaxPlayers.h"
#include "evaluation/HandRankTable.h"

class StartedCount;

inline constexpr int kBoardTallyCount = 2 * kMaxPlayers;

// `dealt` holds the players' cards in seat order, two per player; the caller
// guarantees an even count from 4 to 20 of distinct real cards. On return
// boardTallies[2i] holds player i's outright wins and boardTallies[2i + 1] the
// boards on which player i ties for the best hand; seats without a player hold
// 0. All twenty entries are written.
//
// `table` is not read: hands are valued by the fast evaluator, whose tables
// are generated from the hand-rank table's rule (evaluation/HandStrength.h).
void EnumerateBoards(const CHandRankTable& table, const CCard* dealt, int dealtCount,
                     double* boardTallies);

// EnumerateBoards in two steps, for a caller with something to do while the
// count runs: the helper threads start counting when it is made, and Finish,
// on the thread that made it, counts along and writes the tallies as
// EnumerateBoards does. Destroyed unfinished, it finishes the count first.
class BoardEnumeration {
public:
    BoardEnumeration(const CCard* dealt, int dealtCount);
    ~BoardEnumeration();
    BoardEnumeration(const BoardEnumeration&) = delete;
    BoardEnumeration& operator=(const BoardEnumeration&) = delete;

    void Finish(double* boardTallies);

private:
    std::unique_ptr<StartedCount> m_count;
};
