/*
 * Checks how pointer and key input reach dialog controls and how system commands are handled. It
 * uses the same fixture dialog and queued backend actions as the dialog tests. The fixture records
 * clicks in its clicks list and system commands in systemCommands, and the tests compare those
 * lists after DoModal returns.
 */
#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "winlayer/core/DialogWindow.h"
#include "winlayer/core/Input.h"

namespace {

// Id of the control holding the dialog's focus, or -1 when none holds it.
int FocusId(const TestDialog& dialog)
{
    HWND focus = dialog.GetSafeHwnd()->AsDialog()->Focus();
    return focus ? focus->Id() : -1;
}

TEST(Clicks, OnlyEnabledVisibleButtonsTakeClicks)
{
    AppUnderTest app;
    TestDialog dialog;
    app.backend.Queue([&] {
        // Only A's first click and B's last click count. C and the hidden button never take
        // clicks, and neither does A while disabled or B while hidden.
        app.backend.Click(fixture::kButtonA);
        app.backend.Click(fixture::kButtonC);       // created disabled
        app.backend.Click(fixture::kHiddenButton);  // created hidden
        dialog.m_a.EnableWindow(FALSE);
        app.backend.Click(fixture::kButtonA);
        dialog.m_a.EnableWindow(TRUE);
        dialog.m_b.ShowWindow(SW_HIDE);
        app.backend.Click(fixture::kButtonB);
        dialog.m_b.ShowWindow(SW_SHOW);
        app.backend.Click(fixture::kButtonB);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.clicks, (std::vector<int>{fixture::kButtonA, fixture::kButtonB}));
}

TEST(Clicks, AReleaseOutsideTheButtonIsNoClick)
{
    AppUnderTest app;
    TestDialog dialog;
    app.backend.Queue([&] {
        app.backend.Press(fixture::kButtonA);
        // A is pressed and released away from it, so it gets no click; B is pressed and released
        // on itself.
        winlayer::Input::MouseUp(*dialog.GetSafeHwnd(), 290, 230);
        app.backend.Press(fixture::kButtonB);
        app.backend.Release(fixture::kButtonB);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.clicks, std::vector<int>{fixture::kButtonB});
}

TEST(Clicks, APictureStaticWithoutNotifyLetsClicksThroughToTheButtonBelow)
{
    AppUnderTest app;
    TestDialog dialog;
    int hitOverNotice = 0;
    app.backend.Queue([&] {
        // The button lies below the background in z-order, inside its picture.
        app.backend.Click(fixture::kButtonUnder);
        winlayer::PixelRect notice = ControlRect(dialog, fixture::kNoticeStatic);
        // HitTest gives the control that takes the pointer at a point, checked here at the notice
        // static's top-left corner.
        HWND hit = winlayer::Input::HitTest(*dialog.GetSafeHwnd(), notice.left + 1, notice.top + 1);
        hitOverNotice = hit ? hit->Id() : 0;
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.clicks, std::vector<int>{fixture::kButtonUnder});
    EXPECT_EQ(hitOverNotice, fixture::kNoticeStatic);  // SS_NOTIFY keeps it
}

TEST(Clicks, ADisabledOwnerTakesNoInputWhileItsDialogRuns)
{
    AppUnderTest app;
    TestDialog main;
    app.winApp.m_pMainWnd = &main;
    main.onClick = [&](TestDialog&, int id) {
        if (id != fixture::kButtonA)
            return;
        TestDialog nested(fixture::kNestedDialog);
        app.backend.Queue([&] {
            winlayer::PixelRect b = ControlRect(main, fixture::kButtonB);
            // Sent straight to the disabled main window: both the click on B and the Escape must
            // be ignored, leaving main's clicks at A only.
            winlayer::Input::MouseDown(*main.GetSafeHwnd(), b.left + 2, b.top + 2);
            winlayer::Input::MouseUp(*main.GetSafeHwnd(), b.left + 2, b.top + 2);
            winlayer::Input::KeyDown(*main.GetSafeHwnd(), VK_ESCAPE, false);
            app.backend.PressKey(VK_ESCAPE);  // reaches the nested dialog
        });
        nested.DoModal();
    };
    app.backend.Queue([&] {
        app.backend.Click(fixture::kButtonA);
        app.backend.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(main.DoModal(), IDCANCEL);
    EXPECT_EQ(main.clicks, std::vector<int>{fixture::kButtonA});
}

TEST(Keys, TabAndShiftTabVisitVisibleEnabledTabStopsInTemplateOrder)
{
    AppUnderTest app;
    TestDialog dialog;
    std::vector<int> forward, backward;
    app.backend.Queue([&] {
        forward.push_back(FocusId(dialog));
        // Five Tabs from IDOK pass the four other stops and come back to IDOK, so the order wraps
        // around.
        for (int i = 0; i < 5; ++i) {
            app.backend.PressKey(VK_TAB);
            forward.push_back(FocusId(dialog));
        }
        for (int i = 0; i < 2; ++i) {
            // Shift-Tab from IDOK goes back to the push button, and then to the button under the
            // picture.
            app.backend.PressKey(VK_TAB, true);
            backward.push_back(FocusId(dialog));
        }
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    // C is disabled and the hidden button hidden; labels and pictures are no tab stops.
    EXPECT_EQ(forward, (std::vector<int>{IDOK, fixture::kButtonA, fixture::kButtonB, fixture::kButtonUnder,
                                          fixture::kPushButton, IDOK}));
    EXPECT_EQ(backward, (std::vector<int>{fixture::kPushButton, fixture::kButtonUnder}));
}

TEST(Keys, SpaceClicksTheFocusedButton)
{
    AppUnderTest app;
    TestDialog dialog;
    app.backend.Queue([&] {
        // Tab moves the focus from IDOK to A, so Space clicks A.
        app.backend.PressKey(VK_TAB);
        app.backend.PressKey(VK_SPACE);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.clicks, std::vector<int>{fixture::kButtonA});
}

TEST(Keys, DisablingOrHidingTheFocusedControlMovesTheFocusOn)
{
    AppUnderTest app;
    TestDialog dialog;
    int afterDisable = 0, afterHide = 0;
    app.backend.Queue([&] {
        dialog.m_a.SetFocus();
        // Disabling A moves the focus to the next tab stop, B; hiding B then moves it on to the
        // button under the picture.
        dialog.m_a.EnableWindow(FALSE);
        afterDisable = FocusId(dialog);
        dialog.m_b.ShowWindow(SW_HIDE);
        afterHide = FocusId(dialog);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(afterDisable, fixture::kButtonB);
    EXPECT_EQ(afterHide, fixture::kButtonUnder);
}

TEST(SystemCommands, MaximizeArrivesAsASystemCommandThatAHandlerCanRefuse)
{
    AppUnderTest app;
    TestDialog dialog;
    dialog.refuseMaximize = true;
    CRect before, after;
    app.backend.Queue([&] {
        dialog.GetWindowRect(&before);
        app.backend.SendSystemCommand(SC_MAXIMIZE);
        // Both commands are recorded even though they are refused, and the caption's HTCAPTION
        // bits stay in the recorded value.
        app.backend.SendSystemCommand(SC_MAXIMIZE | HTCAPTION);  // double click on the caption
        dialog.GetWindowRect(&after);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.systemCommands, (std::vector<UINT>{SC_MAXIMIZE, 0xF032u}));
    EXPECT_EQ(after, before);
}

TEST(SystemCommands, DefaultProcessingMaximizesMinimizesAndCloses)
{
    AppUnderTest app;
    TestDialog dialog;
    CRect maximized;
    bool iconic = false, restored = true;
    app.backend.Queue([&] {
        // Default processing fills the 1024 x 768 work area; SC_CLOSE then ends the run as Escape
        // would, with IDCANCEL.
        app.backend.SendSystemCommand(SC_MAXIMIZE);
        dialog.GetWindowRect(&maximized);
        app.backend.SendSystemCommand(SC_RESTORE);
        app.backend.SendSystemCommand(SC_MINIMIZE);
        iconic = dialog.IsIconic();
        app.backend.SendSystemCommand(SC_RESTORE);
        restored = !dialog.IsIconic();
        app.backend.SendSystemCommand(SC_CLOSE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(maximized, CRect(0, 0, 1024, 768));
    EXPECT_TRUE(iconic);
    EXPECT_TRUE(restored);
}

}  // namespace
