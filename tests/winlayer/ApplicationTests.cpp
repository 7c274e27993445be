/*
 * Tests the application entry point and the string type against a headless backend. Each test
 * builds the app object and queues backend actions that the modal loop runs once it starts. The
 * test then runs a dialog with DoModal and checks values recorded inside the callbacks. The queued
 * lambdas are the only way input reaches a running loop, and each ends with Escape, Enter or a
 * click so that DoModal returns.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "TestDialogs.h"

namespace {

// Runs like the program's application: the main dialog modally from InitInstance.
class RunningApp : public CWinApp {
public:
    // These flags are set inside the overrides and read after WinMain returns, because by then the
    // dialog and its loop are gone.
    bool ran = false;
    bool runCalled = false;
    INT_PTR modalResult = 0;
    bool mainWndWasTheDialog = false;
    winlayer::HeadlessBackend* backend = nullptr;

    BOOL InitInstance() override
    {
        AfxEnableControlContainer();
        Enable3dControls();
        TestDialog dialog;
        m_pMainWnd = &dialog;
        // Taken while the dialog is alive: after DoModal its window is destroyed and the main
        // window pointer is cleared again.
        mainWndWasTheDialog = AfxGetMainWnd() == &dialog;
        // Queued before DoModal because the modal loop is what runs queued work; Escape ends that
        // run with IDCANCEL.
        backend->Queue([this] { backend->PressKey(VK_ESCAPE); });
        modalResult = dialog.DoModal();
        ran = true;
        // Returning FALSE makes WinMain skip Run and go straight to ExitInstance, whose 7 becomes
        // WinMain's own return value.
        return FALSE;
    }
    int Run() override
    {
        runCalled = true;
        return CWinApp::Run();
    }
    int ExitInstance() override { return 7; }
};

TEST(Application, InitInstanceReturningFalseEndsWithoutALoopOfItsOwn)
{
    winlayer::HeadlessBackend backend;
    RunningApp app;
    app.backend = &backend;
    char name[] = "/usr/games/corvex";
    char* argv[] = {name, nullptr};
    // Called with argc 1 and a null-terminated argv. The expected 7 can only come from
    // ExitInstance, and runCalled must stay false.
    EXPECT_EQ(WinMain(1, argv), 7);
    EXPECT_TRUE(app.ran);
    EXPECT_FALSE(app.runCalled);
    EXPECT_EQ(app.modalResult, IDCANCEL);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_TRUE(app.mainWndWasTheDialog);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST(Application, MessageBoxesAreModalTitledWithTheProgramNameAndAnsweredOk)
{
    // The title is the path's last component with its last extension cut. Both backslashes and
    // slashes separate components, so "./corvex.test.bin" gives "corvex.test".
    struct Case {
        const char* programPath;
        const char* title;
    } cases[] = {
        {"C:\\GAMES\\CORVEX.EXE", "CORVEX"},
        {"/usr/bin/corvex", "corvex"},
        {"./corvex.test.bin", "corvex.test"},  // only the last extension goes
    };
    for (const Case& c : cases) {
        AppUnderTest app;
        app.winApp.SetProgramPath(c.programPath);
        TestDialog dialog;
        app.winApp.m_pMainWnd = &dialog;
        int result = 0;
        dialog.onClick = [&](TestDialog&, int) { result = AfxMessageBox("Please select cards first.", MB_OK); };
        bool enabledAfter = false;
        app.backend.Queue([&] {
            app.backend.Click(fixture::kButtonA);
            // Read after Click returns, that is after the box was answered: the owner was disabled
            // while the box showed and must be enabled again by now.
            enabledAfter = dialog.IsWindowEnabled();
            app.backend.PressKey(VK_ESCAPE);
        });
        dialog.DoModal();
        ASSERT_EQ(app.backend.MessageBoxes().size(), 1u);
        const auto& box = app.backend.MessageBoxes()[0];
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.text, "Please select cards first.");
        EXPECT_EQ(box.type, MB_OK);
        EXPECT_TRUE(box.ownerWasDisabled);
        EXPECT_TRUE(enabledAfter);
        EXPECT_EQ(result, int(IDOK));
    }
}

TEST(String, FormatFollowsPrintf)
{
    struct Case {
        double win, tie;
        const char* expected;
    } cases[] = {
        {50.0, 0.0, "50.00%\r\n0.00%"},
        {100.0, 100.0, "100.00%\r\n100.00%"},
        {0.125, 33.3333333, "0.12%\r\n33.33%"},  // 0.125 is exact: ties go to even
        {99.995000001, 0.005000001, "100.00%\r\n0.01%"},
    };
    for (const Case& c : cases) {
        CString text;
        // %.2lf gives two decimals and %% a literal percent sign. 99.995000001 rounds up to 100.00
        // and 0.005000001 to 0.01, as printf does.
        text.Format("%.2lf%%\r\n%.2lf%%", c.win, c.tie);
        EXPECT_EQ(text, c.expected);
    }
    // Lengths around the short texts' buffer and far past it come out whole.
    for (int width : {127, 128, 129, 1000}) {
        CString wide;
        wide.Format("%*d|", width, 7);
        // Width minus one blanks come before the 7; for example, 127 gives 126 blanks and then
        // "7|".
        EXPECT_EQ(wide, (std::string(std::size_t(width) - 1, ' ') + "7|").c_str()) << width;
    }
    CString text("abc");
    text.Empty();
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(text, "");
}

TEST(String, FormatUsesAPointWhateverTheLocale)
{
    const char* commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"};
    const char* chosen = nullptr;
    for (const char* locale : commaLocales) {
        // setlocale returns null for a locale that is not installed, so the first one that exists
        // is kept.
        if (std::setlocale(LC_NUMERIC, locale)) {
            chosen = locale;
            break;
        }
    }
    if (!chosen)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    CString text;
    text.Format("%.2f", 12.5);
    // Restored before the check so that the comma locale never reaches later tests.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(text, "12.50");
}

TEST(String, PiecesAndSearch)
{
    CString text("Hungary");
    EXPECT_EQ(text.GetLength(), 7);
    EXPECT_EQ(text.Left(3), "Hun");
    EXPECT_EQ(text.Mid(3), "gary");
    EXPECT_EQ(text.Right(2), "ry");
    EXPECT_EQ(text.Find('g'), 3);
    EXPECT_EQ(text.Find("xyz"), -1);
    // A count past the length gives the whole string rather than failing.
    EXPECT_EQ(text.Left(99), "Hungary");
    EXPECT_EQ(text + "!", "Hungary!");
}

}  // namespace
