// The figures on screen after Calculate are the exact shares of the boards:
// each label shows what an independent count, board by board with the plain
// rules, gives for its player, whatever the user's locale.

#include <algorithm>
#include <clocale>
#include <cstdio>

#include "MainWindowFixture.h"
#include "tests/support/PokerOracle.h"

namespace mainwindow {
namespace {

struct DealCase {
    const char* name;
    const char* cards;  // two per player, seat 1 first
};

void PrintTo(const DealCase& deal, std::ostream* out) { *out << deal.cards; }

class ExactResultsTest : public MainWindowTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(ExactResultsTest, EachLabelShowsItsPlayersShareOfWinsAndTiesOverEveryBoard)
{
    const std::string cards = GetParam().cards;
    const oracle::BoardCount expected = oracle::CountBoards(oracle::ParseCards(cards));
    const int players = int(expected.players.size());
    const double boards = double(BoardsLeft(players));
    ASSERT_EQ(expected.boards, BoardsLeft(players));
    long long wins = 0;
    for (const oracle::Tally& player : expected.players)
        wins += player.wins;
    ASSERT_EQ(wins + expected.tiedBoards, expected.boards) << "each board is one win or one tied board";

    std::vector<std::string> texts;
    for (const oracle::Tally& tally : expected.players)
        texts.push_back(ResultText(double(tally.wins) / boards * 100, double(tally.ties) / boards * 100));
    Run([&] {
        Deal(cards);
        Click(IDC_CALCULATE);
        ExpectResults(texts);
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
    explicit ScopedLocale(const char* name) : m_set(std::setlocale(LC_ALL, name) != nullptr) {}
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
            std::snprintf(text, sizeof text, "%.2f", 0.5);
            german = locale.IsSet() && std::string(text) == "0,50";
            if (german)
                count(inGerman);
        },
    });
    if (!german)
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
    EXPECT_EQ(inGerman, inC);
    for (const std::string& label : inGerman) {
        // Digits, a point, two digits and a percent sign, on each of two lines.
        std::string shape = label;
        for (char& ch : shape) {
            if (ch >= '0' && ch <= '9')
                ch = '9';
        }
        shape.erase(std::unique(shape.begin(), shape.end(), [](char a, char b) { return a == '9' && b == '9'; }),
                    shape.end());
        EXPECT_EQ(shape, "9.9%\r\n9.9%") << label;
    }
}

}  // namespace
}  // namespace mainwindow
