#include "equity/WinsAndTies.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "equity/ReferenceBoardWalk.h"
#include "equity/StartedCount.h"
#include "tests/support/PokerOracle.h"

namespace {

const CHandRankTable& Table()
{
    static const CHandRankTable table;
    return table;
}

std::vector<CCard> Deal(const std::string& hands)
{
    std::vector<CCard> dealt;
    for (const oracle::Card& card : oracle::ParseCards(hands)) {
        dealt.emplace_back(card.rank, card.suit);
    }
    return dealt;
}

// The deals of the reference counts in BoardEnumerationTest: the first two to
// ten hands of one deal, a heads-up deal full of ties, three players with
// suited cards, and the last four cards of the deck.
std::vector<std::string> OracleDeals()
{
    const std::vector<std::string> cards = {"As", "Ad", "7h", "2c", "Kc", "Qs", "9d", "9h", "5s", "4s",
                                            "Jc", "10c", "3d", "8h", "6c", "6d", "2h", "Qh", "Js", "8c"};
    std::vector<std::string> deals;
    std::string hands;
    for (std::size_t card = 0; card < cards.size(); ++card) {
        hands += cards[card] + " ";
        if (card % 2 == 1 && card >= 3) {
            deals.push_back(hands);
        }
    }
    deals.insert(deals.end(), {"As Kd Ad Ks", "2s 3s 5s 4h Ah 9c", "Jh Qh Kh Ah"});
    return deals;
}

class EveryOracleDeal : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryOracleDeal, CountsOnOneTwoThreeAndEightThreadsEqualTheReferenceWalk)
{
    const std::vector<CCard> dealt = Deal(GetParam());
    const int dealtCount = static_cast<int>(dealt.size());
    double reference[kBoardTallyCount];
    EnumerateBoardsReference(Table(), dealt.data(), dealtCount, reference);
    for (int threads : {1, 2, 3, 8}) {
        const WinsAndTies count = CountWinsAndTies(dealt.data(), dealtCount, threads);
        for (int seat = 0; seat < kMaxPlayers; ++seat) {
            EXPECT_EQ(count.wins[seat], reference[2 * seat]) << threads << " threads, seat " << seat;
            EXPECT_EQ(count.ties[seat], reference[2 * seat + 1]) << threads << " threads, seat " << seat;
        }
    }
}

// A started count comes to the same figures whenever its thread finishes it:
// at once, after the helpers have had time to take every group, or by leaving
// it unfinished, after which the helpers serve the next count as before.
TEST(StartedCount, GivesTheSameFiguresWhateverTheStartingThreadDoesBeforeFinishing)
{
    const std::vector<CCard> dealt = Deal("As Ks Qd Qc 10h 9h");
    const int dealtCount = static_cast<int>(dealt.size());
    double reference[kBoardTallyCount];
    EnumerateBoardsReference(Table(), dealt.data(), dealtCount, reference);
    auto expectReference = [&](const WinsAndTies& count, const char* when) {
        for (int seat = 0; seat < kMaxPlayers; ++seat) {
            EXPECT_EQ(count.wins[seat], reference[2 * seat]) << when << ", seat " << seat;
            EXPECT_EQ(count.ties[seat], reference[2 * seat + 1]) << when << ", seat " << seat;
        }
    };
    for (int threads : {1, 8}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        expectReference(StartedCount(dealt.data(), dealtCount, threads).Finish(), "finished at once");
        {
            StartedCount count(dealt.data(), dealtCount, threads);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            expectReference(count.Finish(), "finished late");
        }
        { StartedCount left(dealt.data(), dealtCount, threads); }
        expectReference(CountWinsAndTies(dealt.data(), dealtCount, threads), "after one left unfinished");
    }
}

INSTANTIATE_TEST_SUITE_P(Deals, EveryOracleDeal, ::testing::ValuesIn(OracleDeals()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param) {
                                 if (c != ' ') {
                                     name += c;
                                 }
                             }
                             return name;
                         });

}  // namespace
