// The core's message box on a backend that only queues input: where it opens
// over its owner near every edge of the work area, and that every way out of
// it answers OK and gives the owner back.

#include <cstdlib>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "StandInBackend.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/DialogWindow.h"
#include "winlayer/core/Input.h"
#include "winlayer/core/MessageBoxWindow.h"

namespace {

using winlayer::PixelRect;

// The owner style lacks WS_VISIBLE; the owner is a plain popup with a caption and a system menu.
constexpr std::uint32_t kOwnerStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr const char* kText = "Please select cards first.";

// While a box runs, the desktop's active window is expected to be the box itself.
winlayer::Window& ActiveWindow()
{
    winlayer::Window* active = winlayer::Desktop::The().ActiveWindow();
    EXPECT_NE(active, nullptr);
    return *active;
}

// Shows the box over the owner (over the work area without one) and runs
// `whileUp` once it is up; the box is then ended with Enter, unless
// `whileUp` ended it.
int RunBox(winlayer::Window* owner, StandInBackend& backend, std::function<void(winlayer::Window& box)> whileUp)
{
    // The queued work runs while RunMessageBox is still running, so capturing whileUp and the
    // other locals by reference holds.
    backend.Queue([&] {
        winlayer::Window& box = ActiveWindow();
        whileUp(box);
        // Enter is sent only if whileUp has not already ended the box, so no second end reaches
        // it.
        if (!box.AsDialog()->EndRequested())
            winlayer::Input::KeyDown(box, VK_RETURN, false);
    });
    // The box's answer, as RunMessageBox returns it, becomes the return value.
    return winlayer::RunMessageBox(owner, "Corvex", kText);
}

// Where the box stands on each axis: centred over the owner (or the work
// area), or against an edge of the work area.
enum class Along { Centred, Start, End };

TEST(MessageBox, OpensCentredOverItsOwnerAndInsideTheWorkAreaNearEveryEdge)
{
    const PixelRect bottomPanel{0, 0, 1280, 984};
    const PixelRect topLeftPanels{60, 30, 1280, 1024};
    struct Case {
        const char* where;
        PixelRect workArea;
        std::optional<PixelRect> owner;
        Along across, down;
    } cases[] = {
        {"middle", bottomPanel, PixelRect{340, 272, 940, 751}, Along::Centred, Along::Centred},
        {"top-left corner", bottomPanel, PixelRect{0, 0, 600, 479}, Along::Centred, Along::Centred},
        {"half off the left edge", bottomPanel, PixelRect{-500, 272, 100, 751}, Along::Start, Along::Centred},
        {"half off the right edge", bottomPanel, PixelRect{1180, 272, 1780, 751}, Along::End, Along::Centred},
        {"half off the top edge", bottomPanel, PixelRect{340, -400, 940, 79}, Along::Centred, Along::Start},
        {"over the bottom panel", bottomPanel, PixelRect{340, 900, 940, 1379}, Along::Centred, Along::End},
        {"off the top-left corner", bottomPanel, PixelRect{-700, -600, -100, -121}, Along::Start, Along::Start},
        {"off the bottom-right corner", bottomPanel, PixelRect{1200, 950, 1800, 1429}, Along::End, Along::End},
        {"behind the left panel", topLeftPanels, PixelRect{-300, 272, 300, 751}, Along::Start, Along::Centred},
        {"under the top panel", topLeftPanels, PixelRect{340, -300, 940, 179}, Along::Centred, Along::Start},
        {"without an owner", bottomPanel, std::nullopt, Along::Centred, Along::Centred},
        {"without an owner, beside panels", topLeftPanels, std::nullopt, Along::Centred, Along::Centred},
    };
    // The first case fixes the size every later box must keep, since placement may move the box
    // but never resize it.
    std::optional<PixelRect> firstBox;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Each case gets a fresh backend with its own work area, so panels on different edges can
        // be tried.
        StandInBackend backend(c.workArea);
        std::optional<winlayer::DialogWindow> owner;
        if (c.owner)
            owner.emplace(0, kOwnerStyle, 0, *c.owner, "Owner");
        PixelRect box;
        // Without an owner, null is passed and the box centres over the work area instead.
        RunBox(owner ? &*owner : nullptr, backend, [&](winlayer::Window& shown) { box = shown.Rect(); });

        if (!firstBox)
            firstBox = box;
        EXPECT_EQ(box.Width(), firstBox->Width());  // moved, never shrunk
        EXPECT_EQ(box.Height(), firstBox->Height());
        // The box lies wholly inside the work area exactly when clipping it to the work area
        // leaves it unchanged.
        EXPECT_EQ(box.Intersect(c.workArea), box);
        PixelRect over = c.owner.value_or(c.workArea);
        // Centring compares sums of edges instead of midpoints, so no halving is rounded; a
        // difference of 1 allows an odd leftover. Owner 340..940 sums to 1280, so a box of
        // 340..940 or 341..940 passes.
        auto check = [](Along along, int start, int end, int areaStart, int areaEnd, int overStart, int overEnd) {
            switch (along) {
            case Along::Centred:
                EXPECT_LE(std::abs((start + end) - (overStart + overEnd)), 1) << start << ".." << end;
                break;
            case Along::Start:
                EXPECT_EQ(start, areaStart);
                break;
            case Along::End:
                EXPECT_EQ(end, areaEnd);
                break;
            }
        };
        check(c.across, box.left, box.right, c.workArea.left, c.workArea.right, over.left, over.right);
        check(c.down, box.top, box.bottom, c.workArea.top, c.workArea.bottom, over.top, over.bottom);
    }
}

TEST(MessageBox, EveryWayOutAnswersOkAndGivesTheOwnerBack)
{
    // Takes the centre of the control in top-level coordinates, the space the mouse calls below
    // are given in.
    auto centreOf = [](winlayer::Window& box, int id) {
        PixelRect rect = box.ChildById(id)->RectInTopLevel();
        return std::pair{rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
    };
    struct Case {
        const char* way;
        std::function<void(winlayer::Window& box)> end;
    } cases[] = {
        {"Enter", [](winlayer::Window& box) { winlayer::Input::KeyDown(box, VK_RETURN, false); }},
        {"Esc", [](winlayer::Window& box) { winlayer::Input::KeyDown(box, VK_ESCAPE, false); }},
        {"Space on OK, which has the focus", [](winlayer::Window& box) { winlayer::Input::KeyDown(box, VK_SPACE, false); }},
        {"a click on OK",
         [&](winlayer::Window& box) {
             auto [x, y] = centreOf(box, IDOK);
             winlayer::Input::MouseDown(box, x, y);
             winlayer::Input::MouseUp(box, x, y);
         }},
        {"the close command", [](winlayer::Window& box) { winlayer::Input::SystemCommand(box, SC_CLOSE); }},
        {"a click on the close box",
         [](winlayer::Window& box) {
             // The close box comes from the box's frame layout, so its centre is used with the
             // window-level mouse calls rather than the client ones.
             PixelRect close = winlayer::LayoutFrame(box).closeBox;
             int x = close.left + close.Width() / 2, y = close.top + close.Height() / 2;
             winlayer::Input::WindowMouseDown(box, x, y);
             winlayer::Input::WindowMouseUp(box, x, y);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        StandInBackend backend;
        winlayer::DialogWindow owner(0, kOwnerStyle, 0, {100, 100, 500, 400}, "Owner");
        // Both start at the opposite of what is expected, so if whileUp never runs, the checks
        // below fail.
        bool ownerEnabledWhileUp = true, endedByTheWay = false;
        int answer = RunBox(&owner, backend, [&](winlayer::Window& box) {
            ownerEnabledWhileUp = owner.IsEnabled();
            c.end(box);
            endedByTheWay = box.AsDialog()->EndRequested();
        });
        EXPECT_EQ(answer, int(IDOK));
        EXPECT_TRUE(endedByTheWay);
        // While the box is up, its owner is disabled.
        EXPECT_FALSE(ownerEnabledWhileUp);
        // Once the box returns, the owner is enabled again.
        EXPECT_TRUE(owner.IsEnabled());
        // Nothing is left among the desktop's top-level windows after the box returns.
        EXPECT_TRUE(winlayer::Desktop::The().TopLevels().empty());
    }
}

}  // namespace
