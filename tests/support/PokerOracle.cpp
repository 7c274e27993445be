/*
 * Values poker hands by brute force and tallies wins and ties over every possible board.
 * FiveCardValue packs a category and the five ranks in playing order into one base-15 number, so
 * comparing two doubles compares two hands. BestOfSeven takes the highest value over the 21 ways
 * to drop two of seven cards. CountBoards walks each five-card board of the undealt cards and
 * values every player's seven cards with the given function. A sole best counts as a win, and a
 * shared best counts as a tie for each holder. ParseCards turns text into the cards these take.
 */
#include "tests/support/PokerOracle.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace oracle {

double FiveCardValue(const std::array<Card, 5>& cards)
{
    // Indexed directly by rank 2..14, so entries 0 and 1 stay zero.
    int counts[15] = {};
    for (const Card& card : cards) {
        ++counts[card.rank];
    }
    // Ranks ordered by how often they occur, then by rank: for every category
    // but the straights this is exactly the order in which they play.
    std::array<int, 5> ordered;
    for (int i = 0; i < 5; ++i) {
        ordered[i] = cards[i].rank;
    }
    // For example, 9 9 K K 4 sorts to K K 9 9 4: pairs before the single card, and the higher pair
    // first.
    std::sort(ordered.begin(), ordered.end(), [&](int a, int b) {
        return counts[a] != counts[b] ? counts[a] > counts[b] : a > b;
    });

    bool flush = true;
    for (const Card& card : cards) {
        flush = flush && card.suit == cards[0].suit;
    }
    // Only when all five ranks differ does the first rank occur just once.
    const bool distinct = counts[ordered[0]] == 1;
    // Distinct ranks that span exactly 4, such as 9 8 7 6 5, form a straight.
    bool straight = distinct && ordered[0] - ordered[4] == 4;
    if (distinct && ordered[0] == 14 && ordered[1] == 5) {  // A 5 4 3 2
        straight = true;
        // The ace plays low as rank 1, so A 5 4 3 2 ranks below 6 5 4 3 2.
        ordered = {5, 4, 3, 2, 1};
    }

    const int most = counts[ordered[0]];
    // For K K K 9 9, most is 3 and ordered[3] is 9, whose count is 2, giving a full house; with
    // distinct ranks, most is 1 and second is also 1.
    const int second = counts[ordered[most]];
    int category;
    if (straight && flush) category = 9;
    else if (most == 4) category = 8;
    else if (most == 3 && second == 2) category = 7;
    else if (flush) category = 6;
    else if (straight) category = 5;
    else if (most == 3) category = 4;
    else if (most == 2 && second == 2) category = 3;
    else if (most == 2) category = 2;
    else category = 1;

    double value = category;
    for (int rank : ordered) {
        // Each rank is below 15, so digits never carry; the highest value stays below 10 * 15^5 =
        // 7,593,750, which a double holds exactly.
        value = value * 15 + rank;
    }
    return value;
}

double BestOfSeven(const std::array<Card, 7>& cards)
{
    // Below every hand, since each category is at least 1.
    double best = 0;
    // Leave out two cards, a < b, in every way.
    for (int a = 0; a < 7; ++a) {
        for (int b = a + 1; b < 7; ++b) {
            std::array<Card, 5> five;
            int n = 0;
            for (int i = 0; i < 7; ++i) {
                if (i != a && i != b) {
                    five[n++] = cards[i];
                }
            }
            best = std::max(best, FiveCardValue(five));
        }
    }
    return best;
}

BoardCount CountBoards(const std::vector<Card>& hands)
{
    return CountBoards(hands, BestOfSeven);
}

BoardCount CountBoards(const std::vector<Card>& hands, const SevenCardValue& value)
{
    std::vector<Card> rest;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 2; rank <= 14; ++rank) {
            const bool dealt = std::any_of(hands.begin(), hands.end(), [&](const Card& c) {
                return c.rank == rank && c.suit == suit;
            });
            if (!dealt) {
                rest.push_back({rank, suit});
            }
        }
    }
    const std::size_t players = hands.size() / 2;
    BoardCount count;
    count.players.resize(players);
    std::vector<double> values(players);
    const int n = static_cast<int>(rest.size());
    // Boards as bit patterns of five chosen cards, walked in their own order.
    std::vector<bool> chosen(n, false);
    // Starts from the greatest pattern for prev_permutation, so the walk down visits every C(n,5)
    // subset once: 1,712,304 boards for two players with 48 cards left. It needs at least five
    // undealt cards.
    std::fill(chosen.begin(), chosen.begin() + 5, true);
    do {
        std::array<Card, 7> seven;
        int k = 0;
        for (int i = 0; i < n; ++i) {
            if (chosen[i]) {
                seven[k++] = rest[i];
            }
        }
        for (std::size_t p = 0; p < players; ++p) {
            seven[5] = hands[2 * p];
            seven[6] = hands[2 * p + 1];
            values[p] = value(seven);
        }
        const double best = *std::max_element(values.begin(), values.end());
        // Equal values mean equal hands, because each value encodes the category and all five
        // ranks.
        const auto holders = std::count(values.begin(), values.end(), best);
        for (std::size_t p = 0; p < players; ++p) {
            if (values[p] == best) {
                ++(holders == 1 ? count.players[p].wins : count.players[p].ties);
            }
        }
        ++count.boards;
        count.tiedBoards += holders > 1 ? 1 : 0;
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
    return count;
}

std::vector<Card> ParseCards(std::string_view text)
{
    static const std::string kRanks = "23456789TJQKA";
    static const std::string kSuits = "sdch";
    std::vector<Card> cards;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        char rankChar = text[i];
        // Reads "10" as T and steps past its first character, so the suit sits at i + 1 as it does
        // for any other card.
        if (text.substr(i, 2) == "10") {
            rankChar = 'T';
            ++i;
        }
        const auto rank = kRanks.find(rankChar);
        // A rank with nothing after it fails in the same way as a bad suit.
        const auto suit = i + 1 < text.size() ? kSuits.find(text[i + 1]) : std::string::npos;
        if (rank == std::string::npos || suit == std::string::npos) {
            throw std::invalid_argument("bad card text: " + std::string(text));
        }
        // Position in kRanks plus 2 gives the rank, so A at position 12 becomes 14; the suit is
        // its position in kSuits.
        cards.push_back({static_cast<int>(rank) + 2, static_cast<int>(suit)});
        i += 2;
    }
    return cards;
}

}  // namespace oracle
