#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "winlayer/DialogWindow.h"
#include "winlayer/Input.h"

namespace {

int FocusId(const TestDialog& dialog)
{
    HWND focus = dialog.GetSafeHwnd()->AsDialog()->Focus();
    return focus ? focus->Id() : -1;
}

TEST(Clicks, OnlyEnabledVisibleButtonsTakeClicks)
{
    Session session;
    TestDialog dialog;
    session.backend.Queue([&] {
        session.backend.Click(fixture::kButtonA);
        session.backend.Click(fixture::kButtonC);       // created disabled
        session.backend.Click(fixture::kHiddenButton);  // created hidden
        dialog.m_a.EnableWindow(FALSE);
        session.backend.Click(fixture::kButtonA);
        dialog.m_a.EnableWindow(TRUE);
        dialog.m_b.ShowWindow(SW_HIDE);
        session.backend.Click(fixture::kButtonB);
        dialog.m_b.ShowWindow(SW_SHOW);
        session.backend.Click(fixture::kButtonB);
        session.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.clicks, (std::vector<int>{fixture::kButtonA, fixture::kButtonB}));
}

TEST(Clicks, AReleaseOutsideTheButtonIsNoClick)
{
    Session session;
    TestDialog dialog;
    session.backend.Queue([&] {
        session.backend.Press(fixture::kButtonA);
        winlayer::Input::MouseUp(*dialog.GetSafeHwnd(), 290, 230);
        session.backend.Press(fixture::kButtonB);
        session.backend.Release(fixture::kButtonB);
        session.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.clicks, std::vector<int>{fixture::kButtonB});
}

TEST(Clicks, APictureStaticWithoutNotifyLetsClicksThroughToTheButtonBelow)
{
    Session session;
    TestDialog dialog;
    int hitOverNotice = 0;
    session.backend.Queue([&] {
        // The button lies below the background in z-order, inside its picture.
        session.backend.Click(fixture::kButtonUnder);
        winlayer::PixelRect notice = ControlRect(dialog, fixture::kNoticeStatic);
        HWND hit = winlayer::Input::HitTest(*dialog.GetSafeHwnd(), notice.left + 1, notice.top + 1);
        hitOverNotice = hit ? hit->Id() : 0;
        session.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.clicks, std::vector<int>{fixture::kButtonUnder});
    EXPECT_EQ(hitOverNotice, fixture::kNoticeStatic);  // SS_NOTIFY keeps it
}

TEST(Clicks, ADisabledOwnerTakesNoInputWhileItsDialogRuns)
{
    Session session;
    TestDialog main;
    session.app.m_pMainWnd = &main;
    main.onClick = [&](TestDialog&, int id) {
        if (id != fixture::kButtonA)
            return;
        TestDialog nested(fixture::kNestedDialog);
        session.backend.Queue([&] {
            winlayer::PixelRect b = ControlRect(main, fixture::kButtonB);
            winlayer::Input::MouseDown(*main.GetSafeHwnd(), b.left + 2, b.top + 2);
            winlayer::Input::MouseUp(*main.GetSafeHwnd(), b.left + 2, b.top + 2);
            winlayer::Input::KeyDown(*main.GetSafeHwnd(), VK_ESCAPE, false);
            session.backend.PressKey(VK_ESCAPE);  // reaches the nested dialog
        });
        nested.DoModal();
    };
    session.backend.Queue([&] {
        session.backend.Click(fixture::kButtonA);
        session.backend.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(main.DoModal(), IDCANCEL);
    EXPECT_EQ(main.clicks, std::vector<int>{fixture::kButtonA});
}

TEST(Keys, TabAndShiftTabVisitVisibleEnabledTabStopsInTemplateOrder)
{
    Session session;
    TestDialog dialog;
    std::vector<int> forward, backward;
    session.backend.Queue([&] {
        forward.push_back(FocusId(dialog));
        for (int i = 0; i < 5; ++i) {
            session.backend.PressKey(VK_TAB);
            forward.push_back(FocusId(dialog));
        }
        for (int i = 0; i < 2; ++i) {
            session.backend.PressKey(VK_TAB, true);
            backward.push_back(FocusId(dialog));
        }
        session.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    // C is disabled and the hidden button hidden; labels and pictures are no tab stops.
    EXPECT_EQ(forward, (std::vector<int>{IDOK, fixture::kButtonA, fixture::kButtonB, fixture::kButtonUnder,
                                          fixture::kPushButton, IDOK}));
    EXPECT_EQ(backward, (std::vector<int>{fixture::kPushButton, fixture::kButtonUnder}));
}

TEST(Keys, SpaceClicksTheFocusedButton)
{
    Session session;
    TestDialog dialog;
    session.backend.Queue([&] {
        session.backend.PressKey(VK_TAB);
        session.backend.PressKey(VK_SPACE);
        session.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.clicks, std::vector<int>{fixture::kButtonA});
}

TEST(Keys, DisablingOrHidingTheFocusedControlMovesTheFocusOn)
{
    Session session;
    TestDialog dialog;
    int afterDisable = 0, afterHide = 0;
    session.backend.Queue([&] {
        dialog.m_a.SetFocus();
        dialog.m_a.EnableWindow(FALSE);
        afterDisable = FocusId(dialog);
        dialog.m_b.ShowWindow(SW_HIDE);
        afterHide = FocusId(dialog);
        session.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(afterDisable, fixture::kButtonB);
    EXPECT_EQ(afterHide, fixture::kButtonUnder);
}

TEST(SystemCommands, MaximizeArrivesAsASystemCommandThatAHandlerCanRefuse)
{
    Session session;
    TestDialog dialog;
    dialog.refuseMaximize = true;
    CRect before, after;
    session.backend.Queue([&] {
        dialog.GetWindowRect(&before);
        session.backend.SendSystemCommand(SC_MAXIMIZE);
        session.backend.SendSystemCommand(SC_MAXIMIZE | HTCAPTION);  // double click on the caption
        dialog.GetWindowRect(&after);
        session.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.systemCommands, (std::vector<UINT>{SC_MAXIMIZE, 0xF032u}));
    EXPECT_EQ(after, before);
}

TEST(SystemCommands, DefaultProcessingMaximizesMinimizesAndCloses)
{
    Session session;
    TestDialog dialog;
    CRect maximized;
    bool iconic = false, restored = true;
    session.backend.Queue([&] {
        session.backend.SendSystemCommand(SC_MAXIMIZE);
        dialog.GetWindowRect(&maximized);
        session.backend.SendSystemCommand(SC_RESTORE);
        session.backend.SendSystemCommand(SC_MINIMIZE);
        iconic = dialog.IsIconic();
        session.backend.SendSystemCommand(SC_RESTORE);
        restored = !dialog.IsIconic();
        session.backend.SendSystemCommand(SC_CLOSE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(maximized, CRect(0, 0, 1024, 768));
    EXPECT_TRUE(iconic);
    EXPECT_TRUE(restored);
}

}  // namespace
