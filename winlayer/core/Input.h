#pragma once
// Input from a backend, delivered to a top-level window. Positions are in the
// window's client coordinates, or, for the Window... functions, in its outer
// window's (frame included). A window that is disabled (the owner of a
// modal dialog) or hidden takes nothing. A press captures the control it
// reaches until the release; a capture that ends any other way (a release over
// another window, a new press, the control disabled or hidden) tells the
// control with WM_CAPTURECHANGED, and no click follows.

#include "winlayer/core/Types.h"

namespace winlayer {

class Window;

namespace Input {

void MouseDown(Window& topLevel, int x, int y);
void MouseUp(Window& topLevel, int x, int y);

// A press on a caption box holds it down; its release over the same box sends
// the box's command (SC_MINIMIZE, SC_MAXIMIZE or SC_RESTORE, SC_CLOSE) as
// WM_SYSCOMMAND, a release anywhere else nothing. A press on the caption asks
// the backend to let the user move the window. The client area passes on to
// MouseDown and MouseUp.
void WindowMouseDown(Window& topLevel, int x, int y);
void WindowMouseUp(Window& topLevel, int x, int y);
// The second press of a double click: on the caption of a window with a
// maximize box, SC_MAXIMIZE + HTCAPTION (SC_RESTORE + HTCAPTION while
// maximized); anywhere else the same as a press.
void WindowDoubleClick(Window& topLevel, int x, int y);
void KeyDown(Window& topLevel, UINT virtualKey, bool shift);
// A command of the window's system menu or caption buttons (SC_CLOSE, SC_MAXIMIZE ...).
void SystemCommand(Window& topLevel, UINT command);

// The control that a press at (x, y) reaches: the topmost visible child in
// z-order that takes clicks; null over the dialog's own background.
Window* HitTest(Window& topLevel, int x, int y);

// The window is going away: a press it captured ends without a release.
void Forget(Window& window);
// The window is being disabled or hidden: a press captured by it or by a
// control inside it ends without a click (WM_CAPTURECHANGED).
void CancelCaptureWithin(Window& window);

}  // namespace Input

}  // namespace winlayer
