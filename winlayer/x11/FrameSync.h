#pragma once
// The frames of one window, told to a compositing window manager so that each
// of them reaches the screen.
//
// A compositor copies a window's pixels after the server reports them
// damaged, and clears the damage after the copy. Pixels put in between lie
// inside damage already reported, so the server reports nothing new, and the
// clearing then drops them: the screen keeps the older frame until something
// else changes there (mutter copies on one connection and clears on another,
// a frame's time apart). So the window marks where each frame begins and ends
// on a sync counter (the extended _NET_WM_SYNC_REQUEST_COUNTER); a window
// manager that answers each finished frame with _NET_WM_FRAME_DRAWN has
// copied it and cleared its damage by then, and the next frame waits for that
// answer before it puts a pixel.

#include <X11/Xlib.h>
#include <X11/extensions/sync.h>

#include <cstdint>

namespace winlayer::x11 {

class X11Connection;

class FrameSync {
public:
    // Gives the window its counters; does nothing where the server has no
    // SYNC extension.
    FrameSync(X11Connection& connection, ::Window window);
    ~FrameSync();
    FrameSync(const FrameSync&) = delete;
    FrameSync& operator=(const FrameSync&) = delete;

    // Waits until the window manager has drawn the frame before, for a
    // while at most, then marks a frame begun.
    void Begin();
    // Marks the frame finished; a window manager that reports frames drawn
    // will answer it.
    void End();
    // Takes the window manager's word about the window's frames: a frame
    // drawn, or a request to set a counter once the window has caught up.
    // Returns false for any other message.
    bool Handle(const XClientMessageEvent& message);
    // Stops waiting for an answer that may never come: the window is
    // hidden, or its window manager changed.
    void Forget() { m_awaiting = false; }

private:
    bool IsOurs(const XEvent& event) const;
    void WaitUntilDrawn();
    void Set(XSyncCounter counter, std::int64_t value);

    X11Connection& m_connection;
    ::Window m_window;
    // The first counter answers plain sync requests; the second marks frames:
    // odd while one is drawn, even once it is finished.
    XSyncCounter m_requestCounter = None;
    XSyncCounter m_frameCounter = None;
    std::int64_t m_frameValue = 0;
    bool m_awaiting = false;  // the last finished frame is not reported drawn yet
};

}  // namespace winlayer::x11
