// A card is dealt at most once because its button is disabled once dealt and
// a disabled or hidden control never delivers a click: not by the mouse, not
// by the keyboard, not by any other way into the main window. The figures
// rely on it: their board count assumes distinct cards.

#include <algorithm>
#include <set>

#include "MainWindowFixture.h"
#include "ui/main/SeatControls.h"
#include "winlayer/core/ButtonControl.h"
#include "winlayer/core/DialogWindow.h"

namespace mainwindow {
namespace {

int Id(std::string_view card) { return corvex::CardButtonId(CardNumber(card)); }

class ClickGuardTest : public MainWindowTest {
protected:
    winlayer::DialogWindow& Window() { return *dialog.GetSafeHwnd()->AsDialog(); }
    winlayer::Window* Focused() { return Window().Focus(); }
    int FocusedId() { return Focused() ? Focused()->Id() : 0; }
    winlayer::ButtonControl& Button(int id) { return static_cast<winlayer::ButtonControl&>(Control(id)); }

    // Tab (or Shift+Tab) until the control with this id has the focus.
    void FocusBy(bool backwards, int id)
    {
        for (int tries = 0; tries < 200 && FocusedId() != id; ++tries)
            backend.PressKey(VK_TAB, backwards);
        ASSERT_EQ(FocusedId(), id);
    }
};

TEST_F(ClickGuardTest, AMouseClickNeverReachesADealtCard)
{
    Run([&] {
        Deal("As Kd");
        Click(Id("As"));  // press and release on it
        backend.Press(Id("Qh"));
        backend.Release(Id("As"));  // pressed on another card, released on it
        backend.Press(Id("Kd"));
        backend.Release(Id("Qh"));  // pressed on it, released on another card
        backend.Press(Id("As"));
        backend.Release(Id("As"));
        EXPECT_EQ(DealtCards(), CardNumbers("As Kd"));
        EXPECT_FALSE(Button(Id("Qh")).IsBeingPressed());
    });
}

TEST_F(ClickGuardTest, APressedCardDisabledOrHiddenBeforeTheReleaseDealsNothingMore)
{
    Run([&] {
        // Space deals the card that the press has just focused; the release comes after.
        backend.Press(Id("Jc"));
        ASSERT_EQ(FocusedId(), Id("Jc"));
        backend.PressKey(VK_SPACE);
        backend.Release(Id("Jc"));
        EXPECT_EQ(DealtCards(), CardNumbers("Jc"));

        backend.Press(Id("9d"));
        dialog.m_cardButtons[CardNumber("9d") - 1].EnableWindow(FALSE);
        dialog.m_cardButtons[CardNumber("9d") - 1].EnableWindow(TRUE);
        backend.Release(Id("9d"));

        backend.Press(Id("8d"));
        dialog.m_cardButtons[CardNumber("8d") - 1].ShowWindow(SW_HIDE);
        dialog.m_cardButtons[CardNumber("8d") - 1].ShowWindow(SW_SHOW);
        backend.Release(Id("8d"));
        EXPECT_EQ(DealtCards(), CardNumbers("Jc"));
    });
}

TEST_F(ClickGuardTest, APressOnUndoThatACountDisablesBeforeTheReleaseTakesNothingBack)
{
    Run([&] {
        Deal("As Ks Qd Qc");
        backend.Press(IDC_UNDO);
        FocusBy(true, IDC_CALCULATE);
        backend.PressKey(VK_SPACE);  // counts
        ASSERT_TRUE(dialog.m_locked);
        backend.Release(IDC_UNDO);
        EXPECT_EQ(DealtCards(), CardNumbers("As Ks Qd Qc"));
        EXPECT_TRUE(LabelShown(2));

        std::size_t boxes = MessageBoxes().size();
        Click(IDC_CALCULATE);  // disabled now: no second count, no message
        backend.PressKey(VK_SPACE);
        EXPECT_EQ(MessageBoxes().size(), boxes);
    });
}

TEST_F(ClickGuardTest, TabNeverFocusesADisabledOrHiddenControl)
{
    Run([&] {
        Deal("2s 3s 4s As Ad 10h");
        std::set<int> visited;
        for (bool backwards : {false, true}) {
            for (int step = 0; step < 120; ++step) {
                backend.PressKey(VK_TAB, backwards);
                winlayer::Window* focus = Focused();
                ASSERT_NE(focus, nullptr);
                EXPECT_TRUE(focus->IsEnabled()) << focus->Id();
                EXPECT_TRUE(focus->IsVisible()) << focus->Id();
                visited.insert(focus->Id());
            }
        }
        std::set<int> stops = {IDC_CALCULATE, IDC_UNDO, IDC_NEW, IDC_HOME, IDC_HELP_BUTTON, IDC_CALCULATING};
        std::vector<int> dealt = DealtCards();
        for (int card = 1; card <= 52; ++card) {
            if (std::find(dealt.begin(), dealt.end(), card) == dealt.end())
                stops.insert(corvex::CardButtonId(card));
        }
        EXPECT_EQ(visited, stops) << "every enabled, visible tab stop and nothing else";
    });
}

TEST_F(ClickGuardTest, SpaceDealsTheFocusedCardAndTheFocusMovesOnToACardNotDealt)
{
    Run([&] {
        FocusBy(false, Id("2s"));
        for (int press = 1; press <= 21; ++press)
            backend.PressKey(VK_SPACE);
        // Twenty cards in tab order, each once; the twenty-first Space found the slots full.
        EXPECT_EQ(DealtCards(), CardNumbers("2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 2d 3d 4d 5d 6d 7d 8d"));
        EXPECT_EQ(FocusedId(), Id("9d"));
        EXPECT_TRUE(Focused()->IsEnabled());
    });
}

TEST_F(ClickGuardTest, ACardDealtByTheMousePassesTheFocusOnSoSpaceCannotDealItAgain)
{
    Run([&] {
        Click(Id("Kh"));  // the press focuses it, the deal disables it
        EXPECT_NE(FocusedId(), Id("Kh"));
        EXPECT_TRUE(Focused()->IsEnabled());
        int next = FocusedId();
        backend.PressKey(VK_SPACE);
        EXPECT_EQ(DealtCards(), std::vector<int>({CardNumber("Kh"), corvex::CardNumberOfButton(next)}));
    });
}

TEST_F(ClickGuardTest, TheHiddenModeButtonAndTheDisabledSeatsDeliverNoCommand)
{
    Run([&] {
        Deal("Ah");
        Click(IDC_MODE);  // whatever lies at its place gets the click, not the hidden button
        Button(IDC_MODE).Click();
        for (int id : corvex::kSeatButtonIds) {
            Click(id);
            Button(id).Click();
        }
        EXPECT_EQ(dialog.m_layoutMode, COddsDlg::kTableLayout);
        EXPECT_EQ(DealtCards(), CardNumbers("Ah"));
        EXPECT_FALSE(Control(IDC_MODE).IsVisible());
    });
}

TEST_F(ClickGuardTest, NoInputReachesTheWindowWhileAMessageBoxIsUpOrWhileItIsMinimized)
{
    Run({
        [&] {
            Deal("5c");
            backend.onMessageBox = [&](const auto&) {
                Click(Id("6c"));
                backend.PressKey(VK_TAB);
                backend.PressKey(VK_SPACE);
                Click(IDC_UNDO);
            };
            Click(IDC_CALCULATE);  // one more card, please
            backend.onMessageBox = nullptr;
            EXPECT_EQ(MessageBoxes().size(), 1u);
            EXPECT_EQ(DealtCards(), CardNumbers("5c"));
        },
        [&] { backend.SendSystemCommand(SC_MINIMIZE); },
        [&] {
            Click(Id("6c"));
            backend.PressKey(VK_SPACE);
            Click(IDC_NEW);
            EXPECT_EQ(DealtCards(), CardNumbers("5c"));
            backend.SendSystemCommand(SC_RESTORE);
        },
    });
}

TEST_F(ClickGuardTest, EnterAndF1DealNothing)
{
    Run([&] {
        FocusBy(false, Id("7s"));
        backend.PressKey(VK_RETURN);
        backend.PressKey(VK_F1);
        EXPECT_TRUE(DealtCards().empty());
        EXPECT_TRUE(MessageBoxes().empty());
    });
}

}  // namespace
}  // namespace mainwindow
