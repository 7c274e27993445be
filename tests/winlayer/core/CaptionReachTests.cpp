// Where the program may put a top-level window: enough of its caption stays
// inside the work area to take hold of it, and a window that already shows
// that much keeps its place to the pixel. The rule is checked against a
// search that counts the caption's pixels on the screen for every move.

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "winlayer/core/CaptionReach.h"
#include "winlayer/core/Constants.h"
#include "winlayer/core/WindowFrame.h"

namespace winlayer {

void PrintTo(const PixelRect& rect, std::ostream* out)
{
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

}  // namespace winlayer

namespace {

using winlayer::FramePart;
using winlayer::PixelRect;

constexpr std::uint32_t kMainStyle =
    WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME;
constexpr std::uint32_t kMainExStyle = WS_EX_APPWINDOW | WS_EX_CLIENTEDGE;

// The smallest shift along one axis after which `fits` holds, the smaller of
// the two directions first; nothing when none within reach does.
template <typename Fits>
std::optional<int> LeastShift(Fits fits)
{
    for (int distance = 0; distance <= 10000; ++distance) {
        for (int shift : {-distance, distance}) {
            if (fits(shift))
                return shift;
        }
    }
    return std::nullopt;
}

// The oracle: pixel by pixel, how many of the grip's columns and whether all
// of its rows lie inside the work area once the window is shifted.
PixelRect LeastMoveThatShowsTheGrip(const PixelRect& rect, const PixelRect& grip, const PixelRect& workArea)
{
    const int wanted = std::min(grip.Width(), grip.Height());
    auto columnsInside = [&](int dx) {
        int inside = 0;
        for (int x = rect.left + grip.left + dx; x < rect.left + grip.right + dx; ++x)
            inside += x >= workArea.left && x < workArea.right;
        return inside >= wanted;
    };
    auto rowsInside = [&](int dy) {
        for (int y = rect.top + grip.top + dy; y < rect.top + grip.bottom + dy; ++y) {
            if (y < workArea.top || y >= workArea.bottom)
                return false;
        }
        return true;
    };
    std::optional<int> dx = LeastShift(columnsInside);
    std::optional<int> dy = LeastShift(rowsInside);
    EXPECT_TRUE(dx && dy) << "no place shows the grip";
    return rect.Offset(dx.value_or(0), dy.value_or(0));
}

TEST(CaptionReach, AWindowMovesTheLeastThatBringsASquareOfItsGripIntoTheWorkArea)
{
    const PixelRect screen{0, 0, 1280, 1024};
    const PixelRect panels{60, 30, 1280, 984};  // on the left, the top and the bottom
    const PixelRect tableGrip{3, 3, 540, 22};     // the main window's table layout, 595 x 455
    const PixelRect compactGrip{3, 3, 185, 22};   // its compact layout, 240 x 480
    const PixelRect narrowGrip{3, 3, 12, 22};     // narrower than it is high
    struct Case {
        const char* where;
        PixelRect rect, grip, workArea;
    } cases[] = {
        {"inside", {100, 80, 695, 535}, tableGrip, screen},
        {"only the caption's right end on the screen", {-520, 300, 75, 755}, tableGrip, screen},
        {"one pixel short of a square", {-522, 300, 73, 755}, tableGrip, screen},
        {"caption off the left edge", {-520, 300, -280, 780}, compactGrip, screen},
        {"far off the left edge", {-5000, 300, -4760, 780}, compactGrip, screen},
        {"only the caption's left end on the screen", {1261 - 3, 300, 1498, 780}, compactGrip, screen},
        {"off the right edge", {1270, 300, 1510, 780}, compactGrip, screen},
        {"caption above the top", {100, -10, 340, 470}, compactGrip, screen},
        {"caption below the bottom", {100, 1020, 340, 1500}, compactGrip, screen},
        {"off a corner", {-900, -700, -305, -245}, tableGrip, screen},
        {"under the top panel", {300, 20, 540, 500}, compactGrip, panels},
        {"behind the left panel", {-400, 500, 195, 955}, tableGrip, panels},
        {"over the bottom panel", {300, 980, 540, 1460}, compactGrip, panels},
        {"a grip narrower than high", {-100, 100, -80, 200}, narrowGrip, screen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(winlayer::KeepGripInside(c.rect, c.grip, c.workArea),
                  LeastMoveThatShowsTheGrip(c.rect, c.grip, c.workArea));
    }
    // What already shows a square of its grip stays where it is, to the pixel.
    EXPECT_EQ(winlayer::KeepGripInside({-521, 300, 74, 755}, tableGrip, screen), PixelRect(-521, 300, 74, 755));
    EXPECT_EQ(winlayer::KeepGripInside({-40, 900, 200, 1380}, compactGrip, screen), PixelRect(-40, 900, 200, 1380));
    // Nothing to take hold of: no caption, no move.
    EXPECT_EQ(winlayer::KeepGripInside({-900, -900, -800, -800}, {}, screen), PixelRect(-900, -900, -800, -800));
}

// The grip is what the pointer can take the window by: every pixel of it is
// caption, and right of it lies the first caption box.
TEST(CaptionReach, TheGripIsTheCaptionUpToItsFirstBox)
{
    struct Case {
        const char* window;
        std::uint32_t style, exStyle;
        int width;
        FramePart firstBox;
    } cases[] = {
        {"table layout", kMainStyle, kMainExStyle, 595, FramePart::MinimizeBox},
        {"compact layout", kMainStyle, kMainExStyle, 240, FramePart::MinimizeBox},
        {"tool window", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_EX_TOOLWINDOW, 300, FramePart::CloseBox},
        {"caption without boxes", WS_CAPTION, 0, 200, FramePart::Border},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        winlayer::FrameLayout layout = winlayer::LayoutFrame(c.style, c.exStyle, c.width, 300, true);
        PixelRect grip = winlayer::CaptionGrip(layout);
        ASSERT_FALSE(grip.IsEmpty());
        for (int y = grip.top; y < grip.bottom; ++y) {
            for (int x = grip.left; x < grip.right; ++x)
                ASSERT_EQ(winlayer::HitTestFrame(layout, x, y), FramePart::Caption) << x << ", " << y;
        }
        EXPECT_EQ(winlayer::HitTestFrame(layout, grip.right, layout.captionBar.top + 7), c.firstBox);
        EXPECT_EQ(winlayer::HitTestFrame(layout, grip.left - 1, grip.top), FramePart::Border);
    }
    EXPECT_TRUE(winlayer::CaptionGrip(winlayer::LayoutFrame(WS_POPUP | WS_BORDER, 0, 200, 100, false)).IsEmpty());
}

}  // namespace
