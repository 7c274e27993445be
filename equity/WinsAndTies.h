#pragma once
// The exact count in integers, on several threads. The boards are split into
// groups by their two lowest cards; each thread takes the next group left,
// walks it and counts in integers of its own, and the threads' counts are
// summed at the end. Integer sums do not depend on which thread counted
// what, so any number of threads gives the same figures.

#include "equity/BoardEnumeration.h"

struct WinsAndTies {
    long long wins[kMaxPlayers] = {};  // boards won outright, by player
    long long ties[kMaxPlayers] = {};  // boards tied for the best hand, by player
};

// The dealt cards as EnumerateBoards takes them, counted on `threadCount`
// threads (1 or more; the calling thread is one of them). Seats without a
// player hold 0. Should the system refuse a thread, the threads already
// running count its share.
WinsAndTies CountWinsAndTies(const CCard* dealt, int dealtCount, int threadCount);
