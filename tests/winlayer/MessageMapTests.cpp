/*
 * Checks how message maps built with BEGIN_MESSAGE_MAP route commands. A derived map's entry for
 * an id is taken before the base map's, and base entries the derived map does not replace are
 * still reached. An id or notification code that no map names is reported as unhandled. A command
 * a dialog does not handle reaches the application, and the library's help handler opens nothing.
 * Each test calls OnCmdMsg directly or runs a modal dialog whose queued script presses keys on the
 * headless backend.
 */
#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "winlayer/core/Desktop.h"

namespace {

// Two levels of maps over CWnd, each recording which handler ran.
class BaseWindow : public CWnd {
public:
    // Every handler appends its label here, so a test can tell which handler ran and that exactly
    // one ran per command.
    std::vector<const char*> calls;

protected:
    afx_msg void OnFirst() { calls.push_back("base first"); }
    afx_msg void OnSecond() { calls.push_back("base second"); }
    DECLARE_MESSAGE_MAP()
};

class DerivedWindow : public BaseWindow {
protected:
    afx_msg void OnSecond() { calls.push_back("derived second"); }
    afx_msg void OnThird() { calls.push_back("derived third"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseWindow, CWnd)
    ON_BN_CLICKED(10, OnFirst)
    ON_COMMAND(20, OnSecond)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(DerivedWindow, BaseWindow)
    ON_COMMAND(20, OnSecond)
    ON_COMMAND(30, OnThird)
    ON_COMMAND(40, BaseWindow::OnFirst)
END_MESSAGE_MAP()

TEST(MessageMap, DerivedEntriesWinAndBaseEntriesStillReachable)
{
    DerivedWindow window;
    // Each case pairs an id and notification code with the one label expected. Id 20 is in both
    // maps and must reach the derived handler, while id 40 is a derived entry that names the base
    // handler.
    struct Case {
        UINT id;
        UINT code;
        const char* expected;
    } cases[] = {
        {10, BN_CLICKED, "base first"},
        {20, 0, "derived second"},
        {30, 0, "derived third"},
        {40, 0, "base first"},
    };
    for (const Case& c : cases) {
        window.calls.clear();
        EXPECT_TRUE(window.OnCmdMsg(c.id, c.code)) << c.id;
        ASSERT_EQ(window.calls.size(), 1u) << c.id;
        EXPECT_STREQ(window.calls[0], c.expected);
    }
}

TEST(MessageMap, UnmappedCommandIsNotHandled)
{
    DerivedWindow window;
    // Id 50 appears in neither map.
    EXPECT_FALSE(window.OnCmdMsg(50, 0));
    EXPECT_FALSE(window.OnCmdMsg(10, 1));  // another notification of a mapped control
    EXPECT_TRUE(window.calls.empty());
}

TEST(MessageMap, DialogRoutesUnhandledCommandsToTheApplication)
{
    AppUnderTest app;
    TestDialog dialog;
    // The script runs inside the modal loop. F1's command must reach the application exactly once,
    // and Escape then ends DoModal so the count can be checked.
    app.backend.Queue([&] {
        app.backend.PressKey(VK_F1);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(app.winApp.helpCommands, 1);
}

// As the program's application maps it: F1's command to the library's handler.
class HelpApp : public CWinApp {
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HelpApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

TEST(MessageMap, HelpCommandReachesTheLibraryAndShowsNothing)
{
    winlayer::HeadlessBackend backend;
    HelpApp app;
    // ID_HELP is found in HelpApp's own map, so OnCmdMsg reports it handled without any window
    // open.
    EXPECT_TRUE(app.OnCmdMsg(ID_HELP, 0));
    TestDialog dialog;
    int topLevelsDuringHelp = -1;
    backend.Queue([&] {
        backend.PressKey(VK_F1);
        // Sampled between the two keys. Only the dialog itself may be top-level here, and the
        // checks below add that no message box or shell launch happened either.
        topLevelsDuringHelp = int(winlayer::Desktop::The().TopLevels().size());
        backend.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(topLevelsDuringHelp, 1);
    EXPECT_TRUE(backend.MessageBoxes().empty());
    EXPECT_TRUE(backend.ShellLaunches().empty());
}

}  // namespace
