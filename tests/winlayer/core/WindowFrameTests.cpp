// Where the parts of the frame lie in the outer window, and which caption
// boxes each style gets. The fixture's main dialog is 310 x 273 outside, with
// a dialog frame of 3, a caption of 19 and a client edge of 2.

#include <gtest/gtest.h>

#include "winlayer/core/Constants.h"
#include "winlayer/core/WindowFrame.h"

namespace {

using winlayer::FramePart;

constexpr std::uint32_t kMainStyle =
    WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME;
constexpr std::uint32_t kMainExStyle = WS_EX_APPWINDOW | WS_EX_CLIENTEDGE;
constexpr int kWidth = 310, kHeight = 273;

// Boxes of 16 x 14 from y = 5; the close box 2 pixels in from the frame, the
// others 2 pixels left of it, side by side.
constexpr int kCloseX = 289, kMaximizeX = 271, kMinimizeX = 255, kBoxY = 5;

TEST(FrameHitTest, EveryPartOfTheOuterWindowAnswersForItself)
{
    winlayer::FrameLayout layout = winlayer::LayoutFrame(kMainStyle, kMainExStyle, kWidth, kHeight, true);
    struct Case {
        int x, y;
        FramePart part;
    } cases[] = {
        {0, 0, FramePart::Border},        {2, 40, FramePart::Border},       {3, 3, FramePart::Caption},
        {150, 10, FramePart::Caption},    {8, 10, FramePart::Caption},      // over the icon
        {150, 21, FramePart::Caption},    // the face line below the bar
        {150, 22, FramePart::Border},     {4, 100, FramePart::Border},      // client edge
        {5, 24, FramePart::Client},       {304, 267, FramePart::Client},    {305, 268, FramePart::Border},
        {kCloseX, kBoxY, FramePart::CloseBox},          {kCloseX + 15, kBoxY + 13, FramePart::CloseBox},
        {kCloseX + 16, kBoxY, FramePart::Caption},      {kCloseX - 1, kBoxY, FramePart::Caption},  // the gap
        {kMaximizeX + 15, kBoxY, FramePart::MaximizeBox}, {kMaximizeX, kBoxY + 13, FramePart::MaximizeBox},
        {kMinimizeX + 15, kBoxY, FramePart::MinimizeBox}, {kMinimizeX, kBoxY, FramePart::MinimizeBox},
        {kMinimizeX - 1, kBoxY, FramePart::Caption},    {kCloseX, kBoxY + 14, FramePart::Caption},
        {kCloseX, kBoxY - 1, FramePart::Caption},       {-1, 10, FramePart::Nowhere},
        {kWidth, 10, FramePart::Nowhere},               {100, kHeight, FramePart::Nowhere},
    };
    for (const Case& c : cases)
        EXPECT_EQ(winlayer::HitTestFrame(layout, c.x, c.y), c.part) << c.x << ", " << c.y;
}

TEST(FrameBoxes, EachStyleGetsTheBoxesItAsksForAndTheIconOnlyWithASystemMenu)
{
    struct Case {
        const char* window;
        std::uint32_t style, exStyle;
        bool minimize, maximize, close, icon;
    } cases[] = {
        {"main window", kMainStyle, kMainExStyle, true, true, true, true},
        {"tool window", kMainStyle, WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE, false, false, true, false},
        {"system menu alone", WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, false, false, true, true},
        {"maximize box alone", WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX | DS_MODALFRAME, 0, false, true, true, true},
        {"boxes without a system menu", WS_CAPTION | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        winlayer::FrameLayout layout = winlayer::LayoutFrame(c.style, c.exStyle, kWidth, kHeight, true);
        EXPECT_EQ(!layout.minimizeBox.IsEmpty(), c.minimize);
        EXPECT_EQ(!layout.maximizeBox.IsEmpty(), c.maximize);
        EXPECT_EQ(!layout.closeBox.IsEmpty(), c.close);
        EXPECT_EQ(!layout.icon.IsEmpty(), c.icon);
    }
    // Without a maximize box, the minimize box takes the place next to the close box.
    winlayer::FrameLayout minimizeOnly =
        winlayer::LayoutFrame(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, kWidth, kHeight, false);
    EXPECT_EQ(minimizeOnly.minimizeBox.left, kMaximizeX);
    EXPECT_TRUE(winlayer::LayoutFrame(WS_POPUP | WS_BORDER, 0, kWidth, kHeight, true).caption.IsEmpty());
}

}  // namespace
