/*
 * Exercises modal dialogs: their results, how they disable and re-enable owners, where they are
 * placed on the screen, and how the frame relates to the client area. Each test queues backend
 * actions before DoModal, and the running modal loop executes them. Actions queued inside a click
 * handler run in the nested dialog's loop, so the order of queueing decides which window gets each
 * input. Rectangles are read inside those actions because a dialog's window is destroyed when
 * DoModal returns.
 */
#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "winlayer/core/DialogWindow.h"

namespace {

TEST(Modal, MissingTemplateGivesMinusOneAndLeavesTheOwnerEnabled)
{
    AppUnderTest app;
    TestDialog main;
    app.winApp.m_pMainWnd = &main;
    INT_PTR nested = 0;
    bool mainEnabledAfter = false;
    main.onClick = [&](TestDialog&, int) {
        // The template id has no resource, so DoModal gives -1 without opening, and the owner must
        // not be left disabled.
        TestDialog missing(fixture::kMissingDialog);
        nested = missing.DoModal();
        mainEnabledAfter = main.IsWindowEnabled();
    };
    app.backend.Queue([&] {
        app.backend.Click(fixture::kButtonA);
        app.backend.PressKey(VK_ESCAPE);
    });
    main.DoModal();
    EXPECT_EQ(nested, -1);
    EXPECT_TRUE(mainEnabledAfter);
}

TEST(Modal, InitialisationRunsBeforeTheDialogIsShownAndFocusGoesToTheFirstTabStop)
{
    AppUnderTest app;
    TestDialog dialog;
    bool shownAfter = false;
    int focused = 0;
    app.backend.Queue([&] {
        shownAfter = dialog.IsWindowVisible();
        // Focus is asked of the dialog's own window. IDOK is the first visible, enabled tab stop
        // in the fixture's template.
        HWND focus = dialog.GetSafeHwnd()->AsDialog()->Focus();
        focused = focus ? focus->Id() : -1;
        app.backend.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // visibleDuringInit is recorded by the fixture's init hook; false proves the window is shown
    // only after initialisation.
    EXPECT_FALSE(dialog.visibleDuringInit);
    EXPECT_TRUE(shownAfter);
    EXPECT_EQ(focused, int(IDOK));
}

TEST(Modal, NestedDialogDisablesItsOwnerIsCentredOverItAndHandsBackTheInput)
{
    AppUnderTest app;
    TestDialog main;
    app.winApp.m_pMainWnd = &main;
    bool ownerEnabledInside = true;
    CRect mainRect, nestedRect;
    INT_PTR nestedResult = 0;
    // Init moves the main dialog to 100,80 with an outer size of 400 x 300, giving the nested one
    // a known centre.
    main.onInit = [](TestDialog& d) { d.MoveWindow(100, 80, 400, 300); };
    main.onClick = [&](TestDialog&, int id) {
        if (id != fixture::kButtonA)
            return;
        TestDialog nested(fixture::kNestedDialog);
        // Queued inside the click handler, so it runs in the nested dialog's loop while main is
        // disabled; Enter ends the nested dialog with IDOK.
        app.backend.Queue([&] {
            ownerEnabledInside = main.IsWindowEnabled();
            main.GetWindowRect(&mainRect);
            nested.GetWindowRect(&nestedRect);
            app.backend.Click(fixture::kNestedButton);
            app.backend.PressKey(VK_RETURN);
        });
        nestedResult = nested.DoModal();
        EXPECT_EQ(nested.clicks, std::vector<int>{fixture::kNestedButton});
    };
    app.backend.Queue([&] {
        app.backend.Click(fixture::kButtonA);
        // Back in the main window's loop: it takes input again.
        app.backend.Click(fixture::kButtonB);
        app.backend.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(main.DoModal(), IDCANCEL);
    EXPECT_EQ(nestedResult, IDOK);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_EQ(main.clicks, (std::vector<int>{fixture::kButtonA, fixture::kButtonB}));
    // Nested: 150 x 98 client, 160 x 127 outer; centred on (300, 230).
    EXPECT_EQ(CRect(mainRect), CRect(100, 80, 500, 380));
    // The main centre is (100+500)/2 = 300 and (80+380)/2 = 230. Left is 300 - 160/2 = 220 and top
    // is 230 - 127/2 = 167 with integer halving, which gives 220,167 to 380,294.
    EXPECT_EQ(CRect(nestedRect), CRect(220, 167, 380, 294));
}

TEST(Modal, ADialogOpenedFromAModalDialogIsOwnedByItAndDisablesIt)
{
    AppUnderTest app;
    TestDialog main;
    app.winApp.m_pMainWnd = &main;
    TestDialog first(fixture::kNestedDialog);
    // Each flag starts at the opposite of its expected value, so a lambda that never ran fails the
    // test.
    bool mainEnabled = true, firstEnabled = true, firstEnabledAfter = false, mainEnabledAfter = true;
    HWND secondOwner = nullptr, firstWindow = nullptr;
    CRect firstRect, secondRect;
    first.onClick = [&](TestDialog&, int) {
        TestDialog second(fixture::kNestedDialog);
        // Runs in the second dialog's loop: both the main dialog and the first are disabled here,
        // and the second's owner is the first, not the main window.
        app.backend.Queue([&] {
            mainEnabled = main.IsWindowEnabled();
            firstEnabled = first.IsWindowEnabled();
            secondOwner = second.GetSafeHwnd()->Owner();
            firstWindow = first.GetSafeHwnd();
            first.GetWindowRect(&firstRect);
            second.GetWindowRect(&secondRect);
            app.backend.PressKey(VK_ESCAPE);
        });
        second.DoModal();
        firstEnabledAfter = first.IsWindowEnabled();
        mainEnabledAfter = main.IsWindowEnabled();
    };
    main.onClick = [&](TestDialog&, int) {
        app.backend.Queue([&] {
            app.backend.Click(fixture::kNestedButton);
            app.backend.PressKey(VK_ESCAPE);
        });
        // first is declared outside the handler, so its state can still be read after main's loop
        // ends.
        first.DoModal();
    };
    app.backend.Queue([&] {
        app.backend.Click(fixture::kButtonA);
        app.backend.PressKey(VK_ESCAPE);
    });
    main.DoModal();
    EXPECT_FALSE(mainEnabled);
    EXPECT_FALSE(firstEnabled);
    ASSERT_NE(firstWindow, nullptr);
    EXPECT_EQ(secondOwner, firstWindow);
    EXPECT_EQ(CRect(secondRect), CRect(firstRect));  // centred over the first, of the same size
    EXPECT_TRUE(firstEnabledAfter);
    EXPECT_FALSE(mainEnabledAfter);  // the first dialog still runs
}

TEST(Modal, OwnedDialogIsKeptInsideTheWorkArea)
{
    struct Case {
        int ownerX, ownerY;
        CRect expected;
    } cases[] = {
        {-300, -200, CRect(0, 0, 160, 127)},        // owner off the top-left corner
        {900, 650, CRect(864, 641, 1024, 768)},     // owner near the bottom-right corner
    };
    // An owner at -300,-200 (400 x 300) centres at -100,-50, putting the 160 x 127 dialog at
    // -180,-113, which is pushed to 0,0. An owner at 900,650 centres at 1100,800, giving 1020,737,
    // which is pulled back to 864,641 so that the right and bottom edges meet 1024 and 768.
    for (const Case& c : cases) {
        // The screen is 1024 x 800 but the work area ends at 768, so the bottom 32 rows lie
        // outside it.
        winlayer::HeadlessBackend backend({0, 0, 1024, 800}, {0, 0, 1024, 768});
        TestApp app;
        TestDialog main;
        app.m_pMainWnd = &main;
        CRect nestedRect;
        main.onClick = [&](TestDialog&, int) {
            TestDialog nested(fixture::kNestedDialog);
            backend.Queue([&] {
                nested.GetWindowRect(&nestedRect);
                backend.PressKey(VK_ESCAPE);
            });
            nested.DoModal();
        };
        backend.Queue([&] {
            // Moved there from outside: the program itself would keep its caption on the screen.
            main.GetSafeHwnd()->SetRect({c.ownerX, c.ownerY, c.ownerX + 400, c.ownerY + 300});
            backend.Click(fixture::kButtonA);
            backend.PressKey(VK_ESCAPE);
        });
        main.DoModal();
        EXPECT_EQ(CRect(nestedRect), c.expected) << c.ownerX;
    }
}

// A dialog that puts itself off the screen, or is put there from its
// template, opens with its caption within reach.
TEST(CaptionReach, ADialogThatPlacesItselfOffTheScreenOpensWithItsCaptionWithinReach)
{
    struct Case {
        int x, y;
        CRect expected;
    } cases[] = {
        {-1000, -500, CRect(-236, -3, 74, 270)},   // the fixture's dialog is 310 x 273
        {2000, 900, CRect(1258, 900, 1568, 1173)},
        {300, 200, CRect(300, 200, 610, 473)},      // already within reach: kept
    };
    // For -1000,-500 the 310 x 273 dialog moves to -236,-3: 74 columns stay on the screen, and the
    // row at y = 0 below its 3-pixel top frame. For 2000,900 only x changes, to 1258, leaving 22
    // columns on the screen, because its top is already on it.
    for (const Case& c : cases) {
        winlayer::HeadlessBackend backend({0, 0, 1280, 1024}, {0, 0, 1280, 1024});
        TestApp app;
        TestDialog dialog;
        app.m_pMainWnd = &dialog;
        // Moved from the init hook, before the dialog is shown, so the check sees the placement
        // applied when it opens.
        dialog.onInit = [&](TestDialog& d) { d.MoveWindow(c.x, c.y, 310, 273); };
        CRect shown;
        backend.Queue([&] {
            dialog.GetWindowRect(&shown);
            backend.PressKey(VK_ESCAPE);
        });
        dialog.DoModal();
        EXPECT_EQ(shown, c.expected) << c.x << ", " << c.y;
    }
}

TEST(Modal, MainDialogHasNoOwnerAndOpensWhereItsTemplateSays)
{
    AppUnderTest app;
    TestDialog main;
    app.winApp.m_pMainWnd = &main;
    CRect rect;
    app.backend.Queue([&] {
        main.GetWindowRect(&rect);
        app.backend.PressKey(VK_ESCAPE);
    });
    main.DoModal();
    // The template puts the main dialog at the screen's top-left corner, 310 x 273 outside, and a
    // dialog without an owner is not centred.
    EXPECT_EQ(CRect(rect), CRect(0, 0, 310, 273));
}

// Panels along the top or left of the screen: a dialog without an owner opens
// as near its template's place (the screen's top-left corner) as keeps its
// whole frame inside the work area; without them, right at that place.
TEST(Modal, ADialogWithoutAnOwnerOpensWithItsWholeFrameInsideTheWorkArea)
{
    struct Case {
        const char* panels;
        winlayer::PixelRect screen, workArea;
        CRect expected;
    } cases[] = {
        {"none", {0, 0, 1280, 1024}, {0, 0, 1280, 1024}, CRect(0, 0, 310, 273)},
        {"at the bottom", {0, 0, 1280, 1024}, {0, 0, 1280, 984}, CRect(0, 0, 310, 273)},
        {"at the top", {0, 0, 1280, 1024}, {0, 30, 1280, 1024}, CRect(0, 30, 310, 303)},
        {"at the left and top", {0, 0, 1280, 1024}, {60, 30, 1280, 1024}, CRect(60, 30, 370, 303)},
        // Lower than the dialog: its top edge, with the caption, stays in.
        {"at the top of a low screen", {0, 0, 1280, 240}, {0, 30, 1280, 240}, CRect(0, 30, 310, 303)},
    };
    // A work area starting at y = 30 moves the dialog down to 30, and one starting at x = 60 moves
    // it right. A bottom panel changes nothing because the dialog already fits. On the 240-high
    // screen the 273-high dialog cannot fit, and its top stays at 30 rather than being pushed up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panels);
        winlayer::HeadlessBackend backend(c.screen, c.workArea);
        TestApp app;
        TestDialog main;
        app.m_pMainWnd = &main;
        CRect shown;
        backend.Queue([&] {
            main.GetWindowRect(&shown);
            backend.PressKey(VK_ESCAPE);
        });
        main.DoModal();
        EXPECT_EQ(shown, c.expected);
    }
}

TEST(Modal, DestroyingADialogsWindowEndsItsRunAndEnablesTheOwnerAgain)
{
    AppUnderTest app;
    TestDialog main;
    app.winApp.m_pMainWnd = &main;
    INT_PTR nestedResult = 0;
    bool ownerEnabledInside = true, ownerEnabledAfter = false;
    // Starts non-null so that the check below proves GetSafeHwnd returned null after the run.
    HWND nestedWindowAfter = reinterpret_cast<HWND>(1);
    main.onClick = [&](TestDialog&, int) {
        TestDialog nested(fixture::kNestedDialog);
        app.backend.Queue([&] {
            ownerEnabledInside = main.IsWindowEnabled();
            // Destroying the window ends the nested run without EndDialog, so DoModal gives -1 and
            // the owner is enabled again.
            nested.DestroyWindow();
        });
        nestedResult = nested.DoModal();
        nestedWindowAfter = nested.GetSafeHwnd();
        ownerEnabledAfter = main.IsWindowEnabled();
    };
    app.backend.Queue([&] {
        app.backend.Click(fixture::kButtonA);
        app.backend.Click(fixture::kButtonB);  // the main window takes input again
        app.backend.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(main.DoModal(), IDCANCEL);
    EXPECT_EQ(nestedResult, -1);
    EXPECT_EQ(nestedWindowAfter, nullptr);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_TRUE(ownerEnabledAfter);
    EXPECT_EQ(main.clicks, (std::vector<int>{fixture::kButtonA, fixture::kButtonB}));
}

TEST(Modal, DestroyingTheWindowAfterEndDialogKeepsTheResult)
{
    AppUnderTest app;
    TestDialog dialog;
    app.backend.Queue([&] {
        // EndDialog fixes the result first, and the destruction that follows must not turn it into
        // -1.
        dialog.EndDialog(IDOK);
        dialog.DestroyWindow();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

TEST(Modal, MainWindowPointerIsClearedWhenItsWindowIsDestroyed)
{
    AppUnderTest app;
    TestDialog main;
    app.winApp.m_pMainWnd = &main;
    CWnd* duringRun = nullptr;
    app.backend.Queue([&] {
        // Read during the run, while the pointer still names the dialog; it is cleared only when
        // the window goes away at the end.
        duringRun = app.winApp.m_pMainWnd;
        app.backend.PressKey(VK_ESCAPE);
    });
    main.DoModal();
    EXPECT_EQ(duringRun, &main);
    EXPECT_EQ(app.winApp.m_pMainWnd, nullptr);
    EXPECT_EQ(main.GetSafeHwnd(), nullptr);
}

TEST(Modal, EndingKeysAndCommands)
{
    struct Case {
        const char* what;
        std::function<void(winlayer::HeadlessBackend&)> act;
        // With swallowOk, Enter is counted in okCalls but does not end the run, so a later Escape
        // gives IDCANCEL.
        bool swallowOk;
        INT_PTR result;
        int okCalls;
    } cases[] = {
        {"Esc", [](auto& b) { b.PressKey(VK_ESCAPE); }, false, IDCANCEL, 0},
        {"close command", [](auto& b) { b.SendSystemCommand(SC_CLOSE); }, false, IDCANCEL, 0},
        {"Enter", [](auto& b) { b.PressKey(VK_RETURN); }, false, IDOK, 1},
        {"OK button", [](auto& b) { b.Click(IDOK); }, false, IDOK, 1},
        {"Enter swallowed, then Esc", [](auto& b) { b.PressKey(VK_RETURN); b.PressKey(VK_ESCAPE); }, true, IDCANCEL, 1},
    };
    for (const Case& c : cases) {
        AppUnderTest app;
        TestDialog dialog;
        dialog.swallowOk = c.swallowOk;
        // Escape and SC_CLOSE end with IDCANCEL without reaching the OK handler. Enter and the OK
        // button each go through it once.
        app.backend.Queue([&] { c.act(app.backend); });
        EXPECT_EQ(dialog.DoModal(), c.result) << c.what;
        EXPECT_EQ(dialog.okCalls, c.okCalls) << c.what;
    }
}

TEST(Modal, OkSavesTheControlsIntoTheMembersBeforeEnding)
{
    AppUnderTest app;
    TestDialog dialog;
    app.backend.Queue([&] {
        // The text is put straight into the control; the OK path behind Enter copies it into
        // m_labelText before the dialog closes.
        dialog.GetDlgItem(fixture::kLabel)->SetWindowText("typed");
        app.backend.PressKey(VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_labelText, "typed");
}

TEST(Frame, OuterSizeIsSetWithTheTopLeftKeptAndReadBack)
{
    AppUnderTest app;
    TestDialog dialog;
    CRect table, compact, client;
    dialog.onInit = [&](TestDialog& d) {
        CRect rect;
        d.GetWindowRect(&rect);
        // At 595 x 455 outside, the client is 10 narrower (a frame of 3 plus a client edge of 2 on
        // each side). It is 29 lower: 3 + 19 caption + 2 above, and 3 + 2 below. That gives 585 x
        // 426.
        d.MoveWindow(rect.left, rect.top, 595, 455);
        d.GetWindowRect(&table);
        d.GetClientRect(&client);
        d.GetWindowRect(&rect);
        // This overload takes right and bottom, not a size, so it gives 240 x 480 from the kept
        // top-left corner.
        d.MoveWindow(CRect(rect.left, rect.top, rect.left + 240, rect.top + 480));
        d.GetWindowRect(&compact);
    };
    app.backend.Queue([&] { app.backend.PressKey(VK_ESCAPE); });
    dialog.DoModal();
    EXPECT_EQ(table, CRect(0, 0, 595, 455));
    EXPECT_EQ(client, CRect(0, 0, 585, 426));
    EXPECT_EQ(compact, CRect(0, 0, 240, 480));
}

TEST(Frame, ControlRectanglesOnTheScreenAreOffsetByTheFrame)
{
    AppUnderTest app;
    TestDialog dialog;
    CRect button;
    dialog.onInit = [&](TestDialog& d) {
        d.MoveWindow(50, 60, 400, 300);
        // Control coordinates are client-relative. On the screen they add the dialog's position
        // plus the frame's 5 on the left and 24 on top, so 7,9 becomes 62,93.
        d.m_a.MoveWindow(7, 9, 20, 10);
        d.m_a.GetWindowRect(&button);
    };
    app.backend.Queue([&] { app.backend.PressKey(VK_ESCAPE); });
    dialog.DoModal();
    EXPECT_EQ(button, CRect(50 + 5 + 7, 60 + 24 + 9, 50 + 5 + 27, 60 + 24 + 19));
}

}  // namespace
