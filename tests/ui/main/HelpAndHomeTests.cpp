// Help opens the help window over the main window; Home hands the home page
// to the desktop. Neither touches the deal, in either layout, locked or not.

#include "HomePage.h"
#include "MainWindowFixture.h"
#include "winlayer/core/Input.h"
#include "winlayer/core/ShellLaunch.h"

namespace mainwindow {
namespace {

// What a user could see of the deal.
struct DealState {
    int nextSlot;
    bool locked;
    int layout;
    std::vector<std::string> labelTexts;
    std::vector<bool> enabled;
    // The defaulted comparison checks every field, and it compares the two vectors child by child
    // in order. So before == after fails on any change to a visible label's text or to any child's
    // enabled flag.
    bool operator==(const DealState&) const = default;
};

// Walks the main window's children in their stored order, recording each child's text and enabled
// flag. A hidden child records empty text, so a change to the text of a hidden control never
// counts as a change.
DealState Take(MainWindowUnderTest& dialog)
{
    DealState state{dialog.m_nextSlot, dialog.m_locked, dialog.m_layoutMode, {}, {}};
    for (const auto& child : dialog.GetSafeHwnd()->Children()) {
        state.labelTexts.push_back(child->IsVisible() ? child->Text() : "");
        state.enabled.push_back(child->IsEnabled());
    }
    return state;
}

TEST_F(MainWindowTest, HomeLaunchesTheHomePageOncePerClickAndChangesNothingEvenWhenItFails)
{
    // Runs the same steps twice. The second pass replaces the launcher with one that returns
    // SE_ERR_NOASSOC, so a failed launch must leave the deal as untouched as a successful one.
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing launch" : "launch");
        StartAgain();
        if (fails)
            backend.launcher = [](const winlayer::ShellLaunch&) -> INT_PTR { return SE_ERR_NOASSOC; };
        // Counted before Run, so the check below sees only this pass's launches: two clicks must
        // give exactly two.
        std::size_t launchesBefore = backend.ShellLaunches().size();
        DealState before, after;
        Run({
            [&] {
                Deal("As Ks Qd Qc");
                // Four cards make two players, so the count goes through and locks the deal, as
                // the later check of before.locked requires.
                Click(IDC_CALCULATE);
            },
            [&] {
                before = Take(dialog);
                Click(IDC_HOME);
                Click(IDC_HOME);
                after = Take(dialog);
            },
        });
        EXPECT_TRUE(before == after);
        EXPECT_TRUE(before.locked);
        ASSERT_EQ(backend.ShellLaunches().size(), launchesBefore + 2);
        for (std::size_t i = launchesBefore; i < backend.ShellLaunches().size(); ++i) {
            const winlayer::ShellLaunch& launch = backend.ShellLaunches()[i].launch;
            EXPECT_EQ(launch.verb, std::optional<std::string>("open"));
            EXPECT_EQ(launch.file, std::optional<std::string>(corvex::kHomePageAddress));
            EXPECT_FALSE(launch.parameters.has_value());
            EXPECT_FALSE(launch.directory.has_value());
            EXPECT_EQ(launch.showCommand, INT(SW_SHOWNORMAL));
            EXPECT_NE(launch.window, nullptr);
        }
        EXPECT_TRUE(backend.MessageBoxes().empty());
    }
}

TEST_F(MainWindowTest, TheHelpWindowIsModalOverTheMainWindowInBothLayoutsAndLeavesTheDealAlone)
{
    // The second pass sends SC_MAXIMIZE first, so the help window is opened over the compact
    // layout.
    for (bool compact : {false, true}) {
        SCOPED_TRACE(compact ? "compact" : "table");
        StartAgain();
        DealState before, after;
        bool mainDisabled = false, helpOnTop = false;
        winlayer::PixelRect mainRect, helpRect;
        int nextSlotWhileHelpUp = 0;
        Run({
            [&] {
                if (compact)
                    backend.SendSystemCommand(SC_MAXIMIZE);
            },
            [&] {
                CRect placed;
                dialog.GetWindowRect(&placed);
                dialog.MoveWindow(400, 300, placed.Width(), placed.Height());  // room to centre the help window
                Deal("2s");
                before = Take(dialog);
                Click(IDC_HELP_BUTTON);
            },
            [&] {  // inside the help window's own loop
                winlayer::Window* help = backend.ActiveWindow();
                helpOnTop = help && help != dialog.GetSafeHwnd();
                mainDisabled = !dialog.IsWindowEnabled();
                mainRect = dialog.GetSafeHwnd()->Rect();
                helpRect = help->Rect();
                // Input meant for the main window goes nowhere.
                winlayer::Input::MouseDown(*dialog.GetSafeHwnd(), 10, 10);
                // One card dealt leaves the next slot at 2. Reading 2 here shows the mouse-down
                // sent while the help window was up dealt nothing.
                nextSlotWhileHelpUp = dialog.m_nextSlot;
                // Escape closes the help window and ends its loop, so the last step can run.
                backend.PressKey(VK_ESCAPE);
            },
            [&] { after = Take(dialog); },
        });
        EXPECT_TRUE(helpOnTop);
        EXPECT_TRUE(mainDisabled);
        EXPECT_EQ(nextSlotWhileHelpUp, 2);
        EXPECT_TRUE(before == after);
        // The centres are compared within one pixel, which allows for halving when the two widths
        // or heights differ by an odd amount.
        EXPECT_NEAR((helpRect.left + helpRect.right) / 2.0, (mainRect.left + mainRect.right) / 2.0, 1.0);
        EXPECT_NEAR((helpRect.top + helpRect.bottom) / 2.0, (mainRect.top + mainRect.bottom) / 2.0, 1.0);
    }
}

}  // namespace
}  // namespace mainwindow
