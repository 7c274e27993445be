/*
 * Turns the backend's mouse and key events into window messages. A press captures the control
 * under it in g_capture and the matching release goes to that control; a capture that ends any
 * other way sends WM_CAPTURECHANGED, while Forget clears it silently. Keys reach only dialogs.
 */
#include "winlayer/Input.h"

#include <utility>

#include "winlayer/Desktop.h"
#include "winlayer/DialogWindow.h"
#include "winlayer/Window.h"

namespace winlayer::Input {

namespace {

Window* g_capture = nullptr;

bool TakesInput(Window& topLevel)
{
    return topLevel.IsVisible() && topLevel.IsEnabled() && !topLevel.IsIconic();
}

Window* HitChild(Window& parent, int x, int y)
{
    // The first visible child in Children order that holds the point and takes clicks wins; the
    // point then moves into its client area past its corner and frame insets: child left 10, inset
    // 2, x 15 gives 3.
    for (const auto& child : parent.Children()) {
        if (!child->IsVisible() || !child->Rect().Contains(x, y) || !child->TakesClicks())
            continue;
        FrameInsets insets = child->Insets();
        int localX = x - child->Rect().left - insets.left;
        int localY = y - child->Rect().top - insets.top;
        if (Window* inner = HitChild(*child, localX, localY))
            return inner;
        return child.get();
    }
    return nullptr;
}

// Ends the capture without a release.
void DropCapture()
{
    if (Window* lost = std::exchange(g_capture, nullptr))
        Send(*lost, WM_CAPTURECHANGED, 0, 0);
}

LPARAM PointIn(Window& window, int topX, int topY)
{
    PixelRect rect = window.RectInTopLevel();
    FrameInsets insets = window.Insets();
    int x = topX - rect.left - insets.left;
    int y = topY - rect.top - insets.top;
    // Packs x into the low and y into the high 16 bits; -1 becomes 0xFFFF.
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
}

void CancelCaptureWithin(Window& window)
{
    // Walks up from the captured window, so the capture is dropped when window is it or any of its
    // ancestors.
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
    // The capture is cleared before the release is sent, so a WM_LBUTTONUP handler sees none.
    Window* target = std::exchange(g_capture, nullptr);
    Send(*target, WM_LBUTTONUP, 0, PointIn(*target, x, y));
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
    // Unlike TakesInput, an iconic window is let through, so a minimised window can still get a
    // system command.
    if (!topLevel.IsVisible() || !topLevel.IsEnabled())
        return;
    Send(topLevel, WM_SYSCOMMAND, command, 0);
}

}  // namespace winlayer::Input
