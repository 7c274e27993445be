#pragma once
// A hand value is one double holding an exact integer:
//   category * 15^5 + f0 * 15^4 + f1 * 15^3 + f2 * 15^2 + f3 * 15 + f4
// with the category 1 (high card) .. 9 (straight flush) and f0..f4 the five
// ranks that play, in the order their category gives (2..14, the ace of a
// five-high straight written as 1). Higher is better; equal values tie.
// A rank key is the seven ranks of a hand, sorted high to low, as base-15
// digits. Both stay far below 2^53, so every step is exact.

namespace hand_value {

enum Category {
    kHighCard = 1,
    kOnePair,
    kTwoPairs,
    kThreeOfAKind,
    kStraight,
    kFlush,
    kFullHouse,
    kFourOfAKind,
    kStraightFlush,
};

inline constexpr double kBase = 15.0;
inline constexpr double kFlushBase = kFlush * 759375;  // 15^5
inline constexpr double kStraightFlushBase = kStraightFlush * 759375;

}  // namespace hand_value
