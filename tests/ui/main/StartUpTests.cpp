// The main window from its construction to the first state a user sees.

#include "MainWindowFixture.h"
#include "PictureNumbers.h"
#include "ui/main/SeatControls.h"
#include "winlayer/core/DialogWindow.h"
#include "winlayer/core/GdiObjects.h"

namespace mainwindow {
namespace {

namespace pictures = corvex::pictures;

// A button that shows one picture in each of its four picture places, as an empty seat does with
// the large card back.
const std::vector<int> kAllFour(int picture) { return {picture, picture, picture, picture}; }

// This runs before DoModal, so only the constructor has run: no window exists, and the fonts are
// still empty handles.
TEST_F(MainWindowTest, ConstructionLoadsTheIconAndTheSeatBacksAndMakesNoWindowOrFont)
{
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dialog.m_layoutMode, COddsDlg::kTableLayout);
    EXPECT_EQ(dialog.m_hIcon, app.LoadIcon(pictures::kIcon));
    EXPECT_NE(winlayer::LiveIcon(dialog.m_hIcon), nullptr);
    for (const CString& text : dialog.m_resultTexts)
        EXPECT_TRUE(text.IsEmpty());
    for (const CBitmapButton& seat : dialog.m_seatButtons)
        EXPECT_EQ(Pictures(seat), kAllFour(pictures::kCardBackLarge));
    for (const CCard& card : dialog.m_slotCards) {
        EXPECT_EQ(card.GetRank(), 0);
        EXPECT_EQ(card.GetSuit(), 0);
    }
    for (const CFont* font : {&dialog.m_fontCards, &dialog.m_fontResults, &dialog.m_fontProcessing})
        EXPECT_EQ(font->GetSafeHandle(), nullptr);
    // The table is complete: a royal flush in spades beats four aces.
    const int royal[7] = {14, 13, 12, 11, 10, 2, 3};
    // The tally has the same layout TableValue builds: the suit of each of the seven cards, then
    // the count of each of the four suits, then the highest count. Here suit 0 holds five cards,
    // suits 1 and 2 one each and suit 3 none, so the highest count is 5.
    const int royalSuits[12] = {0, 0, 0, 0, 0, 1, 2, 5, 1, 1, 0, 5};
    const int quads[7] = {14, 14, 14, 14, 13, 2, 3};
    // In this tally the suits have 2, 2, 2 and 1 cards, so the highest count is 2 and there is no
    // flush.
    const int quadSuits[12] = {0, 1, 2, 3, 0, 1, 2, 2, 2, 2, 1, 2};
    EXPECT_GT(dialog.m_handRankTable.EvaluateHand(royal, royalSuits),
              dialog.m_handRankTable.EvaluateHand(quads, quadSuits));
}

TEST_F(MainWindowTest, TheWindowOpensOnAnEmptyDealInTheTableLayout)
{
    Run([&] {
        CRect window;
        dialog.GetWindowRect(&window);
        EXPECT_EQ(window, CRect(0, 0, 595, 455));  // the template's place, the table layout's size
        EXPECT_TRUE(dialog.IsWindowVisible());

        EXPECT_FALSE(dialog.m_locked);
        EXPECT_EQ(dialog.m_nextSlot, 1);
        for (int slot = 0; slot < COddsDlg::kSlotCount; ++slot) {
            EXPECT_EQ(dialog.m_dealtCardNumbers[slot], 0);
            // An empty slot holds a placeholder card whose rank and suit are -(2*slot+1), so each
            // slot's value differs: slot 0 holds -1 and slot 3 holds -7.
            EXPECT_EQ(dialog.m_slotCards[slot].GetRank(), -(2 * slot + 1));
            EXPECT_EQ(dialog.m_slotCards[slot].GetSuit(), -(2 * slot + 1));
        }
        // The lookup table is indexed by card number from 1, so card n maps to m_cardButtons[n -
        // 1], and index 0 is never checked.
        for (int card = 1; card <= COddsDlg::kCardCount; ++card)
            EXPECT_EQ(dialog.m_cardButtonTable[card], &dialog.m_cardButtons[card - 1]);

        for (int slot = 0; slot < COddsDlg::kSlotCount; ++slot) {
            int id = corvex::kSeatButtonIds[slot];
            EXPECT_EQ(PictureShown(id), pictures::kCardBackLarge) << id;
            EXPECT_FALSE(Control(id).IsEnabled()) << id;
        }
        for (int id : corvex::kResultLabelIds) {
            EXPECT_FALSE(Control(id).IsVisible()) << id;
            EXPECT_EQ(Control(id).Text(), "") << id;
        }
        for (int card = 1; card <= COddsDlg::kCardCount; ++card) {
            int id = corvex::CardButtonId(card);
            EXPECT_TRUE(Control(id).IsEnabled()) << id;
            EXPECT_EQ(PictureShown(id), pictures::FaceOf(pictures::kPanelWhiteFaces, card)) << id;
        }
        EXPECT_FALSE(Control(IDC_MODE).IsVisible());
        EXPECT_FALSE(Control(IDC_PROCESSING).IsVisible());
        // The calculating indicator is shown from the start in its idle picture, while the
        // processing text stays hidden until a count runs.
        EXPECT_TRUE(Control(IDC_CALCULATING).IsVisible());
        EXPECT_EQ(PictureShown(IDC_CALCULATING), pictures::kCalculatingIdle);
        EXPECT_TRUE(Control(IDC_TABLE_BACKGROUND).IsVisible());
        EXPECT_FALSE(Control(IDC_COMPACT_BACKGROUND).IsVisible());

        // TRUE asks for the large icon and FALSE for the small one, and both are the single loaded
        // icon.
        EXPECT_EQ(dialog.GetIcon(TRUE), dialog.m_hIcon);
        EXPECT_EQ(dialog.GetIcon(FALSE), dialog.m_hIcon);
        EXPECT_TRUE(Control(IDC_CALCULATE).HasFocus());
    });
}

// A panel along the top of the screen, such as a task bar, starts the work
// area 30 pixels down. The window opens just below it, with its whole frame in
// the work area rather than its top edge under the panel, and a layout switch
// keeps that corner.
class TopPanelTest : public MainWindowTest {
protected:
    static constexpr winlayer::PixelRect kWorkArea{0, 30, 1280, 1024};
    // The fixture is given this work area, so the window is placed as if a 30-pixel panel sat at
    // the top of a 1280 by 1024 screen.
    TopPanelTest() : MainWindowTest(kWorkArea) {}
};

TEST_F(TopPanelTest, TheWindowOpensWithItsWholeFrameBelowThePanel)
{
    winlayer::PixelRect opened, switched;
    Run({
        [&] {
            opened = dialog.GetSafeHwnd()->Rect();
            backend.SendSystemCommand(SC_MAXIMIZE);
        },
        [&] { switched = dialog.GetSafeHwnd()->Rect(); },
    });
    // This is the same 595 by 455 size as the default start, moved down by 30. Its intersection
    // with the work area equals the rect only when the whole frame lies inside it.
    EXPECT_EQ(opened, (winlayer::PixelRect{0, 30, 595, 485}));  // the table layout's size
    EXPECT_EQ(opened.Intersect(kWorkArea), opened);
    // SC_MAXIMIZE switches to the compact layout. Its size may change, but its top-left corner
    // must stay at (0, 30).
    EXPECT_EQ(switched.left, 0);
    EXPECT_EQ(switched.top, 30);
    EXPECT_EQ(switched.Intersect(kWorkArea), switched);
}

TEST_F(MainWindowTest, CommandButtonsRepeatOnePairSoFocusNeverShowsAndDisabledLooksPressed)
{
    // The pointers to members let one loop check each command button against its own pair of
    // pictures.
    const struct {
        CBitmapButton MainWindowUnderTest::*button;
        int up, down;
    } cases[] = {
        {&MainWindowUnderTest::m_btnHelp, pictures::kHelpUp, pictures::kHelpDown},
        {&MainWindowUnderTest::m_btnNew, pictures::kNewUp, pictures::kNewDown},
        {&MainWindowUnderTest::m_btnUndo, pictures::kUndoUp, pictures::kUndoDown},
        {&MainWindowUnderTest::m_btnHome, pictures::kHomeUp, pictures::kHomeDown},
        {&MainWindowUnderTest::m_btnMode, pictures::kModeUp, pictures::kModeDown},
        {&MainWindowUnderTest::m_btnCalculating, pictures::kCalculatingIdle, pictures::kCalculatingBusy},
        {&MainWindowUnderTest::m_btnCalculate, pictures::kCalculateLargeUp, pictures::kCalculateLargeDown},
    };
    Run([&] {
        for (const auto& c : cases) {
            // The third and fourth pictures repeat the first pair, so a focused button looks up
            // and a disabled one looks down, as the test's name states.
            std::vector<int> expected = {c.up, c.down, c.up, c.down};
            EXPECT_EQ(Pictures(dialog.*c.button), expected) << c.up;
        }
        for (int card = 1; card <= COddsDlg::kCardCount; ++card) {
            int white = pictures::FaceOf(pictures::kPanelWhiteFaces, card);
            int grey = pictures::FaceOf(pictures::kPanelGreyFaces, card);
            // A dealt card's button is disabled, so with this order it shows its grey face.
            std::vector<int> expected = {white, grey, white, grey};
            EXPECT_EQ(Pictures(dialog.m_cardButtons[card - 1]), expected) << card;
        }
        // The focused Calculate looks like an idle one.
        EXPECT_EQ(PictureShown(IDC_CALCULATE), pictures::kCalculateLargeUp);
    });
}

TEST_F(MainWindowTest, ThreeFontsExistAndEachSitsOnItsControls)
{
    Run([&] {
        HFONT cards = dialog.m_fontCards.GetSafeHandle();
        HFONT processing = dialog.m_fontProcessing.GetSafeHandle();
        HFONT results = dialog.m_fontResults.GetSafeHandle();
        ASSERT_NE(cards, nullptr);
        ASSERT_NE(processing, nullptr);
        ASSERT_NE(results, nullptr);
        for (int card = 1; card <= COddsDlg::kCardCount; ++card)
            EXPECT_EQ(Control(corvex::CardButtonId(card)).Font(), cards);
        EXPECT_EQ(Control(IDC_PROCESSING).Font(), processing);
        for (int id : corvex::kResultLabelIds)
            EXPECT_EQ(Control(id).Font(), results);
        // Each size equals the point size times 96/72, rounded. For example, 14 points gives 18.67
        // pixels, which rounds to 19.
        EXPECT_EQ(winlayer::LiveFont(cards)->font->PixelSize(), 17);       // 12.8 points
        EXPECT_EQ(winlayer::LiveFont(processing)->font->PixelSize(), 27);  // 20 points
        EXPECT_EQ(winlayer::LiveFont(results)->font->PixelSize(), 19);     // 14 points, the table layout's
    });
}

TEST_F(MainWindowTest, EnterNeitherEndsTheWindowNorChangesTheDeal)
{
    std::vector<int> before, after;
    int nextSlotAfter = 0;
    INT_PTR result = Run({
        [&] { Deal("As Ks Qd Qc"); },
        [&] { Click(IDC_CALCULATE); },
        [&] {
            // The two bools are stored as ints, so one vector comparison covers the slot counter,
            // the lock and the first result label.
            before = {dialog.m_nextSlot, dialog.m_locked, Control(IDC_RESULT_PLAYER1).IsVisible()};
            backend.PressKey(VK_RETURN);
        },
        [&] {
            after = {dialog.m_nextSlot, dialog.m_locked, Control(IDC_RESULT_PLAYER1).IsVisible()};
            nextSlotAfter = dialog.m_nextSlot;
            EXPECT_TRUE(dialog.IsWindowVisible());
        },
    });
    EXPECT_EQ(before, after);
    // Four cards were dealt, so the slot counter stands at 5, one past the last filled slot.
    EXPECT_EQ(nextSlotAfter, 5);
    // Enter left the window open, so the IDCANCEL comes from the Esc that ends the run after its
    // steps.
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(MainWindowTest, EscAndTheCloseCommandEndTheWindowWithCancel)
{
    EXPECT_EQ(Run([] {}), IDCANCEL);  // Esc

    // The dialog must be built again, because the Esc run above already ended the first one.
    StartAgain();
    // The close command is queued before DoModal because the modal loop takes its input from the
    // backend's queue.
    backend.Queue([&] { backend.SendSystemCommand(SC_CLOSE); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Once DoModal returns, no window remains.
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

}  // namespace
}  // namespace mainwindow
