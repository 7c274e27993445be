// Calculate: the deals it refuses, each with its message, and what a count
// leaves on screen: each seated player's figures on that player's own label,
// Calculate and Undo disabled, the deal locked.

#include <errno.h>

#include <set>

#include "MainWindowFixture.h"
#include "PictureNumbers.h"
#include "equity/BoardEnumeration.h"
#include "tests/support/PokerOracle.h"

namespace mainwindow {
namespace {

namespace pictures = corvex::pictures;

// Twenty distinct cards make two-card hands for ten players.
constexpr const char* kTwentyCards = "Qs 9h 2d 2c Ah 7s Jd 10d 4c 4h Kc 8s 3s 5d 6h 6c Js Qh 9c Ad";

// The first `count` cards of kTwentyCards.
std::string FirstCards(int count)
{
    std::string cards = kTwentyCards;
    std::size_t end = 0;
    for (int i = 0; i < count; ++i)
        end = cards.find(' ', end + 1);
    return cards.substr(0, end);
}

// The label texts the engine's own count gives these players.
std::vector<std::string> EngineTexts(const CHandRankTable& table, std::string_view hands)
{
    // Consecutive card pairs are one player's hand, so an even count of cards is assumed.
    std::vector<oracle::Card> cards = oracle::ParseCards(hands);
    std::vector<CCard> dealt;
    for (const oracle::Card& card : cards)
        dealt.emplace_back(card.rank, card.suit);
    double tallies[kBoardTallyCount];
    EnumerateBoards(table, dealt.data(), int(dealt.size()), tallies);
    int players = int(cards.size()) / 2;
    double boards = double(BoardsLeft(players));
    std::vector<std::string> texts;
    for (int p = 0; p < players; ++p)
        texts.push_back(ResultText(tallies[2 * p] / boards * 100, tallies[2 * p + 1] / boards * 100));
    return texts;
}

TEST_F(MainWindowTest, CalculateRefusesADealOfFewerThanTwoPlayersOrAnOddCountAndChangesNothing)
{
    const char* kNone = "Please select cards first.";
    const char* kOdd = "One more card,please!";
    const char* kSingle = "Single player always wins! :)";
    const struct {
        int nextSlot;
        const char* message;
    } cases[] = {
        {1, kNone},  {2, kOdd},  {3, kSingle}, {4, kOdd},  {6, kOdd},  {8, kOdd},
        {10, kOdd}, {12, kOdd}, {14, kOdd},    {16, kOdd}, {18, kOdd}, {20, kOdd},
    };
    auto seatPictures = [&] {
        std::vector<int> shown;
        for (const CBitmapButton& seat : dialog.m_seatButtons)
            shown.push_back(Pictures(seat)[0]);
        return shown;
    };
    auto labelTexts = [&] {
        std::vector<std::string> texts;
        for (int player = 1; player <= 10; ++player)
            texts.push_back(LabelText(player));
        return texts;
    };
    Run([&] {
        // A count first: hidden by each new deal, its texts stay in the labels.
        Deal(FirstCards(20));
        Click(IDC_CALCULATE);
        std::vector<std::string> texts = labelTexts();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.nextSlot);
            Click(IDC_NEW);
            Deal(FirstCards(c.nextSlot - 1));
            std::vector<int> dealt = DealtCards();
            std::vector<int> seats = seatPictures();
            // The count before the click, so exactly one new box can be checked for.
            std::size_t boxes = MessageBoxes().size();

            Click(IDC_CALCULATE);

            ASSERT_EQ(MessageBoxes().size(), boxes + 1);
            const auto& box = MessageBoxes().back();
            EXPECT_EQ(box.text, c.message);
            // program_invocation_short_name, from errno.h, is the running program's short name.
            EXPECT_EQ(box.title, program_invocation_short_name);
            EXPECT_EQ(box.type, UINT(MB_OK));
            // The owner was disabled while the box was up, so the box was modal to the main
            // window.
            EXPECT_TRUE(box.ownerWasDisabled);

            EXPECT_EQ(DealtCards(), dealt);
            EXPECT_EQ(seatPictures(), seats);
            EXPECT_FALSE(dialog.m_locked);
            EXPECT_TRUE(Control(IDC_CALCULATE).IsEnabled());
            EXPECT_TRUE(Control(IDC_UNDO).IsEnabled());
            for (int player = 1; player <= 10; ++player)
                EXPECT_FALSE(LabelShown(player)) << player;
            EXPECT_EQ(labelTexts(), texts);
            // The strip ends hidden, and enabled for the next deal.
            EXPECT_FALSE(Control(IDC_CALCULATING).IsVisible());
            EXPECT_TRUE(Control(IDC_CALCULATING).IsEnabled());
        }
    });
}

TEST_F(MainWindowTest, ACountAfterARefusalRunsWithTheStripHiddenAndNewShowsItAgain)
{
    Run({
        [&] {
            // Five cards is an odd count, so this count is refused.
            Deal("Ah Kh 2c 2d 9s");
            Click(IDC_CALCULATE);
            ASSERT_EQ(MessageBoxes().size(), 1u);
            EXPECT_FALSE(Control(IDC_CALCULATING).IsVisible());
        },
        [&] {
            // The sixth card completes three players, so the count runs and player 3's label is
            // shown.
            Deal("9d");
            Click(IDC_CALCULATE);
            EXPECT_TRUE(dialog.m_locked);
            EXPECT_EQ(MessageBoxes().size(), 1u);
            EXPECT_FALSE(Control(IDC_CALCULATING).IsVisible());
            EXPECT_TRUE(LabelShown(3));
        },
        [&] {
            Click(IDC_NEW);
            // After New the strip is visible again, enabled, and showing its idle picture.
            EXPECT_TRUE(Control(IDC_CALCULATING).IsVisible());
            EXPECT_TRUE(Control(IDC_CALCULATING).IsEnabled());
            EXPECT_EQ(PictureShown(IDC_CALCULATING), pictures::kCalculatingIdle);
        },
    });
}

TEST_F(MainWindowTest, ACountShowsExactlyTheSeatedPlayersLabelsEachWithItsOwnFigures)
{
    auto expectLocked = [&] {
        EXPECT_TRUE(dialog.m_locked);
        EXPECT_FALSE(Control(IDC_CALCULATE).IsEnabled());
        EXPECT_FALSE(Control(IDC_UNDO).IsEnabled());
        // A disabled command button looks pressed.
        EXPECT_EQ(PictureShown(IDC_CALCULATE), pictures::kCalculateLargeDown);
        EXPECT_EQ(PictureShown(IDC_UNDO), pictures::kUndoDown);
    };
    const std::string ten = FirstCards(20);
    const std::string three = "Kd Kh 5s 6s Jc 10c";
    // The expected texts come from the engine itself, built with the dialog's own hand-rank table.
    std::vector<std::string> tenTexts = EngineTexts(dialog.m_handRankTable, ten);
    std::vector<std::string> threeTexts = EngineTexts(dialog.m_handRankTable, three);
    // Ten different figures, so a label showing another player's would be seen.
    ASSERT_EQ(std::set<std::string>(tenTexts.begin(), tenTexts.end()).size(), 10u);

    Run({
        [&] {
            Deal(ten);
            Click(IDC_CALCULATE);
            ExpectResults(tenTexts);
            expectLocked();
        },
        [&] {
            Click(IDC_NEW);
            for (int player = 1; player <= 10; ++player)
                EXPECT_FALSE(LabelShown(player)) << player;
            Deal(three);
            Click(IDC_CALCULATE);
            ExpectResults(threeTexts);
            expectLocked();
        },
    });
    // A deal the count accepts raises no message box.
    EXPECT_TRUE(MessageBoxes().empty());
}

}  // namespace
}  // namespace mainwindow
