#pragma once
// A count's figures in integers: per player, the boards won outright and the
// boards tied for the best hand. Each thread of a count keeps its own, and
// they are summed at the end: integer sums do not depend on which thread
// counted what, so any number of threads gives the same figures.

#include "equity/MaxPlayers.h"

struct WinsAndTies {
    long long wins[kMaxPlayers] = {};  // boards won outright, by player
    long long ties[kMaxPlayers] = {};  // boards tied for the best hand, by player
};
