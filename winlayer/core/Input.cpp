/*
 * Routes a backend's mouse and keyboard events to windows. Two globals carry state between calls:
 * the control that a client-area press captured, and the top-level window whose caption box is
 * held down. The Window... entry points hit-test the frame first. They pass client-area presses,
 * shifted to client coordinates, to MouseDown and MouseUp, which find the control with HitTest and
 * send it WM_LBUTTONDOWN and WM_LBUTTONUP. Both globals are raw pointers, cleared only by a
 * release, a new press, Forget or CancelCaptureWithin.
 */
#include "winlayer/core/Input.h"

#include <utility>

#include "winlayer/core/DialogWindow.h"
#include "winlayer/core/Window.h"
#include "winlayer/core/WindowFrame.h"
#include "winlayer/core/WindowHost.h"

namespace winlayer::Input {

namespace {

Window* g_capture = nullptr;
Window* g_boxHolder = nullptr;  // the top-level window whose caption box is held down

bool TakesInput(Window& topLevel)
{
    // An iconic window also takes no presses or keys. SystemCommand checks only visibility and
    // enablement, so a minimized window can still be restored.
    return topLevel.IsVisible() && topLevel.IsEnabled() && !topLevel.IsIconic();
}

Window* HitChild(Window& parent, int x, int y)
{
    for (const auto& child : parent.Children()) {
        if (!child->IsVisible() || !child->Rect().Contains(x, y) || !child->TakesClicks())
            continue;
        FrameInsets insets = child->Insets();
        // The point moves into the child's client coordinates before the search goes deeper: a
        // child at (10, 20) with insets 2 and 3 sees (15, 30) as (3, 7).
        int localX = x - child->Rect().left - insets.left;
        int localY = y - child->Rect().top - insets.top;
        // The deepest control under the point wins; a child that takes no clicks is skipped along
        // with everything inside it.
        if (Window* inner = HitChild(*child, localX, localY))
            return inner;
        return child.get();
    }
    return nullptr;
}

void ReleaseBox()
{
    if (Window* holder = std::exchange(g_boxHolder, nullptr))
        holder->SetPressedBox(FramePart::Nowhere);
}

// Ends the capture without a release.
void DropCapture()
{
    ReleaseBox();
    if (Window* lost = std::exchange(g_capture, nullptr))
        Send(*lost, WM_CAPTURECHANGED, 0, 0);
}

UINT BoxCommand(const Window& topLevel, FramePart box)
{
    switch (box) {
    case FramePart::MinimizeBox:
        return SC_MINIMIZE;
    case FramePart::MaximizeBox:
        return topLevel.IsZoomed() ? SC_RESTORE : SC_MAXIMIZE;
    default:
        return SC_CLOSE;
    }
}

bool IsBox(FramePart part)
{
    return part == FramePart::MinimizeBox || part == FramePart::MaximizeBox || part == FramePart::CloseBox;
}

LPARAM PointIn(Window& window, int topX, int topY)
{
    PixelRect rect = window.RectInTopLevel();
    FrameInsets insets = window.Insets();
    int x = topX - rect.left - insets.left;
    int y = topY - rect.top - insets.top;
    // x goes in the low 16 bits and y in the high 16, each cut to 16 bits, so -1 packs as 0xFFFF.
    return LPARAM((std::uint32_t(std::uint16_t(y)) << 16) | std::uint16_t(x));
}

}  // namespace

Window* HitTest(Window& topLevel, int x, int y)
{
    return HitChild(topLevel, x, y);
}

void Forget(Window& window)
{
    if (g_capture == &window)
        g_capture = nullptr;
    if (g_boxHolder == &window)
        g_boxHolder = nullptr;
}

void CancelCaptureWithin(Window& window)
{
    if (g_boxHolder == &window)
        ReleaseBox();
    // The capture is cancelled when the captured control is the window itself or lies anywhere
    // inside it, found by walking up its parents.
    for (Window* inside = g_capture; inside; inside = inside->Parent()) {
        if (inside == &window) {
            DropCapture();
            return;
        }
    }
}

void MouseDown(Window& topLevel, int x, int y)
{
    DropCapture();  // a press whose release never came
    if (!TakesInput(topLevel))
        return;
    Window* target = HitTest(topLevel, x, y);
    if (!target || !target->IsLive())
        return;  // a disabled control swallows the press
    g_capture = target;
    Send(*target, WM_LBUTTONDOWN, 0, PointIn(*target, x, y));
}

void MouseUp(Window& topLevel, int x, int y)
{
    if (!g_capture)
        return;
    if (&g_capture->TopLevel() != &topLevel) {
        DropCapture();  // released over another window
        return;
    }
    // The capture is cleared before WM_LBUTTONUP goes out, and a normal release sends no
    // WM_CAPTURECHANGED.
    Window* target = std::exchange(g_capture, nullptr);
    Send(*target, WM_LBUTTONUP, 0, PointIn(*target, x, y));
}

void WindowMouseDown(Window& topLevel, int x, int y)
{
    DropCapture();
    if (!TakesInput(topLevel))
        return;
    FrameLayout layout = LayoutFrame(topLevel);
    FramePart part = HitTestFrame(layout, x, y);
    if (part == FramePart::Client) {
        MouseDown(topLevel, x - layout.client.left, y - layout.client.top);
    } else if (IsBox(part)) {
        g_boxHolder = &topLevel;
        topLevel.SetPressedBox(part);
    } else if (part == FramePart::Caption) {
        WindowHost::The().BeginMove(topLevel);
    }
}

void WindowMouseUp(Window& topLevel, int x, int y)
{
    if (!g_boxHolder) {
        // An iconic window has no frame insets to take off.
        FrameInsets insets = topLevel.IsIconic() ? FrameInsets{} : topLevel.Insets();
        MouseUp(topLevel, x - insets.left, y - insets.top);
        return;
    }
    Window* holder = g_boxHolder;
    FramePart box = holder->PressedBox();
    ReleaseBox();
    // The command follows only when the release lands on the same window and over the same box
    // that was pressed.
    if (holder == &topLevel && HitTestFrame(LayoutFrame(topLevel), x, y) == box)
        SystemCommand(topLevel, BoxCommand(topLevel, box));
}

void WindowDoubleClick(Window& topLevel, int x, int y)
{
    if (TakesInput(topLevel) && HitTestFrame(LayoutFrame(topLevel), x, y) == FramePart::Caption
        && (topLevel.Style() & WS_MAXIMIZEBOX)) {
        DropCapture();
        SystemCommand(topLevel, (topLevel.IsZoomed() ? SC_RESTORE : SC_MAXIMIZE) | HTCAPTION);
        return;
    }
    WindowMouseDown(topLevel, x, y);
}

void KeyDown(Window& topLevel, UINT virtualKey, bool shift)
{
    if (!TakesInput(topLevel))
        return;
    if (DialogWindow* dialog = topLevel.AsDialog())
        dialog->HandleKey(virtualKey, shift);
}

void SystemCommand(Window& topLevel, UINT command)
{
    if (!topLevel.IsVisible() || !topLevel.IsEnabled())
        return;
    Send(topLevel, WM_SYSCOMMAND, command, 0);
}

}  // namespace winlayer::Input
