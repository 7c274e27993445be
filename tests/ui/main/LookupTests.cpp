// From card numbers, seat slots and players to the controls that show them,
// checked against the tables written out here.

#include <set>

#include "MainWindowFixture.h"
#include "PictureNumbers.h"
#include "winlayer/core/GdiObjects.h"

namespace mainwindow {
namespace {

namespace pictures = corvex::pictures;

TEST_F(MainWindowTest, CardNumbersPairWithTheirButtonsRanksAndSuits)
{
    // Card 1 and every 13th card after it are aces with rank 14. The other cards of a suit have
    // ranks 2 to 13, and the suit is (card − 1) / 13. Within a suit, buttons run from 2 up to ace,
    // so the button id is 1001 + 13·suit + rank − 2. For example, card 40 gives 1001 + 39 + 12 =
    // 1052.
    const struct {
        int card, buttonId, rank, suit;
    } cases[] = {
        {1, 1013, 14, 0},  {2, 1001, 2, 0},   {13, 1012, 13, 0}, {14, 1026, 14, 1}, {15, 1014, 2, 1},
        {26, 1025, 13, 1}, {27, 1039, 14, 2}, {28, 1027, 2, 2},  {40, 1052, 14, 3}, {41, 1040, 2, 3},
        {52, 1051, 13, 3},
    };
    Run([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.card);
            CBitmapButton* button = dialog.GetCardButton(c.card);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetDlgCtrlID(), c.buttonId);
            // The button found by lookup must also be the one stored at the card's own number in
            // the table, so the table is indexed by card number, not from 0.
            EXPECT_EQ(button, dialog.m_cardButtonTable[c.card]);
            EXPECT_EQ(corvex::CardRank(c.card), c.rank);
            EXPECT_EQ(corvex::CardSuit(c.card), c.suit);
        }
        // Card numbers run from 1 to 52; 0, negative numbers and anything past 52 must give no
        // button.
        for (int outside : {0, -1, 53, 1000})
            EXPECT_EQ(dialog.GetCardButton(outside), nullptr) << outside;
    });
}

TEST_F(MainWindowTest, EachCardButtonDealsItsOwnCardNumber)
{
    // Collects the id of each button clicked, so that after the run the 52 ids can be shown to be
    // distinct and to span 1001 to 1052.
    std::set<int> ids;
    std::vector<std::function<void()>> steps;
    for (int card = 1; card <= COddsDlg::kCardCount; ++card) {
        // One step per card, each in its own turn of the modal loop. The card is captured by value
        // because the loop has finished before any step runs.
        steps.push_back([&, card] {
            int id = dialog.GetCardButton(card)->GetDlgCtrlID();
            ids.insert(id);
            Click(id);
            EXPECT_EQ(dialog.m_dealtCardNumbers[0], card);
            EXPECT_EQ(dialog.m_slotCards[0].GetRank(), corvex::CardRank(card));
            EXPECT_EQ(dialog.m_slotCards[0].GetSuit(), corvex::CardSuit(card));
            // Undo takes the card back, so the next step's card lands in slot 0 again.
            Click(IDC_UNDO);
        });
    }
    Run(steps);
    EXPECT_EQ(ids.size(), 52u);
    EXPECT_EQ(*ids.begin(), 1001);
    EXPECT_EQ(*ids.rbegin(), 1052);
}

TEST_F(MainWindowTest, SeatSlotsAndPlayersFindTheirControls)
{
    // Expected control ids by seat slot (0 to 19) and by player (1 to 10). They are not in id
    // order, so each entry is matched by index.
    const int seatIds[20] = {1053, 1054, 1063, 1064, 1055, 1056, 1059, 1060, 1057, 1058,
                             1061, 1062, 1065, 1066, 1067, 1068, 1075, 1071, 1069, 1076};
    const int labelIds[10] = {1077, 1083, 1074, 1081, 1078, 1082, 1072, 1079, 1073, 1080};
    Run([&] {
        for (int slot = 0; slot < 20; ++slot) {
            ASSERT_NE(dialog.GetSeatButton(slot), nullptr) << slot;
            EXPECT_EQ(dialog.GetSeatButton(slot)->GetDlgCtrlID(), seatIds[slot]) << slot;
        }
        for (int player = 1; player <= 10; ++player) {
            ASSERT_NE(dialog.GetResultLabel(player), nullptr) << player;
            EXPECT_EQ(dialog.GetResultLabel(player)->GetDlgCtrlID(), labelIds[player - 1]) << player;
            // Two calls return the same pointer, so repeated lookups give the same control object.
            EXPECT_EQ(dialog.GetResultLabel(player), dialog.GetResultLabel(player));
        }
        // Slots count from 0 and players from 1, so the out-of-range values differ: 20 is past the
        // last slot, and 0 is before the first player.
        for (int outside : {-1, 20, 21})
            EXPECT_EQ(dialog.GetSeatButton(outside), nullptr) << outside;
        for (int outside : {0, -1, 11})
            EXPECT_EQ(dialog.GetResultLabel(outside), nullptr) << outside;
    });
}

TEST_F(MainWindowTest, TheCardPanelShowsEachCardsWhiteAndGreyFaces)
{
    // Grey faces of all 52 cards by control id, and the white faces that have
    // a fixed number (0: a face of its own, checked below).
    const int grey[52] = {290, 291, 292, 293, 294, 295, 296, 297, 349, 371, 282, 370, 298,
                          269, 270, 271, 272, 273, 274, 275, 276, 351, 278, 280, 279, 277,
                          255, 256, 257, 258, 260, 262, 263, 264, 350, 266, 268, 267, 253,
                          281, 354, 355, 356, 265, 283, 284, 285, 352, 287, 289, 288, 286};
    // Each of the last three rows has 11 zeros, giving the 33 cards without a fixed white face
    // that the final count checks.
    const int white[52] = {329, 330, 331, 362, 363, 364, 365, 366, 328, 368, 357, 369, 367,
                           372, 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   324,
                           306, 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   304,
                           373, 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   345};
    std::set<int> fixed(std::begin(grey), std::end(grey));
    fixed.insert(std::begin(white), std::end(white));
    std::set<int> newWhites;
    Run([&] {
        for (int i = 0; i < 52; ++i) {
            int id = 1001 + i;
            SCOPED_TRACE(id);
            const auto* button = dynamic_cast<const CBitmapButton*>(Control(id).Attached());
            ASSERT_NE(button, nullptr);
            std::vector<int> pictures = Pictures(*button);
            int up = pictures[0];
            // The pictures come in the order up, selected, focus, disabled. Focus repeats the up
            // face, and selected and disabled both show the grey face.
            EXPECT_EQ(pictures, (std::vector<int>{up, grey[i], up, grey[i]}));
            if (white[i]) {
                EXPECT_EQ(up, white[i]);
            } else {
                // A card without a fixed face must use a picture listed in neither table; the set
                // then proves that all 33 of these pictures are distinct.
                EXPECT_FALSE(fixed.contains(up));
                newWhites.insert(up);
            }
            // Every up face is 21 by 23 pixels.
            SIZE size = button->UpBitmap().GetBitmapSize();
            EXPECT_EQ(size.cx, 21);
            EXPECT_EQ(size.cy, 23);
        }
    });
    EXPECT_EQ(newWhites.size(), 33u);  // one picture of its own per card
}

}  // namespace
}  // namespace mainwindow
