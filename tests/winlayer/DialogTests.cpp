#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/DialogBuilder.h"
#include "winlayer/core/DialogUnits.h"
#include "winlayer/core/DialogWindow.h"
#include "winlayer/core/GdiObjects.h"

namespace {

using winlayer::PixelRect;

TEST(DialogUnits, ConvertWithBaseUnitsSixAndThirteenRoundingHalvesUp)
{
    struct Case {
        int units;
        int x, y;
    } cases[] = {
        {0, 0, 0},       {1, 2, 2},        // 1.5 -> 2, 1.625 -> 2
        {32, 48, 52},    {18, 27, 29},     // 29.25 -> 29
        {447, 671, 726}, {370, 555, 601},  // 670.5 -> 671, 601.25 -> 601
        {415, 623, 674}, {14, 21, 23},     // 622.5 -> 623, 22.75 -> 23
        {211, 317, 343}, {350, 525, 569},  // 316.5 -> 317, 568.75 -> 569
        {-1, -1, -2},                      // -1.5 -> -1, -1.625 -> -2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(winlayer::DialogUnitsToPixelsX(c.units), c.x) << c.units;
        EXPECT_EQ(winlayer::DialogUnitsToPixelsY(c.units), c.y) << c.units;
    }
}

TEST(DialogTemplate, ControlsAreCreatedInTemplateOrderWithPixelRectangles)
{
    winlayer::HeadlessBackend backend;
    auto dialog = winlayer::BuildDialog(*winlayer::FindDialogTemplate(fixture::kMainDialog));
    std::vector<int> ids;
    for (const auto& child : dialog->Children())
        ids.push_back(child->Id());
    EXPECT_EQ(ids, (std::vector<int>{IDOK, fixture::kButtonA, fixture::kButtonB, fixture::kButtonC, fixture::kLabel,
                                      fixture::kBackground, fixture::kButtonUnder, fixture::kPushButton,
                                      fixture::kHiddenButton, fixture::kNoticeStatic}));
    // OK: 140, 120, 40 x 14 dialog units.
    EXPECT_EQ(dialog->ChildById(IDOK)->Rect(), (PixelRect{210, 195, 270, 218}));
    // A picture static takes its picture's size, whatever the template says.
    EXPECT_EQ(dialog->ChildById(fixture::kBackground)->Rect(), (PixelRect{0, 0, 100, 120}));
    EXPECT_FALSE(dialog->ChildById(fixture::kHiddenButton)->IsVisible());
    EXPECT_FALSE(dialog->ChildById(fixture::kButtonC)->IsEnabled());
    EXPECT_EQ(dialog->ChildById(fixture::kLabel)->Style(), WS_CHILD | WS_VISIBLE | WS_BORDER | WS_GROUP | SS_CENTER);
    // 200 x 150 units of client area inside caption 19, dialog frame 3 and client edge 2.
    EXPECT_EQ(dialog->Rect(), (PixelRect{0, 0, 300 + 10, 244 + 19 + 10}));
    EXPECT_EQ(dialog->ClientRect(), (PixelRect{0, 0, 300, 244}));
}

TEST(Modal, MissingTemplateGivesMinusOneAndLeavesTheOwnerEnabled)
{
    AppUnderTest app;
    TestDialog main;
    app.winApp.m_pMainWnd = &main;
    INT_PTR nested = 0;
    bool mainEnabledAfter = false;
    main.onClick = [&](TestDialog&, int) {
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
        HWND focus = dialog.GetSafeHwnd()->AsDialog()->Focus();
        focused = focus ? focus->Id() : -1;
        app.backend.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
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
    main.onInit = [](TestDialog& d) { d.MoveWindow(100, 80, 400, 300); };
    main.onClick = [&](TestDialog&, int id) {
        if (id != fixture::kButtonA)
            return;
        TestDialog nested(fixture::kNestedDialog);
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
    EXPECT_EQ(CRect(nestedRect), CRect(220, 167, 380, 294));
}

TEST(Modal, ADialogOpenedFromAModalDialogIsOwnedByItAndDisablesIt)
{
    AppUnderTest app;
    TestDialog main;
    app.winApp.m_pMainWnd = &main;
    TestDialog first(fixture::kNestedDialog);
    bool mainEnabled = true, firstEnabled = true, firstEnabledAfter = false, mainEnabledAfter = true;
    HWND secondOwner = nullptr, firstWindow = nullptr;
    CRect firstRect, secondRect;
    first.onClick = [&](TestDialog&, int) {
        TestDialog second(fixture::kNestedDialog);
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
    for (const Case& c : cases) {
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
    EXPECT_EQ(CRect(rect), CRect(0, 0, 310, 273));
}

TEST(Modal, DestroyingADialogsWindowEndsItsRunAndEnablesTheOwnerAgain)
{
    AppUnderTest app;
    TestDialog main;
    app.winApp.m_pMainWnd = &main;
    INT_PTR nestedResult = 0;
    bool ownerEnabledInside = true, ownerEnabledAfter = false;
    HWND nestedWindowAfter = reinterpret_cast<HWND>(1);
    main.onClick = [&](TestDialog&, int) {
        TestDialog nested(fixture::kNestedDialog);
        app.backend.Queue([&] {
            ownerEnabledInside = main.IsWindowEnabled();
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
        dialog.GetDlgItem(fixture::kLabel)->SetWindowText("typed");
        app.backend.PressKey(VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_labelText, "typed");
}

TEST(Modal, ALoopWithoutQueuedInputThrowsAndCleansUp)
{
    AppUnderTest app;
    TestDialog dialog;
    EXPECT_THROW(dialog.DoModal(), winlayer::HeadlessBackend::InputExhausted);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(winlayer::Desktop::The().TopLevels().empty());
}

TEST(Frame, OuterSizeIsSetWithTheTopLeftKeptAndReadBack)
{
    AppUnderTest app;
    TestDialog dialog;
    CRect table, compact, client;
    dialog.onInit = [&](TestDialog& d) {
        CRect rect;
        d.GetWindowRect(&rect);
        d.MoveWindow(rect.left, rect.top, 595, 455);
        d.GetWindowRect(&table);
        d.GetClientRect(&client);
        d.GetWindowRect(&rect);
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
        d.m_a.MoveWindow(7, 9, 20, 10);
        d.m_a.GetWindowRect(&button);
    };
    app.backend.Queue([&] { app.backend.PressKey(VK_ESCAPE); });
    dialog.DoModal();
    EXPECT_EQ(button, CRect(50 + 5 + 7, 60 + 24 + 9, 50 + 5 + 27, 60 + 24 + 19));
}

}  // namespace
