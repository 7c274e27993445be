#pragma once
// What a window hands its messages to once the program has bound an object to
// it (CWnd implements it). The handler sees each message first and passes on
// what it leaves to the window's own DefaultProcedure; when the window is
// destroyed, it is told so and lets go of the window.

#include "winlayer/core/Types.h"

namespace winlayer {

class MessageHandler {
public:
    virtual ~MessageHandler() = default;

    virtual LRESULT DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual void WindowDestroyed() = 0;
    // Whether WM_PAINT reaches the window's own DefaultProcedure untouched,
    // so that the layer may count on how the window paints itself.
    virtual bool LeavesPaintingToWindow() const { return false; }
};

}  // namespace winlayer
