#pragma once
// An independent reference for the engine: values every five-card hand by the
// plain rules and takes the best of the 21 hands in seven cards. Slow and
// obvious on purpose; it shares no code with the engine.

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace oracle {

struct Card {
    int rank;  // 2..14
    int suit;  // 0..3
};

// The hand value of exactly five cards.
double FiveCardValue(const std::array<Card, 5>& cards);

// The best value among the 21 five-card hands of seven cards.
double BestOfSeven(const std::array<Card, 7>& cards);

// Per player: boards won outright and boards tied for the best hand, over every
// five-card board of the cards not dealt. `hands` holds two cards per player.
struct Tally {
    long long wins = 0;
    long long ties = 0;
};
struct BoardCount {
    std::vector<Tally> players;
    long long boards = 0;       // boards walked
    long long tiedBoards = 0;   // boards on which two or more players share the best hand
};
BoardCount CountBoards(const std::vector<Card>& hands);
// The same walk with another valuation of seven cards (the board's five, then
// the player's two), for checks that need the walk but not the slow values.
using SevenCardValue = std::function<double(const std::array<Card, 7>&)>;
BoardCount CountBoards(const std::vector<Card>& hands, const SevenCardValue& value);

// Cards written like "As Kd 10c 2h": rank 2-10, J, Q, K, A; suit s d c h
// (0, 1, 2, 3 as the deck orders them).
std::vector<Card> ParseCards(std::string_view text);

}  // namespace oracle
