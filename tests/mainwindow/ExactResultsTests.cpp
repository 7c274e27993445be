// The figures on screen after Calculate are the exact shares of the boards:
// each label shows what an independent count, board by board with the plain
// rules, gives for its player, whatever the user's locale.

#include <clocale>
#include <cstdio>
#include <regex>

#include "MainWindowFixture.h"
#include "tests/support/PokerOracle.h"

namespace mainwindow {
namespace {

// The name becomes the suffix of the test's name through the lambda given at instantiation.
struct DealCase {
    const char* name;
    const char* cards;  // two per player, seat 1 first
};

class ExactResultsTest : public MainWindowTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(ExactResultsTest, EachLabelShowsItsPlayersShareOfWinsAndTiesOverEveryBoard)
{
    const std::string cards = GetParam().cards;
    // The oracle counts every remaining board by itself, without the window, so the labels are
    // held to an independent figure.
    const oracle::BoardCount expected = oracle::CountBoards(oracle::ParseCards(cards));
    const int players = int(expected.players.size());
    const double boards = double(BoardsLeft(players));
    ASSERT_EQ(expected.boards, BoardsLeft(players));
    long long wins = 0;
    for (const oracle::Tally& player : expected.players)
        wins += player.wins;
    // Each board is either one player's win or one tied board, so this cross-check proves the
    // oracle's counts are consistent before the window is involved.
    ASSERT_EQ(wins + expected.tiedBoards, expected.boards) << "each board is one win or one tied board";

    Run([&] {
        Deal(cards);
        Click(IDC_CALCULATE);
        // All ten label slots are checked; seats beyond the deal must be hidden and blank.
        for (int player = 1; player <= 10; ++player) {
            SCOPED_TRACE(player);
            if (player > players) {
                EXPECT_FALSE(LabelShown(player));
                EXPECT_EQ(LabelText(player), "");
                continue;
            }
            const oracle::Tally& tally = expected.players[player - 1];
            EXPECT_TRUE(LabelShown(player));
            // The expected text comes from the oracle's exact win and tie shares passed through
            // ResultText, so the label must match to the character.
            EXPECT_EQ(LabelText(player), ResultText(double(tally.wins) / boards * 100, double(tally.ties) / boards * 100));
        }
    });
    EXPECT_TRUE(MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Deals, ExactResultsTest,
    ::testing::Values(DealCase{"HeadsUp", "As Ks Qd Qc"},
                      DealCase{"HeadsUpMostlyTied", "Ad Kd Ac Kc"},
                      DealCase{"ThreeWay", "Ah Kh 7s 7d 2c 3c"},
                      DealCase{"TenWay", "Ah Kh Qs Qd 10c 9c 7d 7s 2h 3h As 5c Jd Jc 8s 4d 6h 6c Ks 2d"}),
    [](const ::testing::TestParamInfo<DealCase>& info) { return std::string(info.param.name); });

// Sets the whole locale for the test's lifetime and puts the C locale back.
class ScopedLocale {
public:
    // setlocale returns null when the locale is not available, so m_set records whether it took
    // effect.
    explicit ScopedLocale(const char* name) : m_set(std::setlocale(LC_ALL, name) != nullptr) {}
    // Restores the C locale rather than whatever was set before.
    ~ScopedLocale() { std::setlocale(LC_ALL, "C"); }
    bool IsSet() const { return m_set; }

private:
    bool m_set;
};

TEST_F(MainWindowTest, FiguresKeepTheDecimalPointUnderALocaleWithADecimalComma)
{
    const std::string cards = "Ah Kh Qs Qd 10c 9c 7d 7s 2h 3h As 5c Jd Jc 8s 4d 6h 6c Ks 2d";
    std::vector<std::string> inC, inGerman;
    bool german = false;
    auto count = [&](std::vector<std::string>& labels) {
        Click(IDC_NEW);
        Deal(cards);
        Click(IDC_CALCULATE);
        for (int player = 1; player <= 10; ++player)
            labels.push_back(LabelText(player));
    };
    Run({
        [&] { count(inC); },
        [&] {
            ScopedLocale locale("de_DE.UTF-8");
            char text[16];
            // The locale may be set yet still format differently, so german holds only when printf
            // really writes a decimal comma.
            std::snprintf(text, sizeof text, "%.2f", 0.5);
            german = locale.IsSet() && std::string(text) == "0,50";
            if (german)
                count(inGerman);
        },
    });
    // The skip is decided after Run returns, from the flag the second step set.
    if (!german)
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
    EXPECT_EQ(inGerman, inC);
    // Each label must be two percentages with a decimal point and two decimals, joined by CR LF,
    // whatever the locale.
    const std::regex twoLines(R"(\d+\.\d\d%\r\n\d+\.\d\d%)");
    for (const std::string& label : inGerman)
        EXPECT_TRUE(std::regex_match(label, twoLines)) << label;
}

}  // namespace
}  // namespace mainwindow
