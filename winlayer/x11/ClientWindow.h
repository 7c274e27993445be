#pragma once
// The X window that shows one top-level window of the tree. The X window is
// the client area; the window manager's frame stands in for the layer's
// nominal one. The layer's outer rectangle maps to the frame's top-left
// corner in both directions, so moving a window to where it is changes nothing.

#include <X11/Xlib.h>

#include <string>

#include "winlayer/graphics/Image.h"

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

    void Map();
    void Unmap();
    // Brings the X window in line with the layer's window: geometry, caption,
    // icon, minimized state.
    void Sync(bool forceGeometry = false);
    void Present(const Image& frame, const PixelRect& changed);
    void Repaint(const PixelRect& area);

    // What the window manager did.
    void FrameConfigured(int rootX, int rootY, int width, int height);
    void StateChanged();     // _NET_WM_STATE
    void WmStateChanged();   // WM_STATE (iconic or normal)
    void MaximizeRequested();

private:
    PixelRect ClientSize() const;
    void ApplyGeometry();
    void WriteIcons();
    void PutArea(const PixelRect& area);

    X11Connection& m_connection;
    winlayer::Window& m_window;
    ::Window m_id = 0;
    GC m_gc = nullptr;
    XImage* m_image = nullptr;
    Image m_lastFrame;
    PixelRect m_appliedRect;  // the outer rectangle last sent to the X server
    std::string m_appliedTitle;
    bool m_mapped = false;
    bool m_xIconic = false;
    bool m_undoingMaximize = false;
};

}  // namespace winlayer::x11
