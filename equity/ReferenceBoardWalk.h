#pragma once
// The board walk as first written: one thread, every player's hand valued by
// CHandRankTable::EvaluateHand, the suit tally kept up to date card by card.
// It is the reference that the fast count (equity/BoardEnumeration.h) is
// tested and measured against, and takes the same arguments and writes the
// same board tallies.

#include "equity/BoardEnumeration.h"

void EnumerateBoardsReference(const CHandRankTable& table, const CCard* dealt, int dealtCount,
                              double* boardTallies);
