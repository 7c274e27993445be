#pragma once
// The X window that shows one top-level window of the tree: the whole outer
// window, with the frame the layer draws, and no decorations of the window
// manager. The place the layer gives is the place the X window takes, and the
// place the X window is moved to becomes the layer's.

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>

#include "winlayer/graphics/Image.h"
#include "winlayer/graphics/PixelRegion.h"
#include "winlayer/x11/FrameSync.h"

namespace winlayer {
class Window;
}

namespace winlayer::x11 {

class X11Connection;

class ClientWindow {
public:
    ClientWindow(X11Connection& connection, winlayer::Window& window, ::Window ownerWindow);
    ~ClientWindow();
    ClientWindow(const ClientWindow&) = delete;
    ClientWindow& operator=(const ClientWindow&) = delete;

    ::Window Id() const { return m_id; }
    winlayer::Window& Layer() { return m_window; }
    FrameSync& Frames() { return *m_frames; }

    void Map();
    void Unmap();
    // Raises the window and gives it the keyboard.
    void Activate();
    // Gives the window the keyboard, where it stands. Without a window
    // manager: once the window is gone, the keyboard follows the pointer again.
    void TakeKeyboard();
    // Brings the X window in line with the layer's window: geometry, caption,
    // icon, minimized state.
    void Sync(bool forceGeometry = false);
    void Present(const Image& frame, const PixelRegion& changed);
    void Repaint(const PixelRect& area);

    // The pointer went down on the caption at (rootX, rootY). Once it has
    // moved a few pixels with the button held, the window manager moves the
    // window with it (_NET_WM_MOVERESIZE); where it cannot, the window follows
    // the pointer itself until the release. A click or double click on the
    // caption thus stays ours.
    void BeginMove(int rootX, int rootY);
    // Returns whether the pointer's motion moved the window.
    bool PointerMoved(int rootX, int rootY, Time time);
    void PointerReleased() { m_drag = Drag::Idle; }

    // What the window manager did.
    void Configured(int rootX, int rootY, int width, int height);
    void Mapped();
    void Unmapped();
    void StateChanged();     // _NET_WM_STATE
    void WmStateChanged();   // WM_STATE (iconic or normal)
    // Another client asked the window manager to maximize the window.
    void MaximizeRequested();
    // The window manager ended: nothing keeps the window minimized any more.
    void WindowManagerGone();

private:
    PixelRect OuterSize() const;
    void ApplyGeometry();
    void KeepPlaceGiven();
    void WriteIcons();
    // The window manager minimized or restored the window: the program hears
    // of it as SC_MINIMIZE or SC_RESTORE, and what it refuses is undone.
    void Iconified();
    void Deiconified();
    void Iconify();
    void ForgetMinimizedState();
    void CopyPixels(const Image& frame, const PixelRect& area);
    void PutArea(const PixelRect& area);

    X11Connection& m_connection;
    winlayer::Window& m_window;
    ::Window m_id = 0;
    std::optional<FrameSync> m_frames;  // made with the X window
    GC m_gc = nullptr;
    XImage* m_image = nullptr;
    std::size_t m_imageCapacity = 0;  // bytes of m_image's pixel buffer
    Image m_lastFrame;
    PixelRect m_appliedRect;  // the outer rectangle last sent to the X server
    PixelRect m_hintedSize;   // the fixed size last written in WM_NORMAL_HINTS
    std::string m_appliedTitle;
    bool m_mapped = false;
    bool m_xIconic = false;
    bool m_firstPlacement = false;  // mapped, and the window manager's first place not yet seen
    int m_sizeCorrections = 0;  // sizes given from outside taken back in a row
    bool m_seenMaximized = false;
    bool m_seenOversized = false;  // maximized or fullscreen
    // When a maximize request was last answered, for the window manager's
    // carrying it out to be recognised as the same request.
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kRequestLifetime = std::chrono::seconds(2);
    std::optional<Clock::time_point> m_maximizeAnswered;
    enum class Drag { Idle, Pending, Following };
    Drag m_drag = Drag::Idle;
    int m_pressX = 0, m_pressY = 0;            // where the pointer went down on the caption
    int m_dragOffsetX = 0, m_dragOffsetY = 0;  // the pointer's place in the window while it follows
};

}  // namespace winlayer::x11
