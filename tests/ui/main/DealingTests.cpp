// Dealing by clicks on the card panel, and Undo: slots fill in seat order,
// each card shows its face in the layout's size, a dealt card's button takes
// no click, and Undo takes the cards back as a stack.

#include <set>

#include "MainWindowFixture.h"
#include "PictureNumbers.h"

namespace mainwindow {
namespace {

namespace pictures = corvex::pictures;

std::vector<int> AllFour(int picture) { return {picture, picture, picture, picture}; }

// The seat button of each seat slot index: seat k holds indexes 2k - 2 and 2k - 1.
constexpr int kSeatOfSlot[20] = {1053, 1054, 1063, 1064, 1055, 1056, 1059, 1060, 1057, 1058,
                                 1061, 1062, 1065, 1066, 1067, 1068, 1075, 1071, 1069, 1076};

// Twenty different cards, not in panel order.
constexpr const char* kTwentyCards = "7h As 2s Kh Qd 10c Ad Ac Ah 2h Jc 9d 3s Ks 4c 8h 5d 6s Qc Jh";

class DealingTest : public MainWindowTest {
protected:
    // The deal as the seats and the panel show it, slot by slot: a face on
    // each dealt slot, the back on the others, and exactly the undealt cards
    // clickable on the panel.
    void ExpectShownDeal(const std::vector<int>& dealt)
    {
        ASSERT_EQ(DealtCards(), dealt);
        EXPECT_EQ(dialog.m_nextSlot, int(dealt.size()) + 1);
        for (int slot = 0; slot < 20; ++slot) {
            int card = slot < int(dealt.size()) ? dealt[slot] : 0;
            EXPECT_EQ(PictureShown(kSeatOfSlot[slot]), SeatPicture(dialog.m_layoutMode, card)) << "slot " << slot;
            EXPECT_EQ(dialog.m_dealtCardNumbers[slot], card) << "slot " << slot;
        }
        std::set<int> dealtSet(dealt.begin(), dealt.end());
        for (int card = 1; card <= 52; ++card) {
            bool isDealt = dealtSet.count(card) > 0;
            int id = corvex::CardButtonId(card);
            EXPECT_EQ(Control(id).IsEnabled(), !isDealt) << card;
            // Grey while dealt; the focus picture of a focused card is its white face too.
            int panel = pictures::FaceOf(isDealt ? pictures::kPanelGreyFaces : pictures::kPanelWhiteFaces, card);
            EXPECT_EQ(PictureShown(id), panel) << card;
        }
    }
};

TEST_F(DealingTest, CardsFillTheSlotsInSeatOrderWhicheverCardIsClicked)
{
    Run([&] {
        std::vector<int> dealt;
        for (int card : CardNumbers(kTwentyCards)) {
            int slot = int(dealt.size());
            ASSERT_TRUE(Click(corvex::CardButtonId(card)));
            dealt.push_back(card);
            ExpectShownDeal(dealt);
            EXPECT_EQ(Pictures(dialog.m_seatButtons[slot]), AllFour(SeatPicture(COddsDlg::kTableLayout, card)));
            EXPECT_FALSE(Control(kSeatOfSlot[slot]).IsEnabled()) << "a seat shows its card, it takes no click";
        }
        EXPECT_EQ(dialog.m_nextSlot, 21);
        EXPECT_TRUE(MessageBoxes().empty());
    });
}

TEST_F(DealingTest, WithAllTwentySlotsFullAClickIsDroppedUntilUndoFreesTheLastSlot)
{
    Run([&] {
        Deal(kTwentyCards);
        std::vector<int> full = DealtCards();
        for (const char* card : {"Kd", "2c", "10h"}) {
            Click(corvex::CardButtonId(CardNumber(card)));
            ExpectShownDeal(full);
        }
        EXPECT_TRUE(MessageBoxes().empty());

        Click(IDC_UNDO);
        std::vector<int> nineteen(full.begin(), full.end() - 1);
        ExpectShownDeal(nineteen);
        Deal("Kd");
        nineteen.push_back(CardNumber("Kd"));
        ExpectShownDeal(nineteen);  // into seat 10's second place
        EXPECT_EQ(PictureShown(1076), SeatPicture(COddsDlg::kTableLayout, CardNumber("Kd")));
    });
}

// The seat faces given for these cards, in the table layout (50 x 68) and the
// compact layout (29 x 37).
struct FaceRow {
    int card;
    int tableFace;
    int compactFace;
};
constexpr FaceRow kFaces[] = {
    {1, 423, 192},  {2, 378, 230},  {3, 392, 231},  {4, 393, 232},  {5, 382, 233},
    {6, 407, 234},  {7, 408, 235},  {8, 409, 224},  {9, 394, 220},  {10, 374, 200},
    {11, 424, 204}, {12, 410, 207}, {13, 425, 211}, {14, 415, 190}, {15, 380, 215},
    {27, 411, 189}, {28, 379, 188}, {40, 419, 191}, {41, 381, 213},
};

// The card a seat slot holds after each card number is dealt.
struct RankSuitRow {
    int card;
    int rank;
    int suit;
};
constexpr RankSuitRow kRanksAndSuits[] = {
    {1, 14, 0}, {2, 2, 0},  {13, 13, 0}, {14, 14, 1}, {15, 2, 1},
    {26, 13, 1}, {27, 14, 2}, {40, 14, 3}, {41, 2, 3},  {52, 13, 3},
};

TEST_F(DealingTest, EachCardShowsItsOwnFaceInTheLayoutInForce)
{
    std::vector<std::function<void()>> steps;
    auto checkFaces = [&](int layout) {
        EXPECT_EQ(dialog.m_layoutMode, layout);
        for (const FaceRow& row : kFaces) {
            Click(corvex::CardButtonId(row.card));
            int face = layout == COddsDlg::kTableLayout ? row.tableFace : row.compactFace;
            EXPECT_EQ(Pictures(dialog.m_seatButtons[0]), AllFour(face)) << row.card;
            EXPECT_EQ(PictureShown(1053), face) << row.card;
            Click(IDC_UNDO);
        }
        // Every other card too: a picture of the layout's card size, one of its own.
        std::set<int> seen;
        for (int card = 1; card <= 52; ++card) {
            Click(corvex::CardButtonId(card));
            const CBitmap& face = dialog.m_seatButtons[0].UpBitmap();
            SIZE size = face.GetBitmapSize();
            SIZE expected = layout == COddsDlg::kTableLayout ? SIZE{50, 68} : SIZE{29, 37};
            EXPECT_EQ(size.cx, expected.cx) << card;
            EXPECT_EQ(size.cy, expected.cy) << card;
            seen.insert(Pictures(dialog.m_seatButtons[0])[0]);
            Click(IDC_UNDO);
        }
        EXPECT_EQ(seen.size(), 52u);
    };
    Run({
        [&] { checkFaces(COddsDlg::kTableLayout); },
        [&] { backend.SendSystemCommand(SC_MAXIMIZE); },
        [&] { checkFaces(COddsDlg::kCompactLayout); },
    });
}

TEST_F(DealingTest, ANumberThatIsNoCardLeavesTheSeatsPictureAsItWas)
{
    Run([&] {
        Deal("Qs");
        for (int number : {0, -1, 53, 1000}) {
            dialog.SetSeatFaceLarge(&dialog.m_seatButtons[0], number);
            dialog.SetSeatFaceSmall(&dialog.m_seatButtons[1], number);
            EXPECT_EQ(Pictures(dialog.m_seatButtons[0]), AllFour(SeatPicture(COddsDlg::kTableLayout, CardNumber("Qs"))));
            EXPECT_EQ(Pictures(dialog.m_seatButtons[1]), AllFour(187)) << number;
        }
    });
}

TEST_F(DealingTest, EachCardEntersItsSlotWithItsRankAndSuit)
{
    Run([&] {
        for (const RankSuitRow& row : kRanksAndSuits) {
            Click(corvex::CardButtonId(row.card));
            EXPECT_EQ(dialog.m_dealtCardNumbers[0], row.card);
            EXPECT_EQ(dialog.m_slotCards[0].GetRank(), row.rank) << row.card;
            EXPECT_EQ(dialog.m_slotCards[0].GetSuit(), row.suit) << row.card;
            Click(IDC_UNDO);
        }
    });
}

TEST_F(DealingTest, UndoTakesTheCardsBackLastFirstInEitherLayout)
{
    auto dealAndTakeBack = [&](int back) {
        Deal("Qh 3d 3c 9s Ah");
        std::vector<int> dealt = CardNumbers("Qh 3d 3c 9s Ah");
        while (!dealt.empty()) {
            int card = dealt.back();
            int slot = int(dealt.size()) - 1;
            Click(IDC_UNDO);
            dealt.pop_back();
            ExpectShownDeal(dealt);
            EXPECT_EQ(Pictures(dialog.m_seatButtons[slot]), AllFour(back)) << "slot " << slot;
            EXPECT_TRUE(Control(corvex::CardButtonId(card)).IsEnabled()) << card;
        }
        // Nothing left: Undo does nothing and says nothing.
        Click(IDC_UNDO);
        ExpectShownDeal({});
        EXPECT_TRUE(MessageBoxes().empty());
    };
    Run({
        [&] { dealAndTakeBack(187); },
        [&] { backend.SendSystemCommand(SC_MAXIMIZE); },
        [&] { dealAndTakeBack(237); },
    });
}

TEST_F(DealingTest, ACardTakenBackCanBeDealtAgainIntoTheSlotItLeft)
{
    Run([&] {
        Deal("Ks Kd Kc");
        Click(IDC_UNDO);
        Deal("Kc");
        ExpectShownDeal(CardNumbers("Ks Kd Kc"));
        Click(corvex::CardButtonId(CardNumber("Kc")));  // dealt again: its button takes no click
        ExpectShownDeal(CardNumbers("Ks Kd Kc"));
    });
}

TEST_F(DealingTest, UndoAndDealingGoOnAfterCalculateRefusedTheDeal)
{
    Run([&] {
        Deal("As Ks Qd");
        Click(IDC_CALCULATE);  // one more card, please
        ASSERT_EQ(MessageBoxes().size(), 1u);
        Click(IDC_UNDO);
        ExpectShownDeal(CardNumbers("As Ks"));
        EXPECT_EQ(Pictures(dialog.m_seatButtons[2]), AllFour(187));
        Click(IDC_CALCULATE);  // a single player
        ASSERT_EQ(MessageBoxes().size(), 2u);
        Click(IDC_UNDO);
        ExpectShownDeal(CardNumbers("As"));
        Deal("Kd Qd Qc");
        ExpectShownDeal(CardNumbers("As Kd Qd Qc"));
        EXPECT_FALSE(dialog.m_locked);
    });
}

TEST_F(DealingTest, AfterACountNoClickDealsAndUndoTakesNothingBackUntilANewDeal)
{
    Run({
        [&] {
            Deal("2s 7d 9c 9h");
            Click(IDC_CALCULATE);
            ASSERT_TRUE(dialog.m_locked);
        },
        [&] {
            std::vector<int> dealt = DealtCards();
            std::vector<std::string> labels = {LabelText(1), LabelText(2)};
            for (int card : CardNumbers("As Ks 2d 3h"))
                Click(corvex::CardButtonId(card));
            Click(IDC_UNDO);
            Click(IDC_CALCULATE);
            ExpectShownDeal(dealt);
            for (int card : CardNumbers("As Ks 2d 3h"))
                EXPECT_TRUE(Control(corvex::CardButtonId(card)).IsEnabled()) << "undealt cards stay enabled";
            EXPECT_FALSE(Control(IDC_UNDO).IsEnabled());
            EXPECT_FALSE(Control(IDC_CALCULATE).IsEnabled());
            EXPECT_EQ(std::vector<std::string>({LabelText(1), LabelText(2)}), labels);
            EXPECT_TRUE(MessageBoxes().empty());
        },
        [&] {
            Click(IDC_NEW);
            Deal("As");
            ExpectShownDeal(CardNumbers("As"));
        },
    });
}

}  // namespace
}  // namespace mainwindow
