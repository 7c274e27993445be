#pragma once
// The suit tally: what the board walk keeps up to date as it places cards, and
// what the evaluator reads to tell a flush without counting suits itself.
//
//   [0..6]   suit (0..3) of each of the seven cards, in the order of the ranks
//   [7..10]  number of placed cards of suit 0, 1, 2, 3
//   [11]     the highest of those four counts

namespace suit_tally {

inline constexpr int kCardSuits = 0;
inline constexpr int kSuitCounts = 7;
inline constexpr int kHighestSuitCount = 11;
inline constexpr int kSize = 12;

}  // namespace suit_tally
