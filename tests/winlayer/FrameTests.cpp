// The frame the layer draws around top-level windows: how it is painted, and
// how the caption and its boxes answer the pointer (where its parts lie and
// which boxes each style gets: core/WindowFrameTests.cpp). The fixture's main dialog is 310 x 273 outside, with a
// dialog frame of 3, a caption of 19 and a client edge of 2.

#include <optional>

#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/GdiObjects.h"
#include "winlayer/core/Input.h"
#include "winlayer/core/WindowFrame.h"
#include "winlayer/graphics/ClassicColours.h"

namespace {

using winlayer::FramePart;
using winlayer::PixelRect;
using winlayer::Rgb;
namespace classic = winlayer::classic;

// 310 x 273 is the main dialog's outer size, and the box columns follow from it. Close is at 310 -
// 3 - 2 - 16 = 289, maximize at 289 - 2 - 16 = 271, and minimize at 271 - 16 = 255.
constexpr int kWidth = 310, kHeight = 273;

// Boxes of 16 x 14 from y = 5; the close box 2 pixels in from the frame, the
// others 2 pixels left of it, side by side.
constexpr int kCloseX = 289, kMaximizeX = 271, kMinimizeX = 255, kBoxY = 5;

// What the fixture's main dialog shows of its frame.
struct FrameSeen {
    // Each sample is optional, so one that was never taken compares unequal to every colour
    // instead of matching a default.
    std::optional<Rgb> bar, boxFace, boxTopLeft, boxBottomRight, icon, outerCorner, clientEdge;
};

// Samples single pixels of the outer image. These are the bar at y = 4 inside the 19-high caption
// below the 3-pixel frame, and the close box's face, top-left and bottom-right (15,13 in a 16 x 14
// box). The others are the icon at 12,12, the frame corner, and 3,22, the first row of the client
// edge.
FrameSeen LookAtFrame(AppUnderTest& app, const CWnd& dialog)
{
    const winlayer::Image& outer = *app.backend.OuterScreen(*dialog.GetSafeHwnd());
    return {outer.At(150, 4),
            outer.At(kCloseX + 2, kBoxY + 2),
            outer.At(kCloseX, kBoxY),
            outer.At(kCloseX + 15, kBoxY + 13),
            outer.At(12, 12),
            outer.At(0, 0),
            outer.At(3, 22)};
}

TEST(FramePainting, TheActiveWindowsCaptionIsDarkBlueAndEveryOtherOneGrey)
{
    AppUnderTest app;
    TestDialog main;
    app.winApp.m_pMainWnd = &main;
    std::optional<Rgb> mainBefore, mainBehindNested, nested, mainAfter, mainInBackground;
    main.onClick = [&](TestDialog&, int) {
        TestDialog nestedDialog(fixture::kNestedDialog);
        app.backend.Queue([&] {
            // Runs in the nested dialog's loop: the main dialog, disabled behind it, should show
            // the inactive caption, while the nested one's bar is sampled at 50,4.
            mainBehindNested = app.backend.OuterScreen(*main.GetSafeHwnd())->At(150, 4);
            nested = app.backend.OuterScreen(*nestedDialog.GetSafeHwnd())->At(50, 4);
            app.backend.PressKey(VK_ESCAPE);
        });
        nestedDialog.DoModal();
    };
    app.backend.Queue([&] {
        mainBefore = app.backend.OuterScreen(*main.GetSafeHwnd())->At(150, 4);
        app.backend.Click(fixture::kButtonA);
        mainAfter = app.backend.OuterScreen(*main.GetSafeHwnd())->At(150, 4);
        winlayer::Desktop::The().SetApplicationActive(false);  // another program took the keyboard
        // UpdateWindow repaints the frame so that the sample reflects the new activation state.
        main.UpdateWindow();
        mainInBackground = app.backend.OuterScreen(*main.GetSafeHwnd())->At(150, 4);
        winlayer::Desktop::The().SetApplicationActive(true);
        app.backend.PressKey(VK_ESCAPE);
    });
    main.DoModal();
    EXPECT_EQ(mainBefore, classic::kActiveCaption);
    EXPECT_EQ(mainBehindNested, classic::kInactiveCaption);
    EXPECT_EQ(nested, classic::kActiveCaption);
    EXPECT_EQ(mainAfter, classic::kActiveCaption);
    EXPECT_EQ(mainInBackground, classic::kInactiveCaption);
}

TEST(FramePainting, RaisedFrameCaptionIconBoxesAndSunkenClientEdge)
{
    AppUnderTest app;
    TestDialog dialog;
    // The icon is set during init so that the first paint already draws it, where 12,12 samples
    // it.
    dialog.onInit = [&](TestDialog& d) { d.SetIcon(app.winApp.LoadIcon(fixture::kIcon), FALSE); };
    FrameSeen seen;
    app.backend.Queue([&] {
        seen = LookAtFrame(app, dialog);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(seen.outerCorner, classic::kLight);
    EXPECT_EQ(seen.bar, classic::kActiveCaption);
    EXPECT_EQ(seen.icon, fixture::kIconColour);
    EXPECT_EQ(seen.boxFace, classic::kFace);
    EXPECT_EQ(seen.boxTopLeft, classic::kLight);
    EXPECT_EQ(seen.boxBottomRight, classic::kDarkShadow);
    EXPECT_EQ(seen.clientEdge, classic::kShadow);
}

// The caption text keeps its leading blanks, which place it, in white on the bar.
TEST(FramePainting, CaptionTextStartsAfterTheIconAndLeadingBlanksMoveItRight)
{
    AppUnderTest app;
    TestDialog dialog;
    auto firstTextColumn = [&] {
        const winlayer::Image& outer = *app.backend.OuterScreen(*dialog.GetSafeHwnd());
        for (int x = 3; x < kMinimizeX; ++x) {  // inside the frame's white edge, left of the boxes
            // Rows 3 to 20 cover the caption below the top frame. The scan goes column by column,
            // so the first hit is the leftmost text column.
            for (int y = 3; y < 21; ++y) {
                if (outer.At(x, y) == classic::kCaptionText)
                    return x;
            }
        }
        return -1;
    };
    int plain = -1, blanked = -1;
    app.backend.Queue([&] {
        dialog.SetWindowText("Dialog");
        dialog.UpdateWindow();
        plain = firstTextColumn();
        // The six leading blanks are drawn as space, so the text starts more than 10 columns
        // further right.
        dialog.SetWindowText("      Dialog");
        dialog.UpdateWindow();
        blanked = firstTextColumn();
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_GE(plain, 5);     // without an icon, just inside the bar
    EXPECT_LT(plain, 12);
    EXPECT_GT(blanked, plain + 10);
}

TEST(CaptionBoxes, APressSinksTheBoxAndOnlyAReleaseOverItSendsItsCommand)
{
    struct Case {
        const char* what;
        int boxX, releaseX;
        std::vector<UINT> commands;
    } cases[] = {
        {"maximize, released inside", kMaximizeX, kMaximizeX + 12, {SC_MAXIMIZE}},
        {"maximize, released on the caption", kMaximizeX, 150, {}},
        {"maximize, released over the close box", kMaximizeX, kCloseX + 8, {}},
        {"minimize", kMinimizeX, kMinimizeX + 8, {SC_MINIMIZE}},
        {"close", kCloseX, kCloseX + 8, {SC_CLOSE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppUnderTest app;
        TestDialog dialog;
        // With maximize refused the rect never changes, so before and after can be compared for
        // every box.
        dialog.refuseMaximize = true;
        std::optional<Rgb> upBefore, pressed, upAfter;
        std::vector<UINT> whilePressed, afterRelease;
        CRect before, after;
        auto boxCorner = [&] { return app.backend.OuterScreen(*dialog.GetSafeHwnd())->At(c.boxX, kBoxY); };
        app.backend.Queue([&] {
            dialog.GetWindowRect(&before);
            upBefore = boxCorner();
            // The press lands at the box's centre, 8 right and 7 down from its corner. It only
            // draws the box sunk; no command is sent yet.
            app.backend.PressAtOuter(c.boxX + 8, kBoxY + 7);
            whilePressed = dialog.systemCommands;
            pressed = boxCorner();
            // The release decides: over the pressed box it sends that box's command, and over the
            // caption or another box it sends nothing.
            app.backend.ReleaseAtOuter(c.releaseX, kBoxY + 7);
            afterRelease = dialog.systemCommands;
            dialog.GetWindowRect(&after);
            // A minimized window shows no boxes to sample, so it is restored instead; upAfter
            // stays empty and its check is skipped.
            if (dialog.IsIconic())
                app.backend.SendSystemCommand(SC_RESTORE);
            else
                upAfter = boxCorner();
            app.backend.PressKey(VK_ESCAPE);
        });
        dialog.DoModal();
        EXPECT_TRUE(whilePressed.empty());
        EXPECT_EQ(afterRelease, c.commands);
        EXPECT_EQ(after, before);  // maximize is refused by the handler, as the program does
        EXPECT_EQ(upBefore, classic::kLight);  // raised
        EXPECT_EQ(pressed, classic::kShadow);  // sunk
        if (upAfter) {
            EXPECT_EQ(upAfter, classic::kLight);
        }
    }
}

TEST(CaptionBoxes, TheMaximizeBoxRestoresWhatDefaultProcessingMaximized)
{
    AppUnderTest app;
    TestDialog dialog;
    CRect maximized, restored;
    app.backend.Queue([&] {
        // Without a refusal, default processing maximizes to 0,0 to 1024,768. At that width the
        // box lies at 1024 - 39 = 985 (as 310 - 39 = 271 is kMaximizeX), and a click there
        // restores the window.
        app.backend.ClickAtOuter(kMaximizeX + 8, kBoxY + 7);
        dialog.GetWindowRect(&maximized);
        // The maximized window's boxes sit at its new right edge.
        app.backend.ClickAtOuter(maximized.Width() - 39 + 8, kBoxY + 7);
        dialog.GetWindowRect(&restored);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.systemCommands, (std::vector<UINT>{SC_MAXIMIZE, SC_RESTORE}));
    EXPECT_EQ(maximized, CRect(0, 0, 1024, 768));
    EXPECT_EQ(restored, CRect(0, 0, kWidth, kHeight));
}

TEST(Caption, ADoubleClickSendsMaximizeWithTheCaptionHitAndAPressAsksToMove)
{
    AppUnderTest app;
    TestDialog dialog;
    dialog.refuseMaximize = true;
    int movesAfterPress = 0, movesAfterBorderPress = 0;
    app.backend.Queue([&] {
        // A press on the caption asks the backend to move the window once; the release adds no
        // further request.
        app.backend.PressAtOuter(150, 10);
        movesAfterPress = app.backend.MoveRequests();
        app.backend.ReleaseAtOuter(150, 10);
        app.backend.ClickAtOuter(1, 100);  // the frame's border: no move
        app.backend.ClickAtOuter(150, 22);  // the client edge: no move either
        movesAfterBorderPress = app.backend.MoveRequests();
        // The double click is recorded as 0xF032u, the value also recorded in InputTests for
        // SC_MAXIMIZE | HTCAPTION. The refusal keeps the size unchanged.
        app.backend.DoubleClickAtOuter(150, 10);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(movesAfterPress, 1);
    EXPECT_EQ(movesAfterBorderPress, 1);
    EXPECT_EQ(dialog.systemCommands, std::vector<UINT>{0xF032u});
    EXPECT_TRUE(dialog.clicks.empty());
}

TEST(Caption, AWindowWithoutAMaximizeBoxIgnoresADoubleClickAndADisabledOneTheCaption)
{
    AppUnderTest app;
    TestDialog main;
    app.winApp.m_pMainWnd = &main;
    TestDialog nested(fixture::kNestedDialog);
    int movesOfDisabledOwner = -1;
    main.onClick = [&](TestDialog&, int) {
        app.backend.Queue([&] {
            app.backend.DoubleClickAtOuter(50, 10);  // the tool window has no maximize box
            int moves = app.backend.MoveRequests();
            // Input goes straight to the disabled main window, bypassing the backend: neither the
            // caption press nor the close box may start a move or send a command.
            winlayer::Input::WindowMouseDown(*main.GetSafeHwnd(), 150, 10);
            winlayer::Input::WindowMouseUp(*main.GetSafeHwnd(), 150, 10);
            winlayer::Input::WindowMouseDown(*main.GetSafeHwnd(), kCloseX + 8, kBoxY + 7);
            winlayer::Input::WindowMouseUp(*main.GetSafeHwnd(), kCloseX + 8, kBoxY + 7);
            movesOfDisabledOwner = app.backend.MoveRequests() - moves;
            app.backend.PressKey(VK_ESCAPE);
        });
        nested.DoModal();
    };
    app.backend.Queue([&] {
        app.backend.Click(fixture::kButtonA);
        app.backend.PressKey(VK_ESCAPE);
    });
    main.DoModal();
    EXPECT_TRUE(nested.systemCommands.empty());
    EXPECT_TRUE(main.systemCommands.empty());
    EXPECT_EQ(movesOfDisabledOwner, 0);
}

// Client coordinates of the outer-window input reach the controls.
TEST(Caption, APressInTheClientAreaReachesTheControlThere)
{
    AppUnderTest app;
    TestDialog dialog;
    app.backend.Queue([&] {
        PixelRect a = ControlRect(dialog, fixture::kButtonA);
        // The client origin lies 5 right of and 24 below the outer corner, so outer coordinates
        // are the control's client rect plus that offset, 2 pixels in from the control's corner.
        app.backend.ClickAtOuter(5 + a.left + 2, 24 + a.top + 2);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.clicks, std::vector<int>{fixture::kButtonA});
}

}  // namespace
