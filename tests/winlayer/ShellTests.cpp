// ShellExecuteA: the layer's checks, the address handed to the desktop, and
// what a test sees of every launch through the headless backend.

#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/DialogWindow.h"

namespace {

using winlayer::ShellLaunch;

// ShellExecuteA returns a status code inside an HINSTANCE. Converting through uintptr_t and then
// to INT_PTR gives a signed number that compares with the SE_ERR_ codes and the layer's success
// value.
INT_PTR Code(HINSTANCE result)
{
    return static_cast<INT_PTR>(reinterpret_cast<std::uintptr_t>(result));
}

TEST(Shell, OpenHandsTheAddressToTheDesktopAndALaunchThatFailsOpensNothing)
{
    // Each case sets whether the desktop accepts the open, the code ShellExecuteA must return, and
    // whether the file reaches OpenedDocuments. A null, empty or upper-case "open" verb is treated
    // as open. "print" gets SE_ERR_NOASSOC, and an empty or null file gets SE_ERR_FNF.
    struct Case {
        const char* verb;
        const char* file;
        bool desktopOpens;
        INT_PTR result;  // above 32: success
        bool opened;
    } cases[] = {
        {"open", "https://example.org/", true, winlayer::kShellLaunched, true},
        {nullptr, "https://example.org/", true, winlayer::kShellLaunched, true},
        {"", "https://example.org/", true, winlayer::kShellLaunched, true},
        {"OPEN", "https://example.org/", true, winlayer::kShellLaunched, true},
        {"print", "https://example.org/", true, SE_ERR_NOASSOC, false},
        {"open", "", true, SE_ERR_FNF, false},
        {"open", nullptr, true, SE_ERR_FNF, false},
        {"open", "https://example.org/", false, SE_ERR_NOASSOC, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.verb ? c.verb : "(null verb)") + " " + (c.file ? c.file : "(null file)"));
        winlayer::HeadlessBackend backend;
        // When this is false the desktop refuses, and a call with a valid verb and file must still
        // report SE_ERR_NOASSOC.
        backend.openDocumentSucceeds = c.desktopOpens;
        INT_PTR result = Code(ShellExecuteA(nullptr, c.verb, c.file, nullptr, nullptr, SW_SHOWNORMAL));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(winlayer::ShellLaunchSucceeded(result), c.opened);
        // Only a successful open hands the file to the desktop; every failing case must leave
        // OpenedDocuments empty.
        if (c.opened)
            EXPECT_EQ(backend.OpenedDocuments(), std::vector<std::string>{c.file});
        else
            EXPECT_TRUE(backend.OpenedDocuments().empty());
        ASSERT_EQ(backend.ShellLaunches().size(), 1u);  // seen, whatever became of it
        EXPECT_EQ(backend.ShellLaunches()[0].result, c.result);
    }
}

TEST(Shell, EveryLaunchIsSeenWithAllItsArgumentsAndAbsentOnesAreToldFromEmptyOnes)
{
    winlayer::HeadlessBackend backend;
    // A plain window passed as the owner; the record must keep this exact pointer.
    winlayer::Window window(winlayer::Window::Kind::Other, 0, 0, 0, {}, "");
    ShellExecuteA(&window, "open", "http://www.example.org/", nullptr, nullptr, SW_SHOWNORMAL);
    // Empty strings here against null pointers in the first call. The record keeps them apart:
    // nullopt for null, "" for empty.
    ShellExecuteA(nullptr, "", "notes.txt", "-n", "", SW_SHOWMAXIMIZED);
    ShellExecuteA(&window, "print", "http://www.example.org/", nullptr, "/tmp", SW_HIDE);

    const auto& launches = backend.ShellLaunches();
    ASSERT_EQ(launches.size(), 3u);
    const ShellLaunch& first = launches[0].launch;
    EXPECT_EQ(first.window, &window);
    EXPECT_EQ(first.verb, "open");
    EXPECT_EQ(first.file, "http://www.example.org/");
    EXPECT_EQ(first.parameters, std::nullopt);
    EXPECT_EQ(first.directory, std::nullopt);
    EXPECT_EQ(first.showCommand, INT(SW_SHOWNORMAL));
    EXPECT_TRUE(winlayer::ShellLaunchSucceeded(launches[0].result));

    const ShellLaunch& second = launches[1].launch;
    EXPECT_EQ(second.window, nullptr);
    EXPECT_EQ(second.verb, "");
    EXPECT_EQ(second.file, "notes.txt");
    EXPECT_EQ(second.parameters, "-n");
    EXPECT_EQ(second.directory, "");
    EXPECT_EQ(second.showCommand, INT(SW_SHOWMAXIMIZED));

    const ShellLaunch& third = launches[2].launch;
    EXPECT_EQ(third.verb, "print");
    EXPECT_EQ(third.directory, "/tmp");
    EXPECT_EQ(third.showCommand, INT(SW_HIDE));
    // The print launch is recorded with its failure code and never reaches the desktop. Only the
    // two opens appear in OpenedDocuments below.
    EXPECT_EQ(launches[2].result, INT_PTR(SE_ERR_NOASSOC));

    EXPECT_EQ(backend.OpenedDocuments(), (std::vector<std::string>{"http://www.example.org/", "notes.txt"}));
}

// A launcher stands in for the shell: it sees the call while it is made, its
// answer is the call's result, and a failure leaves the windows as they were.
TEST(Shell, AnInjectedLauncherAnswersForTheShellAndItsFailureChangesNothing)
{
    AppUnderTest app;
    TestDialog dialog;
    std::vector<std::optional<std::string>> seenFiles;
    INT_PTR answer = SE_ERR_NOASSOC;
    // With a launcher set, its return value becomes ShellExecuteA's result, and nothing reaches
    // OpenedDocuments.
    app.backend.launcher = [&](const ShellLaunch& launch) {
        seenFiles.push_back(launch.file);
        return answer;
    };
    INT_PTR failed = 0, succeeded = 0;
    bool enabledAfter = false;
    winlayer::Window* activeBefore = nullptr;
    winlayer::Window* activeAfter = nullptr;
    winlayer::Window* focusBefore = nullptr;
    winlayer::Window* focusAfter = nullptr;
    std::size_t topLevelsAfter = 0;
    app.backend.Queue([&] {
        // Tab first so a control holds the focus, making the before and after comparison of the
        // focused window meaningful.
        app.backend.PressKey(VK_TAB);
        activeBefore = app.backend.ActiveWindow();
        focusBefore = dialog.GetSafeHwnd()->AsDialog()->Focus();
        failed = Code(ShellExecuteA(dialog.GetSafeHwnd(), "open", "http://www.example.org/", nullptr, nullptr, SW_SHOWNORMAL));
        enabledAfter = dialog.IsWindowEnabled();
        activeAfter = app.backend.ActiveWindow();
        focusAfter = dialog.GetSafeHwnd()->AsDialog()->Focus();
        topLevelsAfter = winlayer::Desktop::The().TopLevels().size();
        // Changing the answer between calls shows the launcher is asked on every call. 33 is above
        // 32, so the call counts as a success.
        answer = 33;
        succeeded = Code(ShellExecuteA(dialog.GetSafeHwnd(), "open", "http://www.example.org/a", nullptr, nullptr, SW_SHOWNORMAL));
        app.backend.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(failed, INT_PTR(SE_ERR_NOASSOC));
    EXPECT_EQ(succeeded, 33);
    EXPECT_EQ(seenFiles, (std::vector<std::optional<std::string>>{"http://www.example.org/", "http://www.example.org/a"}));
    ASSERT_EQ(app.backend.ShellLaunches().size(), 2u);
    EXPECT_EQ(app.backend.ShellLaunches()[0].result, INT_PTR(SE_ERR_NOASSOC));
    EXPECT_EQ(app.backend.ShellLaunches()[1].result, 33);
    EXPECT_TRUE(app.backend.OpenedDocuments().empty());
    EXPECT_TRUE(app.backend.MessageBoxes().empty());
    EXPECT_TRUE(enabledAfter);
    EXPECT_EQ(activeAfter, activeBefore);
    EXPECT_EQ(focusAfter, focusBefore);
    // Still one top-level window: the failed launch opened no message box or other window.
    EXPECT_EQ(topLevelsAfter, 1u);
}

}  // namespace
