#pragma once
// The connection to the X server: the display, the atoms the window manager
// conventions use, and the screen's geometry as the window manager reports it.

#include <X11/Xlib.h>

#include <memory>
#include <string>

#include "winlayer/graphics/Image.h"
#include "winlayer/x11/Atoms.h"
#include "winlayer/x11/PixelFormat.h"

namespace winlayer::x11 {

class X11Connection {
public:
    // Null when no display can be opened or it has no TrueColor visual to
    // draw on; `failure` then says which, in a line for the user.
    static std::unique_ptr<X11Connection> Open(std::string& failure);
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    Display* Dpy() const { return m_display; }
    ::Window Root() const { return m_root; }
    Visual* TrueColourVisual() const { return m_visual; }
    int Depth() const { return m_depth; }
    const PixelFormat& Pixels() const { return m_pixels; }
    Colormap ColourMap() const { return m_colormap; }
    const Atoms& Names() const { return m_atoms; }

    // Whether a window manager runs now: one owns WM_Sn (ICCCM 2.8), or the
    // window that the root's _NET_SUPPORTING_WM_CHECK names carries the same
    // property naming itself (EWMH), as window managers that take no
    // selection (fluxbox) announce themselves. What a window manager that
    // died left on the root window no longer counts.
    bool WindowManagerRuns() const;
    // Whether the event may tell of a window manager coming or going: the
    // root's check window changed, a new owner of WM_Sn announced itself, or
    // a window through which the running one announced itself changed or went;
    // or of what it supports (_NET_SUPPORTED).
    bool MayChangeWindowManager(const XEvent& event) const;
    // Looks again at who announces the window manager and watches those
    // windows, so that their end arrives as an event. Returns whether one runs.
    bool FollowWindowManager();
    // Whether the running window manager announces the feature in _NET_SUPPORTED.
    bool WindowManagerSupports(Atom feature) const;
    // Whether the window manager, as last followed, answers each finished
    // frame with _NET_WM_FRAME_DRAWN.
    bool WindowManagerReportsFrames() const { return m_reportsFrames; }
    // Whether the server has the SYNC extension, whose counters mark frames.
    bool HasSync() const { return m_hasSync; }

    PixelRect ScreenRect() const;
    // _NET_WORKAREA of the current desktop, or the whole screen.
    PixelRect WorkArea() const;

private:
    X11Connection(Display* display, Visual* visual, int depth);

    // The windows through which a window manager announces itself; None
    // where it does not.
    struct Announcers {
        ::Window selectionOwner = None;
        ::Window checkWindow = None;
    };
    Announcers FindAnnouncers() const;
    ::Window ValidCheckWindow() const;

    Display* m_display;
    ::Window m_root;
    Visual* m_visual;
    int m_depth;
    PixelFormat m_pixels;
    Colormap m_colormap;
    Atoms m_atoms{};
    Announcers m_watched;  // the announcers last seen, whose changes are followed
    bool m_reportsFrames = false;
    bool m_hasSync = false;
};

}  // namespace winlayer::x11
