/*
 * Works out hand values for the rank-table generator. SevenRankMultisets lists every seven-rank
 * multiset by recursion. SevenRankValue counts the ranks and takes the strongest category that
 * applies, with suits ignored. FlushValue does the same for one suit's rank mask. A value is the
 * category times 15^5 plus the five played ranks as base-15 digits, so comparing values compares
 * the category first and then the ranks in order.
 */
#include "HandRules.h"

#include "evaluation/HandValue.h"

namespace hand_rules {
namespace {

// Five base-15 digits never reach 15^5, so a higher category always outweighs any ranks.
constexpr long long kCategoryBase = 759375;  // 15^5

// Walks the non-increasing tuples in descending lexicographic order; a rank
// that already fills the four positions before it is passed over.
void ListTuples(Ranks& tuple, int position, std::vector<Ranks>& out)
{
    if (position == 7) {
        out.push_back(tuple);
        return;
    }
    // Each rank is at most the one before it. This yields every multiset exactly once, high ranks
    // first.
    const int highest = position == 0 ? 14 : tuple[position - 1];
    for (int rank = highest; rank >= 2; --rank) {
        // The tuple is non-increasing, so if the rank four places back equals this one, all four
        // before it do too, and a fifth copy is refused.
        if (position >= 4 && tuple[position - 4] == rank) {
            continue;
        }
        tuple[position] = rank;
        ListTuples(tuple, position + 1, out);
    }
}

long long HandValue(hand_value::Category category, std::array<int, 5> played)
{
    long long value = 0;
    for (int rank : played) {
        // Four aces and a king give 14·15^4 + 14·15^3 + 14·15^2 + 14·15 + 13.
        value = value * 15 + rank;
    }
    return category * kCategoryBase + value;
}

// The highest ranks present other than `skipA` and `skipB`, high to low.
std::vector<int> OtherRanks(const std::array<int, 15>& counts, int skipA, int skipB = 0)
{
    std::vector<int> ranks;
    for (int rank = 14; rank >= 2; --rank) {
        if (counts[rank] > 0 && rank != skipA && rank != skipB) {
            ranks.push_back(rank);
        }
    }
    return ranks;
}

// The top rank of the highest run of five present ranks, 5 for the run with
// the ace low, or 0.
int StraightTop(const std::array<int, 15>& counts)
{
    // A top of 6 is the lowest run that needs no ace. The ace-to-five run is checked separately
    // below.
    for (int top = 14; top >= 6; --top) {
        if (counts[top] && counts[top - 1] && counts[top - 2] && counts[top - 3] && counts[top - 4]) {
            return top;
        }
    }
    return counts[14] && counts[5] && counts[4] && counts[3] && counts[2] ? 5 : 0;
}

std::array<int, 5> RunFrom(int top)
{
    // The ace of the five-high run is written as 1.
    return {top, top - 1, top - 2, top - 3, top == 5 ? 1 : top - 4};
}

}  // namespace

std::vector<Ranks> SevenRankMultisets()
{
    std::vector<Ranks> tuples;
    Ranks tuple{};
    ListTuples(tuple, 0, tuples);
    return tuples;
}

long long RankKey(const Ranks& ranks)
{
    long long key = 0;
    for (int rank : ranks) {
        key = key * 15 + rank;
    }
    return key;
}

long long SevenRankValue(const Ranks& ranks)
{
    std::array<int, 15> counts{};
    for (int rank : ranks) {
        ++counts[rank];
    }
    std::vector<int> fours, threes, twos;
    for (int rank = 14; rank >= 2; --rank) {
        if (counts[rank] == 4) fours.push_back(rank);
        if (counts[rank] == 3) threes.push_back(rank);
        if (counts[rank] == 2) twos.push_back(rank);
    }

    if (!fours.empty()) {
        const int q = fours[0];
        return HandValue(hand_value::kFourOfAKind, {q, q, q, q, OtherRanks(counts, q)[0]});
    }
    // A second three counts as the pair. With 9 9 9 5 5 5 2, t is 9 and p is 5, because the search
    // takes the highest other rank held at least twice.
    if (!threes.empty() && threes.size() + twos.size() >= 2) {
        const int t = threes[0];
        int p = 0;
        for (int rank = 14; rank >= 2; --rank) {
            if (rank != t && counts[rank] >= 2) {
                p = rank;
                break;
            }
        }
        return HandValue(hand_value::kFullHouse, {t, t, t, p, p});
    }
    // Full house and four of a kind are tested first, so a straight wins only over the weaker
    // categories.
    if (const int top = StraightTop(counts); top != 0) {
        return HandValue(hand_value::kStraight, RunFrom(top));
    }
    if (!threes.empty()) {
        const int t = threes[0];
        const std::vector<int> kickers = OtherRanks(counts, t);
        return HandValue(hand_value::kThreeOfAKind, {t, t, t, kickers[0], kickers[1]});
    }
    if (twos.size() >= 2) {
        const int h = twos[0];
        const int l = twos[1];
        // OtherRanks skips only the two top pairs, so a third pair can be the kicker. 8 8 5 5 3 3
        // 2 gives kicker 3.
        return HandValue(hand_value::kTwoPairs, {h, h, l, l, OtherRanks(counts, h, l)[0]});
    }
    if (twos.size() == 1) {
        const int p = twos[0];
        const std::vector<int> kickers = OtherRanks(counts, p);
        return HandValue(hand_value::kOnePair, {p, p, kickers[0], kickers[1], kickers[2]});
    }
    // No rank repeats here and the ranks run high to low, so the first five are the best five.
    return HandValue(hand_value::kHighCard, {ranks[0], ranks[1], ranks[2], ranks[3], ranks[4]});
}

// The mask needs at least five bits set, or ranks[4] is out of range. Skipping rank 0 in
// OtherRanks skips nothing, so every present rank is returned, high to low.
long long FlushValue(unsigned rankMask)
{
    std::array<int, 15> counts{};
    for (int rank = 2; rank <= 14; ++rank) {
        counts[rank] = (rankMask >> (rank - 2)) & 1;
    }
    if (const int top = StraightTop(counts); top != 0) {
        return HandValue(hand_value::kStraightFlush, RunFrom(top));
    }
    const std::vector<int> ranks = OtherRanks(counts, 0);
    return HandValue(hand_value::kFlush, {ranks[0], ranks[1], ranks[2], ranks[3], ranks[4]});
}

}  // namespace hand_rules
