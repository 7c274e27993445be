/*
 * Checks EnumerateBoards, which fills per-seat win and tie tallies over every five-card board for
 * two to ten dealt hands. Each deal goes through Enumerate, which parses the text, copies it into
 * a twenty-card array and presets every tally. The totals are then checked three ways: against the
 * board count from Boards, against symmetry between seats, and seat by seat against the oracle's
 * count of the same deal.
 */
#include "equity/BoardEnumeration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/PokerOracle.h"

namespace {

const CHandRankTable& Table()
{
    // One table, built on first use and shared by every test.
    static const CHandRankTable table;
    return table;
}

long long Boards(int players)
{
    // Cards left after the deal: two players leave 48, and 48*47*46*45*44/120 gives 1,712,304
    // boards, the number of ways to choose five of them.
    const long long left = 52 - 2 * players;
    return left * (left - 1) * (left - 2) * (left - 3) * (left - 4) / 120;
}

struct Result {
    double tallies[kBoardTallyCount];
    int players;

    // Entries alternate per seat: seat p's wins at 2p and its ties at 2p+1.
    double Wins(int player) const { return tallies[2 * player]; }
    double Ties(int player) const { return tallies[2 * player + 1]; }
};

Result Enumerate(const std::string& hands)
{
    const std::vector<oracle::Card> cards = oracle::ParseCards(hands);
    // Twenty slots hold ten players' two cards each; slots past the deal stay default-constructed.
    CCard dealt[20];
    for (std::size_t i = 0; i < cards.size(); ++i) {
        dealt[i] = CCard(cards[i].rank, cards[i].suit);
    }
    Result result;
    result.players = static_cast<int>(cards.size() / 2);
    for (double& entry : result.tallies) {
        entry = 12345.5;  // nothing the caller leaves here may survive
    }
    EnumerateBoards(Table(), dealt, static_cast<int>(cards.size()), result.tallies);
    return result;
}

void ExpectSameAsOracle(const std::string& hands)
{
    const Result result = Enumerate(hands);
    const oracle::BoardCount expected = oracle::CountBoards(oracle::ParseCards(hands));
    // The reference walks every board once: one outright win or one tied board each.
    long long wins = 0;
    for (const oracle::Tally& player : expected.players) {
        wins += player.wins;
    }
    // The oracle's own board total must match the formula first, so a short walk on its side
    // cannot hide a short walk here.
    EXPECT_EQ(expected.boards, Boards(result.players)) << hands;
    EXPECT_EQ(wins + expected.tiedBoards, Boards(result.players)) << hands;
    for (int p = 0; p < result.players; ++p) {
        EXPECT_EQ(result.Wins(p), expected.players[p].wins) << hands << ", player " << p;
        EXPECT_EQ(result.Ties(p), expected.players[p].ties) << hands << ", player " << p;
    }
}

TEST(EnumerateBoards, HeadsUpScoresEveryBoardOnceAsAWinOrATieForBoth)
{
    for (const char* hands : {"As Ks Qd Qh", "2s 3s Ah Kh", "Jh Qh Kh Ah", "7c 2d 7d 2c"}) {
        const Result r = Enumerate(hands);
        // Heads up, every tie is shared by both seats, so the two tie counts agree and each board
        // adds one to exactly one of wins(0), wins(1) or the shared tie count.
        EXPECT_EQ(r.Ties(0), r.Ties(1)) << hands;
        EXPECT_EQ(r.Wins(0) + r.Wins(1) + r.Ties(0), Boards(2)) << hands;
    }
}

TEST(EnumerateBoards, MirroredSuitsGiveEqualCounts)
{
    // Both seats hold ace-king in suits that mirror each other, so swapping the suits swaps the
    // seats and the counts must match.
    for (const char* hands : {"As Ks Ad Kd", "As Kd Ad Ks"}) {
        const Result r = Enumerate(hands);
        EXPECT_EQ(r.Wins(0), r.Wins(1)) << hands;
        EXPECT_EQ(r.Ties(0), r.Ties(1)) << hands;
    }
}

TEST(EnumerateBoards, EveryDealSizeWalksAllBoardsAndClearsEmptySeats)
{
    const std::string cards = "As Ad 7h 2c Kc Qs 9d 9h 5s 4s Jc 10c 3d 8h 6c 6d 2h Qh Js 8c";
    for (int players = 2; players <= kMaxPlayers; ++players) {
        // The first two cards per player.
        std::size_t end = 0;
        for (int card = 0; card < 2 * players; ++card) {
            // For ten players the twentieth search finds no space and returns npos, so substr
            // keeps the whole string.
            end = cards.find(' ', end + 1);
        }
        const Result r = Enumerate(cards.substr(0, end));
        double wins = 0, ties = 0;
        for (int p = 0; p < players; ++p) {
            wins += r.Wins(p);
            ties += r.Ties(p);
        }
        // Each board is one win or a tie shared by two to ten players.
        EXPECT_LE(wins + ties / kMaxPlayers, Boards(players)) << players;
        EXPECT_GE(wins + ties / 2, Boards(players)) << players;
        // Seats past the deal must be overwritten with zero, not left at the preset value.
        for (int entry = 2 * players; entry < kBoardTallyCount; ++entry) {
            EXPECT_EQ(r.tallies[entry], 0.0) << players << " players, entry " << entry;
        }
    }
}

// Full counts against the plain best-of-21 evaluator, board by board, for
// every number of players: the first 2n cards of one fixed deal.
class EveryDealSize : public ::testing::TestWithParam<int> {};

TEST_P(EveryDealSize, MatchesTheReferenceCount)
{
    const std::vector<oracle::Card> all =
        oracle::ParseCards("As Ad 7h 2c Kc Qs 9d 9h 5s 4s Jc 10c 3d 8h 6c 6d 2h Qh Js 8c");
    std::string hands;
    const char* ranks = "0123456789TJQKA";
    for (int i = 0; i < 2 * GetParam(); ++i) {
        // Rank 10 comes out of the ranks string as "T", so this path spells tens differently from
        // the literal deals.
        hands += std::string(1, ranks[all[i].rank]) + "sdch"[all[i].suit] + " ";
    }
    ExpectSameAsOracle(hands);
}

// Range excludes its end, so the suite covers two to kMaxPlayers players.
INSTANTIATE_TEST_SUITE_P(Players, EveryDealSize, ::testing::Range(2, kMaxPlayers + 1));

TEST(EnumerateBoards, HeadsUpWithManyTiesMatchesTheReferenceCount)
{
    // Both seats hold ace-king, so most boards tie.
    ExpectSameAsOracle("As Kd Ad Ks");
}

TEST(EnumerateBoards, ThreePlayersWithSuitedCardsMatchTheReferenceCount)
{
    ExpectSameAsOracle("2s 3s 5s 4h Ah 9c");
}

}  // namespace
