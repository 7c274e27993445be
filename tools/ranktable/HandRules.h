#pragma once
// The rules that give a hand its value (evaluation/HandValue.h), written out
// plainly for the generator: the best hand of seven ranks with suits ignored,
// and the best hand of a flush suit's ranks.

#include <array>
#include <vector>

namespace hand_rules {

using Ranks = std::array<int, 7>;  // 2..14, high to low

// Every multiset of seven ranks with no rank more than four times, in
// descending order of rank key.
std::vector<Ranks> SevenRankMultisets();

// The seven ranks as base-15 digits, the highest first.
long long RankKey(const Ranks& ranks);

// The value of seven ranks with suits ignored: the first category that applies.
long long SevenRankValue(const Ranks& ranks);

// The value of a flush suit holding five or more ranks: bit r - 2 of
// `rankMask` stands for rank r. A straight flush when five ranks run, else
// the five highest ranks.
long long FlushValue(unsigned rankMask);

}  // namespace hand_rules
