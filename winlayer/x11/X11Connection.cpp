/*
 * Holds the X connection: it opens the display, keeps a TrueColor visual with its colormap and
 * pixel format, and tracks whether a window manager runs. A manager is known by two announcers:
 * the owner of the manager selection, and a _NET_SUPPORTING_WM_CHECK window that names itself.
 * FollowWindowManager selects events on newly found announcers, and MayChangeWindowManager flags
 * the events after which it must be called again.
 */
#include "winlayer/x11/X11Connection.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/sync.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "winlayer/x11/WindowProperties.h"

namespace winlayer::x11 {

namespace {

// Windows come and go while requests about them are on the way; such errors
// are expected and must not end the program.
int IgnoreError(Display*, XErrorEvent*)
{
    // Returning 0 drops every error, so Xlib's default handler never ends the process.
    return 0;
}

}  // namespace

std::unique_ptr<X11Connection> X11Connection::Open(std::string& failure)
{
    // Read only to word the message; XOpenDisplay with null reads DISPLAY itself.
    const char* name = std::getenv("DISPLAY");
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        failure = name && *name ? "cannot open the display \"" + std::string(name) + "\""
                                : std::string("cannot open the display: DISPLAY is not set");
        return nullptr;
    }
    // The renderer's pixels are packed for a TrueColor visual of any depth.
    XVisualInfo wanted{};
    wanted.screen = DefaultScreen(display);
    int count = 0;
    // Every visual of the default screen, of any class; the chooser keeps only TrueColor ones.
    XVisualInfo* visuals = XGetVisualInfo(display, VisualScreenMask, &wanted, &count);
    VisualID defaultVisual = XVisualIDFromVisual(DefaultVisual(display, wanted.screen));
    int chosen = visuals ? ChooseTrueColourVisual({visuals, std::size_t(count)}, defaultVisual) : -1;
    if (chosen < 0) {
        if (visuals)
            XFree(visuals);
        failure = "the display \"" + std::string(DisplayString(display)) + "\" has no TrueColor visual to draw on";
        XCloseDisplay(display);
        return nullptr;
    }
    // The visual and depth are taken before the list is freed, since the Visual itself belongs to
    // the display.
    Visual* visual = visuals[chosen].visual;
    int depth = visuals[chosen].depth;
    XFree(visuals);
    return std::unique_ptr<X11Connection>(new X11Connection(display, visual, depth));
}

X11Connection::X11Connection(Display* display, Visual* visual, int depth)
    : m_display(display)
    , m_root(DefaultRootWindow(display))
    , m_visual(visual)
    , m_depth(depth)
    , m_pixels(*visual)
{
    XSetErrorHandler(IgnoreError);
    // A colormap made for the chosen visual, which need not be the default one.
    m_colormap = XCreateColormap(display, m_root, visual, AllocNone);
    m_atoms = InternAtoms(display);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // Sync counts as present only when both the query and the initialization succeed.
    m_hasSync = XSyncQueryExtension(display, &eventBase, &errorBase) && XSyncInitialize(display, &major, &minor);
    // Requests to change our windows' state go to the root window; watching
    // it lets a maximize request reach us even when the window manager
    // refuses to maximize a window of fixed size. A new window manager
    // announces itself there too.
    XSelectInput(display, m_root, StructureNotifyMask | SubstructureNotifyMask | PropertyChangeMask);
    // Run here to select events on the announcers found now and to set m_reportsFrames; its result
    // is dropped.
    FollowWindowManager();
}

X11Connection::~X11Connection()
{
    XFreeColormap(m_display, m_colormap);
    XCloseDisplay(m_display);
}

bool X11Connection::WindowManagerRuns() const
{
    // Asks the server on every call; either announcer is enough.
    return XGetSelectionOwner(m_display, m_atoms.wmSelection) != None || ValidCheckWindow() != None;
}

X11Connection::Announcers X11Connection::FindAnnouncers() const
{
    return {XGetSelectionOwner(m_display, m_atoms.wmSelection), ValidCheckWindow()};
}

::Window X11Connection::ValidCheckWindow() const
{
    // The property of a window that is gone cannot be read: the error that
    // says so is ignored and nothing is read.
    std::vector<long> named = ReadLongs(m_display, m_root, m_atoms.netSupportingWmCheck, XA_WINDOW);
    if (named.size() != 1 || named[0] == None)
        return None;
    ::Window check = ::Window(named[0]);
    // The named window must carry the same property naming itself. A stale root property naming a
    // window that is gone reads as empty here, so it fails.
    std::vector<long> itself = ReadLongs(m_display, check, m_atoms.netSupportingWmCheck, XA_WINDOW);
    return itself.size() == 1 && ::Window(itself[0]) == check ? check : None;
}

bool X11Connection::MayChangeWindowManager(const XEvent& event) const
{
    // None never matches, so an empty announcer slot cannot match an event.
    auto watched = [this](::Window window) {
        return window != None && (window == m_watched.selectionOwner || window == m_watched.checkWindow);
    };
    switch (event.type) {
    case PropertyNotify:
        // A new _NET_SUPPORTED list on the root may add or drop frame reporting.
        if (event.xproperty.atom == m_atoms.netSupported)
            return event.xproperty.window == m_root;
        return event.xproperty.atom == m_atoms.netSupportingWmCheck
            && (event.xproperty.window == m_root || watched(event.xproperty.window));
    case DestroyNotify:
        return watched(event.xdestroywindow.window);
    case ClientMessage:
        // A MANAGER message on the root with the manager selection in data.l[1] announces a new
        // owner of that selection.
        return event.xclient.window == m_root && event.xclient.message_type == m_atoms.manager
            && Atom(event.xclient.data.l[1]) == m_atoms.wmSelection;
    default:
        return false;
    }
}

bool X11Connection::FollowWindowManager()
{
    Announcers now = FindAnnouncers();
    // Only announcers not already watched get StructureNotify and PropertyChange, so their
    // destruction and property changes reach MayChangeWindowManager.
    for (::Window window : {now.selectionOwner, now.checkWindow}) {
        if (window != None && window != m_watched.selectionOwner && window != m_watched.checkWindow)
            XSelectInput(m_display, window, StructureNotifyMask | PropertyChangeMask);
    }
    m_watched = now;
    bool runs = now.selectionOwner != None || now.checkWindow != None;
    // Frame reporting counts only while a manager runs and lists _NET_WM_FRAME_DRAWN.
    m_reportsFrames = runs && WindowManagerSupports(m_atoms.netWmFrameDrawn);
    return runs;
}

bool X11Connection::WindowManagerSupports(Atom feature) const
{
    // WindowManagerRuns asks the server again rather than trusting m_watched.
    if (!WindowManagerRuns())
        return false;
    std::vector<Atom> supported = ReadAtoms(m_display, m_root, m_atoms.netSupported);
    return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

PixelRect X11Connection::ScreenRect() const
{
    int screen = DefaultScreen(m_display);
    return {0, 0, DisplayWidth(m_display, screen), DisplayHeight(m_display, screen)};
}

PixelRect X11Connection::WorkArea() const
{
    std::vector<long> area = ReadCardinals(m_display, m_root, m_atoms.netWorkarea);
    // _NET_WORKAREA holds x, y, width and height per desktop, and the first four are used: 0, 30,
    // 1920, 1050 gives {0, 30, 1920, 1080}. A short list or a nonpositive size falls back to the
    // whole screen.
    if (area.size() < 4 || area[2] <= 0 || area[3] <= 0)
        return ScreenRect();
    return {int(area[0]), int(area[1]), int(area[0] + area[2]), int(area[1] + area[3])};
}

}  // namespace winlayer::x11
