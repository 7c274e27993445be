// New and the layout switch: the maximize command (0xF030, or 0xF032 from a
// double click on the caption) switches the layout and starts a new deal;
// every other system command gets the default processing; New starts a new
// deal in the layout showing.

#include "MainWindowFixture.h"
#include "ui/main/SeatControls.h"

namespace mainwindow {
namespace {

// Window sizes in pixels for the table and compact layouts; the window rectangles are checked
// against them.
constexpr int kTableWidth = 595, kTableHeight = 455;
constexpr int kCompactWidth = 240, kCompactHeight = 480;

class NewDealTest : public MainWindowTest {
protected:
    CRect WindowRect()
    {
        CRect rect;
        dialog.GetWindowRect(&rect);
        return rect;
    }

    // An open deal with no card, laid out in this layout.
    void ExpectEmptyDeal(int layout)
    {
        EXPECT_EQ(dialog.m_layoutMode, layout);
        EXPECT_FALSE(dialog.m_locked);
        EXPECT_EQ(dialog.m_nextSlot, 1);
        // Every seat shows the card back for this layout.
        for (int id : corvex::kSeatButtonIds)
            EXPECT_EQ(PictureShown(id), SeatPicture(layout, 0)) << id;
        for (int player = 1; player <= 10; ++player)
            EXPECT_FALSE(LabelShown(player)) << player;
        for (int card = 1; card <= 52; ++card)
            EXPECT_TRUE(Control(corvex::CardButtonId(card)).IsEnabled()) << card;
        EXPECT_TRUE(Control(IDC_UNDO).IsEnabled());
        EXPECT_TRUE(Control(IDC_CALCULATE).IsEnabled());
        // In an open deal, IDC_CALCULATING is visible and IDC_MODE is hidden.
        EXPECT_TRUE(Control(IDC_CALCULATING).IsVisible());
        EXPECT_FALSE(Control(IDC_MODE).IsVisible());
    }

    // The deal is still there: the same cards on the same seats.
    void ExpectDeal(int layout, const std::vector<int>& cards)
    {
        EXPECT_EQ(dialog.m_layoutMode, layout);
        EXPECT_EQ(DealtCards(), cards);
        // The card in slot i must appear on kSeatButtonIds[i], with that card's face for this
        // layout.
        for (std::size_t slot = 0; slot < cards.size(); ++slot)
            EXPECT_EQ(PictureShown(corvex::kSeatButtonIds[slot]), SeatPicture(layout, cards[slot])) << slot;
    }
};

enum class WindowAfter { Normal, Minimized, Maximized };

// One system command and what it must do: whether it switches the layout and clears the deal, and
// the window state it leaves.
struct SystemCommandCase {
    UINT command;
    bool switchesLayout;
    WindowAfter window;  // what the default processing, or the switch, leaves
};

// Lets gtest print a failing case by its command number in hex.
void PrintTo(const SystemCommandCase& c, std::ostream* out) { *out << "command 0x" << std::hex << c.command; }

class SystemCommandTest : public NewDealTest, public ::testing::WithParamInterface<SystemCommandCase> {};

TEST_P(SystemCommandTest, OnlyTheMaximizeCommandSwitchesTheLayoutAndStartsANewDeal)
{
    const SystemCommandCase& c = GetParam();
    std::vector<int> cards = CardNumbers("As Kd 7c");
    Run({
        [&] {
            // Placed at 100, 50 with the table size, so the checks after the command can tell
            // whether the corner and the size stayed.
            dialog.MoveWindow(100, 50, kTableWidth, kTableHeight, TRUE);  // where the user put it
            // Three cards are dealt in the table layout, the layout the window starts in.
            Deal("As Kd 7c");
        },
        [&] { backend.SendSystemCommand(c.command); },
        [&] {
            if (c.switchesLayout) {
                ExpectEmptyDeal(COddsDlg::kCompactLayout);
                // After a switch, the cleared deal must accept a card and show it with the compact
                // face.
                Deal("2h");
                EXPECT_EQ(PictureShown(IDC_SEAT1_CARD1), SeatPicture(COddsDlg::kCompactLayout, CardNumber("2h")));
            } else {
                ExpectDeal(COddsDlg::kTableLayout, cards);
            }
            // IsIconic returns a BOOL; converting it to bool compares only whether it is nonzero.
            EXPECT_EQ(bool(dialog.IsIconic()), c.window == WindowAfter::Minimized);
            CRect window = WindowRect();
            switch (c.window) {
            case WindowAfter::Normal:
                // The corner stays where the user put it; the size is the layout's.
                if (c.switchesLayout)
                    EXPECT_EQ(window, CRect(100, 50, 100 + kCompactWidth, 50 + kCompactHeight));
                else
                    EXPECT_EQ(window, CRect(100, 50, 100 + kTableWidth, 50 + kTableHeight));
                break;
            case WindowAfter::Maximized:
                // A maximized window fills the 1280 x 1024 work area that the fixture uses by
                // default.
                EXPECT_EQ(window, CRect(0, 0, 1280, 1024));  // the work area
                break;
            case WindowAfter::Minimized:
                break;
            }
        },
        [&] { backend.SendSystemCommand(SC_RESTORE); },  // Esc reaches no minimized window
    });
}

// Two commands switch the layout; the five others must leave the deal as it was.
INSTANTIATE_TEST_SUITE_P(
    Commands, SystemCommandTest,
    ::testing::Values(SystemCommandCase{0xF030, true, WindowAfter::Normal},  // maximize box or menu item
                      SystemCommandCase{0xF032, true, WindowAfter::Normal},  // double click on the caption
                      // Other low bits are other commands: the default processing maximizes.
                      SystemCommandCase{0xF031, false, WindowAfter::Maximized},
                      SystemCommandCase{0xF033, false, WindowAfter::Maximized},
                      SystemCommandCase{SC_MINIMIZE, false, WindowAfter::Minimized},
                      SystemCommandCase{SC_RESTORE, false, WindowAfter::Normal},
                      SystemCommandCase{SC_MOVE, false, WindowAfter::Normal}),
    [](const ::testing::TestParamInfo<SystemCommandCase>& info) {
        char name[16];
        // Names tests like IdF030; 16 characters hold "Id", four hex digits and the terminator.
        std::snprintf(name, sizeof name, "Id%X", info.param.command);
        return std::string(name);
    });

TEST_F(NewDealTest, NewAndTheSwitchEndALockedDealWithItsResultsInEitherLayout)
{
    const std::string deal = "Ah Ad 7c 8c";
    // Deals two players and counts, so the deal is locked with results showing. An ASSERT inside
    // the lambda ends only this step.
    auto countDeal = [&] {
        Deal(deal);
        Click(IDC_CALCULATE);
        ASSERT_TRUE(dialog.m_locked);
        ASSERT_TRUE(LabelShown(1));
    };
    // Counts before each of four ways to end the deal: New in the table layout, the caption double
    // click into compact, New in compact, and the maximize command back to the table layout.
    Run({
        countDeal,
        [&] {
            Click(IDC_NEW);
            ExpectEmptyDeal(COddsDlg::kTableLayout);
            // The window never moved, so it stays at 0, 0 with the table size.
            EXPECT_EQ(WindowRect(), CRect(0, 0, kTableWidth, kTableHeight));
        },
        countDeal,
        [&] {
            backend.SendSystemCommand(0xF032);
            ExpectEmptyDeal(COddsDlg::kCompactLayout);
            EXPECT_EQ(WindowRect(), CRect(0, 0, kCompactWidth, kCompactHeight));
        },
        countDeal,
        [&] {
            Click(IDC_NEW);
            ExpectEmptyDeal(COddsDlg::kCompactLayout);
        },
        countDeal,
        [&] {
            backend.SendSystemCommand(0xF030);
            ExpectEmptyDeal(COddsDlg::kTableLayout);
            EXPECT_EQ(WindowRect(), CRect(0, 0, kTableWidth, kTableHeight));
            // The fresh deal after the switch takes a card again, and it is the only card dealt.
            Deal("Kc");
            EXPECT_EQ(DealtCards(), CardNumbers("Kc"));
        },
    });
}

TEST_F(NewDealTest, NewOnAnEmptyDealLaysTheWindowOutAgainInTheSameLayout)
{
    Run({
        [&] { backend.SendSystemCommand(SC_MAXIMIZE); },
        [&] {
            // After the switch to compact, the window is moved and given a size belonging to
            // neither layout. New must keep the corner at 30, 40 and put back the compact size.
            dialog.MoveWindow(30, 40, 400, 300, TRUE);
            Click(IDC_NEW);
            ExpectEmptyDeal(COddsDlg::kCompactLayout);
            EXPECT_EQ(WindowRect(), CRect(30, 40, 30 + kCompactWidth, 40 + kCompactHeight));
        },
    });
}

TEST_F(NewDealTest, MinimizingAndRestoringKeepLayoutDealAndResults)
{
    std::vector<std::string> labels;
    Run({
        [&] { backend.SendSystemCommand(SC_MAXIMIZE); },
        [&] {
            // Six cards make three players, so after counting, labels 1 to 3 show and labels 4 to
            // 10 stay hidden.
            Deal("Jh 10h 9s 9d 2c 3d");
            Click(IDC_CALCULATE);
            // Saved before minimizing so the texts can be compared after restoring.
            labels = {LabelText(1), LabelText(2), LabelText(3)};
        },
        [&] { backend.SendSystemCommand(SC_MINIMIZE); },
        [&] {
            EXPECT_TRUE(dialog.IsIconic());
            backend.SendSystemCommand(SC_RESTORE);
        },
        [&] {
            EXPECT_FALSE(dialog.IsIconic());
            ExpectDeal(COddsDlg::kCompactLayout, CardNumbers("Jh 10h 9s 9d 2c 3d"));
            EXPECT_TRUE(dialog.m_locked);
            EXPECT_EQ(std::vector<std::string>({LabelText(1), LabelText(2), LabelText(3)}), labels);
            for (int player = 1; player <= 10; ++player)
                EXPECT_EQ(LabelShown(player), player <= 3) << player;
            EXPECT_EQ(WindowRect(), CRect(0, 0, kCompactWidth, kCompactHeight));
        },
    });
}

TEST_F(NewDealTest, MaximizeFromTheMinimizedWindowSwitchesTheLayoutAndLeavesItMinimized)
{
    Run({
        [&] { Deal("Qc Qd 4s"); },
        [&] { backend.SendSystemCommand(SC_MINIMIZE); },
        [&] { backend.SendSystemCommand(SC_MAXIMIZE); },
        [&] {
            // The maximize command sent to a minimized window switches to compact and clears the
            // deal, yet the window stays minimized.
            EXPECT_TRUE(dialog.IsIconic());
            EXPECT_EQ(dialog.m_layoutMode, COddsDlg::kCompactLayout);
            EXPECT_EQ(dialog.m_nextSlot, 1);
            backend.SendSystemCommand(SC_RESTORE);
        },
        [&] {
            EXPECT_FALSE(dialog.IsIconic());
            ExpectEmptyDeal(COddsDlg::kCompactLayout);
            EXPECT_EQ(WindowRect(), CRect(0, 0, kCompactWidth, kCompactHeight));
        },
    });
}

TEST_F(NewDealTest, TheCloseCommandEndsEvenAMinimizedWindow)
{
    // Queued directly instead of through Run, which would add an Esc step; here only the close
    // command ends the modal loop.
    backend.Queue([&] { backend.SendSystemCommand(SC_MINIMIZE); });
    backend.Queue([&] { backend.SendSystemCommand(SC_CLOSE); });
    // The close command makes DoModal return IDCANCEL, and the window is gone afterwards.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

}  // namespace
}  // namespace mainwindow
