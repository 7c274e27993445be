#pragma once
// The key of a hand for the fast evaluator (evaluation/HandStrength.h). A
// hand's key is the sum of its cards' keys, so the board walk adds a board's
// cards once and reuses the partial sum for every player and every last card.
//
//   bits  0..30  rank sum: a card of rank r adds 5^(r - 2). Seven cards hold a
//                rank at most four times, so each base-5 digit counts one rank
//                and the sum tells the multiset of ranks exactly.
//   bits 32..47  suit counters, four bits a suit, suit s from bit 32 + 4s, each
//                started at 3 by kEmptyHandKey: a counter's top bit is set once
//                its suit holds five cards, and seven cards never carry into
//                the next counter.
//
// The suit masks are a second sum, one bit a card: rank r of suit s at bit
// 16s + r - 2, so the ranks of a flush suit are one 13-bit field. Cards are
// distinct, so the walk may add the masks or join them with |.

#include <bit>
#include <cstdint>

namespace hand_key {

inline constexpr int kSuitCountersAt = 32;
inline constexpr int kSuitCounterWidth = 4;
inline constexpr std::uint64_t kEmptyHandKey = 0x3333ull << kSuitCountersAt;
inline constexpr std::uint64_t kFlushBits = 0x8888ull << kSuitCountersAt;
inline constexpr int kSuitMaskWidth = 16;
inline constexpr std::uint64_t kRankMask = 0x1FFF;

constexpr std::uint32_t RankWeight(int rank)
{
    std::uint32_t weight = 1;
    for (int r = 2; r < rank; ++r) {
        weight *= 5;
    }
    return weight;
}

constexpr std::uint64_t CardKey(int rank, int suit)
{
    return RankWeight(rank) + (1ull << (kSuitCountersAt + kSuitCounterWidth * suit));
}

constexpr std::uint64_t CardSuitMask(int rank, int suit)
{
    return 1ull << (kSuitMaskWidth * suit + rank - 2);
}

constexpr std::uint32_t RankSum(std::uint64_t key) { return static_cast<std::uint32_t>(key); }

// The ranks of the suit that holds five or more of the cards, for a key whose
// flush bits are set (seven cards hold at most one such suit).
inline std::uint32_t FlushRanks(std::uint64_t flushBits, std::uint64_t suitMasks)
{
    const int suit = (std::countr_zero(flushBits) - kSuitCountersAt) / kSuitCounterWidth;
    return static_cast<std::uint32_t>((suitMasks >> (kSuitMaskWidth * suit)) & kRankMask);
}

}  // namespace hand_key
