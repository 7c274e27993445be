// One run of the help window from the main window: how it ends, what the
// main window can do meanwhile and afterwards, where it opens, and the focus.

#include <gtest/gtest.h>

#include "HelpWindowSupport.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/Input.h"

namespace helptest {
namespace {

using winlayer::PixelRect;

// The main window's Help and New buttons in its client coordinates.
PixelRect MainButton(HelpSession& session, int id)
{
    return session.main.GetSafeHwnd()->ChildById(id)->RectInTopLevel();
}

void ClickOnMain(HelpSession& session, int id)
{
    PixelRect rect = MainButton(session, id);
    int x = (rect.left + rect.right) / 2, y = (rect.top + rect.bottom) / 2;
    winlayer::Input::MouseDown(*session.main.GetSafeHwnd(), x, y);
    winlayer::Input::MouseUp(*session.main.GetSafeHwnd(), x, y);
}

// While the help window is up the main window is disabled: clicks and keys
// on it do nothing and no second help window opens. Afterwards it is active
// and enabled, and a click on it works.
TEST(HelpWindowRun, EveryWayOfClosingGivesItsResultAndHandsTheMainWindowBack)
{
    for (const Closing& closing : Closings()) {
        SCOPED_TRACE(closing.way);
        HelpSession session;
        bool mainEnabledInside = true;
        std::size_t windowsInside = 0;
        bool mainActiveAfter = false, mainEnabledAfter = false;
        std::size_t windowsAfter = 0;
        session.RunMain([&] {
            session.OpenHelp([&] {
                mainEnabledInside = session.main.IsWindowEnabled();
                ClickOnMain(session, kHelpButton);
                ClickOnMain(session, kNewButton);
                winlayer::Input::KeyDown(*session.main.GetSafeHwnd(), VK_ESCAPE, false);
                winlayer::Input::SystemCommand(*session.main.GetSafeHwnd(), SC_CLOSE);
                windowsInside = winlayer::Desktop::The().TopLevels().size();
                closing.close(session);
            });
            mainActiveAfter = session.backend.ActiveWindow() == session.main.GetSafeHwnd();
            mainEnabledAfter = session.main.IsWindowEnabled();
            windowsAfter = winlayer::Desktop::The().TopLevels().size();
            session.backend.Click(kNewButton);
        });
        EXPECT_EQ(session.main.helpResults, std::vector<INT_PTR>{closing.result});
        EXPECT_FALSE(mainEnabledInside);
        EXPECT_EQ(windowsInside, 2u);
        EXPECT_TRUE(mainActiveAfter);
        EXPECT_TRUE(mainEnabledAfter);
        EXPECT_EQ(windowsAfter, 1u);
        EXPECT_EQ(session.main.newClicks, 1);  // only the click after the help window closed
    }
}

// The help window measures 681 x 630 outside; the main window 600 x 479, or
// 250 x 509 in a narrow layout. Centred over the main window unless that
// crosses an edge of the work area, where it lies against that edge instead.
TEST(HelpWindowRun, OpensCentredOverTheMainWindowAndInsideTheWorkAreaNearEveryEdge)
{
    const PixelRect screen{0, 0, 1280, 1024};
    const PixelRect bottomPanel{0, 0, 1280, 984};
    const PixelRect topLeftPanels{60, 30, 1280, 1024};
    struct Case {
        const char* where;
        PixelRect workArea;
        PixelRect main;
        PixelRect expected;
    } cases[] = {
        {"middle", bottomPanel, {340, 272, 940, 751}, {300, 196, 981, 826}},
        {"narrow layout in the middle", bottomPanel, {515, 257, 765, 766}, {300, 196, 981, 826}},
        {"top-left corner", bottomPanel, {0, 0, 600, 479}, {0, 0, 681, 630}},
        {"top-right corner", bottomPanel, {680, 0, 1280, 479}, {599, 0, 1280, 630}},
        {"bottom-left corner", bottomPanel, {0, 505, 600, 984}, {0, 354, 681, 984}},
        {"bottom-right corner", bottomPanel, {680, 505, 1280, 984}, {599, 354, 1280, 984}},
        {"half off the left edge", bottomPanel, {-300, 272, 300, 751}, {0, 196, 681, 826}},
        {"half off the right edge", bottomPanel, {1000, 272, 1600, 751}, {599, 196, 1280, 826}},
        {"half off the top edge", bottomPanel, {340, -300, 940, 179}, {300, 0, 981, 630}},
        {"over the bottom panel", bottomPanel, {340, 900, 940, 1379}, {300, 354, 981, 984}},
        {"narrow layout in the top-left corner", bottomPanel, {0, 0, 250, 509}, {0, 0, 681, 630}},
        {"top-left corner beside panels on the left and top", topLeftPanels, {0, 0, 600, 479}, {60, 30, 741, 660}},
        {"bottom-right corner beside panels on the left and top", topLeftPanels, {680, 545, 1280, 1024},
         {599, 394, 1280, 1024}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        HelpSession session(screen, c.workArea);
        PixelRect placed, mainPlaced;
        session.RunMain([&] {
            // Put there as the user or a window manager puts it: the program
            // itself would keep its caption on the screen.
            session.main.GetSafeHwnd()->SetRect(c.main);
            mainPlaced = session.main.GetSafeHwnd()->Rect();
            session.OpenHelp([&] {
                placed = session.HelpWindow().Rect();
                session.backend.PressKey(VK_ESCAPE);
            });
        });
        ASSERT_EQ(mainPlaced, c.main);
        EXPECT_EQ(placed, c.expected);
    }
}

TEST(HelpWindowRun, TheFocusStartsOnOkAndTabVisitsTheButtonsByIdNeverThePage)
{
    const std::vector<int> expected = {IDOK, 1102, 1103, 1104, 1105, 1106, 1107, 1108,
                                       1109, 1110, 1111, 1113, 1114, 1115, 1116, IDOK};
    HelpSession session;
    std::vector<int> visited;
    session.RunMain([&] {
        session.OpenHelp([&] {
            auto focused = [&] {
                winlayer::Window* focus = session.HelpWindow().Focus();
                return focus ? focus->Id() : 0;
            };
            visited.push_back(focused());
            for (std::size_t i = 1; i < expected.size(); ++i) {
                session.backend.PressKey(VK_TAB);
                visited.push_back(focused());
            }
            session.backend.PressKey(VK_ESCAPE);
        });
    });
    EXPECT_EQ(visited, expected);
}

}  // namespace
}  // namespace helptest
