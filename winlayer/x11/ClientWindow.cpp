#include "winlayer/x11/ClientWindow.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "winlayer/core/GdiObjects.h"
#include "winlayer/core/Input.h"
#include "winlayer/core/Window.h"
#include "winlayer/graphics/ClassicColours.h"
#include "winlayer/x11/WindowProperties.h"
#include "winlayer/x11/X11Connection.h"

namespace winlayer::x11 {

namespace {

bool Contains(const std::vector<Atom>& atoms, Atom wanted)
{
    return std::find(atoms.begin(), atoms.end(), wanted) != atoms.end();
}

}  // namespace

ClientWindow::ClientWindow(X11Connection& connection, winlayer::Window& window, ::Window ownerWindow)
    : m_connection(connection)
    , m_window(window)
{
    Display* display = m_connection.Dpy();
    const Atoms& atoms = m_connection.Names();
    PixelRect rect = window.Rect();
    PixelRect outer = OuterSize();

    XSetWindowAttributes attributes{};
    attributes.colormap = m_connection.ColourMap();
    attributes.background_pixel = m_connection.Pixels().Pack(classic::kFace);
    attributes.border_pixel = 0;
    attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | Button1MotionMask | KeyPressMask
        | StructureNotifyMask | FocusChangeMask | PropertyChangeMask | EnterWindowMask | LeaveWindowMask;
    // A resize keeps what is shown at the top-left until the new frame is put.
    attributes.bit_gravity = NorthWestGravity;
    m_id = XCreateWindow(display, m_connection.Root(), rect.left, rect.top, unsigned(outer.Width()),
                         unsigned(outer.Height()), 0, m_connection.Depth(), InputOutput,
                         m_connection.TrueColourVisual(),
                         CWColormap | CWBackPixel | CWBorderPixel | CWEventMask | CWBitGravity, &attributes);
    m_gc = XCreateGC(display, m_id, 0, nullptr);
    m_frames.emplace(m_connection, m_id);

    Atom protocols[] = {atoms.wmDeleteWindow};
    XSetWMProtocols(display, m_id, protocols, 1);

    XClassHint classHint{};
    std::string name = program_invocation_short_name;
    classHint.res_name = name.data();
    classHint.res_class = name.data();
    XSetClassHint(display, m_id, &classHint);

    WriteCardinals(display, m_id, atoms.netWmPid, {long(getpid())});
    if (ownerWindow)
        XSetTransientForHint(display, m_id, ownerWindow);

    std::uint32_t exStyle = window.ExStyle();
    bool tool = exStyle & WS_EX_TOOLWINDOW;
    bool appWindow = exStyle & WS_EX_APPWINDOW;
    Atom type = atoms.netWmWindowTypeNormal;
    if (!appWindow && ownerWindow)
        type = atoms.netWmWindowTypeDialog;
    else if (!appWindow && tool)
        type = atoms.netWmWindowTypeUtility;
    WriteAtoms(display, m_id, atoms.netWmWindowType, {type});

    std::vector<Atom> state;
    if (tool && !appWindow) {
        state.push_back(atoms.netWmStateSkipTaskbar);
        state.push_back(atoms.netWmStateSkipPager);
    }
    if (ownerWindow)
        state.push_back(atoms.netWmStateModal);
    WriteAtoms(display, m_id, atoms.netWmState, state);

    MotifHints motif = MotifHintsFor(window.Style());
    long motifData[5] = {long(motif.flags), long(motif.functions), long(motif.decorations), motif.inputMode, long(motif.status)};
    XChangeProperty(display, m_id, atoms.motifWmHints, atoms.motifWmHints, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(motifData), 5);
    Sync(true);
}

ClientWindow::~ClientWindow()
{
    Display* display = m_connection.Dpy();
    if (m_image)
        XDestroyImage(m_image);  // frees the pixel buffer too
    XFreeGC(display, m_gc);
    XDestroyWindow(display, m_id);
    XFlush(display);
}

PixelRect ClientWindow::OuterSize() const
{
    PixelRect rect = m_window.Rect();
    return {0, 0, std::max(1, rect.Width()), std::max(1, rect.Height())};
}

void ClientWindow::Map()
{
    if (m_mapped)
        return;
    m_mapped = true;
    Display* display = m_connection.Dpy();
    // A window shown minimized starts iconic (ICCCM 4.1.4): the window manager
    // keeps it unmapped, and a display without one maps it, which restores it.
    m_xIconic = m_window.IsIconic();
    XWMHints* hints = XAllocWMHints();
    hints->flags = InputHint | StateHint;
    hints->input = True;
    hints->initial_state = m_xIconic ? IconicState : NormalState;
    XSetWMHints(display, m_id, hints);
    XFree(hints);
    m_firstPlacement = !m_xIconic;
    XMapRaised(display, m_id);
    XSync(display, False);
}

void ClientWindow::Unmap()
{
    if (!m_mapped)
        return;
    m_mapped = false;
    m_xIconic = false;
    m_firstPlacement = false;
    m_frames->Forget();
    // A withdrawn window tells the window manager with a synthetic unmap (ICCCM 4.1.4).
    XWithdrawWindow(m_connection.Dpy(), m_id, DefaultScreen(m_connection.Dpy()));
    XSync(m_connection.Dpy(), False);
}

void ClientWindow::Activate()
{
    Display* display = m_connection.Dpy();
    if (!m_connection.WindowManagerRuns()) {
        XRaiseWindow(display, m_id);
        TakeKeyboard();
        return;
    }
    RequestActivation(display, m_connection.Names(), m_id);
    // A window that is not viewable yet cannot take the focus; the error that
    // says so is ignored, and the window manager gives it the focus once mapped.
    XSetInputFocus(display, m_id, RevertToParent, CurrentTime);
    XFlush(display);
}

void ClientWindow::TakeKeyboard()
{
    XSetInputFocus(m_connection.Dpy(), m_id, RevertToPointerRoot, CurrentTime);
    XFlush(m_connection.Dpy());
}

void ClientWindow::Mapped()
{
    if (std::exchange(m_firstPlacement, false))
        KeepPlaceGiven();
    // Shown while minimized: the window manager restored it, or died and the
    // server mapped the window again, or there is none that could minimize it.
    Deiconified();
}

void ClientWindow::WindowManagerGone()
{
    if (!m_mapped)
        return;
    // One that kept the minimized window mapped but undrawn (mutter) ends
    // without any map, unmap or reparent event: the window is shown, and
    // restored as a map restores it.
    XMapRaised(m_connection.Dpy(), m_id);
    Mapped();
    XFlush(m_connection.Dpy());
}

void ClientWindow::Unmapped()
{
    WmStateChanged();  // a window manager that minimizes unmaps the window and says so in WM_STATE
}

void ClientWindow::Sync(bool forceGeometry)
{
    Display* display = m_connection.Dpy();
    if (m_window.Text() != m_appliedTitle || forceGeometry) {
        m_appliedTitle = m_window.Text();
        WriteTitle(display, m_connection.Names(), m_id, m_appliedTitle);
    }
    if (forceGeometry)
        WriteIcons();
    if (!m_window.IsIconic() && (forceGeometry || m_window.Rect() != m_appliedRect)) {
        m_sizeCorrections = 0;
        ApplyGeometry();
    }
    if (m_mapped && m_window.IsIconic() && !m_xIconic) {
        Iconify();
    } else if (m_mapped && !m_window.IsIconic() && m_xIconic) {
        m_xIconic = false;
        XMapRaised(display, m_id);
    }
    XFlush(display);
}

void ClientWindow::ApplyGeometry()
{
    PixelRect rect = m_window.Rect();
    PixelRect outer = OuterSize();
    // Window managers look at the hints again whenever they are written.
    if (outer != m_hintedSize) {
        WriteFixedSize(m_connection.Dpy(), m_id, outer.Width(), outer.Height());
        m_hintedSize = outer;
    }
    XMoveResizeWindow(m_connection.Dpy(), m_id, rect.left, rect.top, unsigned(outer.Width()), unsigned(outer.Height()));
    m_appliedRect = rect;
}

void ClientWindow::WriteIcons()
{
    std::vector<const IconImage*> icons;
    for (bool big : {true, false}) {
        if (const GdiIcon* icon = LiveIcon(m_window.Icon(big)))
            icons.push_back(&icon->icon);
    }
    if (!icons.empty())
        WriteIcon(m_connection.Dpy(), m_connection.Names(), m_id, icons);
}

void ClientWindow::Present(const Image& frame, const PixelRegion& changed)
{
    Display* display = m_connection.Dpy();
    if (m_window.IsIconic()) {
        // Minimized, the client area is the icon the program paints.
        WriteIcon(display, m_connection.Names(), m_id, frame);
        XSync(display, False);
        return;
    }
    PixelRegion areas = changed;
    if (!m_image || m_image->width != frame.Width() || m_image->height != frame.Height()) {
        // The pixel buffer outlives the image around it while it is large
        // enough: a window switching between two sizes allocates once.
        char* buffer = nullptr;
        if (m_image) {
            buffer = std::exchange(m_image->data, nullptr);
            XDestroyImage(m_image);
        }
        // Xlib works out the row length of the depth's pixels; the buffer follows it.
        m_image = XCreateImage(display, m_connection.TrueColourVisual(), unsigned(m_connection.Depth()), ZPixmap, 0,
                               nullptr, unsigned(frame.Width()), unsigned(frame.Height()), 32, 0);
        std::size_t bytes = std::size_t(m_image->bytes_per_line) * frame.Height();
        if (bytes > m_imageCapacity) {
            std::free(buffer);
            buffer = static_cast<char*>(std::calloc(bytes, 1));
            m_imageCapacity = bytes;
        }
        m_image->data = buffer;
        areas = PixelRegion({0, 0, frame.Width(), frame.Height()});
    }
    areas = areas.Intersect({0, 0, frame.Width(), frame.Height()});
    for (const PixelRect& area : areas.Rects())
        CopyPixels(frame, area);
    m_frames->Begin();
    for (const PixelRect& area : areas.Rects())
        PutArea(area);
    m_frames->End();
    XSync(display, False);
}

void ClientWindow::CopyPixels(const Image& frame, const PixelRect& area)
{
    const PixelFormat& pixels = m_connection.Pixels();
    // 32-bit pixels in the host's byte order, what a 24- or 30-bit display
    // takes, go straight into the buffer: XPutPixel for every pixel of a whole
    // window is most of the time to a first frame.
    const bool hostOrder = (m_image->byte_order == LSBFirst) == (std::endian::native == std::endian::little);
    if (m_image->bits_per_pixel == 32 && hostOrder) {
        for (int y = area.top; y < area.bottom; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(m_image->data + std::size_t(y) * m_image->bytes_per_line);
            const Rgb* source = frame.Row(y);
            for (int x = area.left; x < area.right; ++x)
                row[x] = std::uint32_t(pixels.Pack(source[x]));
        }
        return;
    }
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            XPutPixel(m_image, x, y, pixels.Pack(frame.At(x, y)));
    }
}

void ClientWindow::Repaint(const PixelRect& area)
{
    m_frames->Begin();
    PutArea(area);
    m_frames->End();
    XFlush(m_connection.Dpy());
}

void ClientWindow::PutArea(const PixelRect& area)
{
    if (!m_image)
        return;
    PixelRect clipped = area.Intersect({0, 0, m_image->width, m_image->height});
    if (clipped.IsEmpty())
        return;
    XPutImage(m_connection.Dpy(), m_id, m_gc, m_image, clipped.left, clipped.top, clipped.left, clipped.top,
              unsigned(clipped.Width()), unsigned(clipped.Height()));
}

void ClientWindow::BeginMove(int rootX, int rootY)
{
    m_drag = Drag::Pending;
    m_pressX = rootX;
    m_pressY = rootY;
}

bool ClientWindow::PointerMoved(int rootX, int rootY, Time time)
{
    constexpr int kDragThreshold = 2;  // pixels either way that are still a click
    if (m_drag == Drag::Pending) {
        if (std::abs(rootX - m_pressX) <= kDragThreshold && std::abs(rootY - m_pressY) <= kDragThreshold)
            return false;
        Display* display = m_connection.Dpy();
        if (m_connection.WindowManagerSupports(m_connection.Names().netWmMoveResize)) {
            // The window manager takes the pointer over from our implicit grab
            // and moves the window as far as the pointer went since the press.
            m_drag = Drag::Idle;
            XUngrabPointer(display, time);
            RequestMove(display, m_connection.Names(), m_id, m_pressX, m_pressY);
            XFlush(display);
            return false;
        }
        PixelRect rect = m_window.Rect();
        m_drag = Drag::Following;
        m_dragOffsetX = m_pressX - rect.left;
        m_dragOffsetY = m_pressY - rect.top;
    }
    if (m_drag != Drag::Following)
        return false;
    PixelRect rect = m_window.Rect();
    int left = rootX - m_dragOffsetX;
    int top = rootY - m_dragOffsetY;
    m_window.Place({left, top, left + rect.Width(), top + rect.Height()});
    return true;
}

void ClientWindow::Configured(int rootX, int rootY, int width, int height)
{
    if (m_window.IsIconic())
        return;
    PixelRect outer = OuterSize();
    if (width != outer.Width() || height != outer.Height()) {
        // A dialog has a fixed size: one given from outside (a maximizing or
        // fullscreen window manager, another client) is taken back. A window
        // manager that keeps imposing its own is given up on after a few tries.
        // While the window manager holds it maximized or fullscreen, the state
        // is taken back first (StateChanged), then the size.
        constexpr int kMaxSizeCorrections = 3;
        if (!m_seenOversized && m_sizeCorrections++ < kMaxSizeCorrections) {
            ApplyGeometry();
            XFlush(m_connection.Dpy());
        }
        return;
    }
    m_sizeCorrections = 0;
    if (m_firstPlacement)
        return;  // looked at once the window is mapped
    PixelRect rect = m_window.Rect();
    PixelRect moved{rootX, rootY, rootX + rect.Width(), rootY + rect.Height()};
    if (moved == rect)
        return;
    m_appliedRect = moved;
    m_window.SetRect(moved);
}

void ClientWindow::KeepPlaceGiven()
{
    // Some window managers place a new window themselves although its hints
    // give the program's position (xfwm4 centres a dialog asked for at 0,0 on
    // the screen): it is asked for once more, now that it is mapped.
    int rootX = 0, rootY = 0;
    ::Window child = 0;
    XTranslateCoordinates(m_connection.Dpy(), m_id, m_connection.Root(), 0, 0, &rootX, &rootY, &child);
    if (rootX == m_appliedRect.left && rootY == m_appliedRect.top)
        return;
    ApplyGeometry();
    XFlush(m_connection.Dpy());
}

void ClientWindow::StateChanged()
{
    Display* display = m_connection.Dpy();
    const Atoms& atoms = m_connection.Names();
    std::vector<Atom> state = ReadAtoms(display, m_id, atoms.netWmState);
    bool maximized = Contains(state, atoms.netWmStateMaximizedVert) || Contains(state, atoms.netWmStateMaximizedHorz);
    bool fullscreen = Contains(state, atoms.netWmStateFullscreen);
    bool newlyMaximized = maximized && !m_seenMaximized;
    bool leftOversized = m_seenOversized && !maximized && !fullscreen;
    m_seenMaximized = maximized;
    m_seenOversized = maximized || fullscreen;
    if (leftOversized) {
        // Out of the window manager's maximized or fullscreen geometry, the
        // window takes its own again.
        m_sizeCorrections = 0;
        ApplyGeometry();
        XFlush(display);
    }
    if (!m_seenOversized)
        return;
    // The window is never maximized or fullscreen: the state is taken back,
    // through the window manager, or, with none running, by writing it.
    if (m_connection.WindowManagerRuns()) {
        // Only what the state holds: some window managers take the removal
        // of what is not there for a toggle.
        for (Atom atom : {atoms.netWmStateMaximizedVert, atoms.netWmStateMaximizedHorz, atoms.netWmStateFullscreen}) {
            if (Contains(state, atom))
                RequestState(display, atoms, m_id, 0, atom);
        }
    } else {
        std::erase_if(state, [&](Atom atom) {
            return atom == atoms.netWmStateMaximizedVert || atom == atoms.netWmStateMaximizedHorz
                || atom == atoms.netWmStateFullscreen;
        });
        WriteAtoms(display, m_id, atoms.netWmState, state);
    }
    XFlush(display);
    // What maximize means is the program's to say, once per request: a
    // request answered on its way to the window manager is not answered again
    // when the window manager carries it out, in one step or several.
    bool answered = m_maximizeAnswered && Clock::now() - *m_maximizeAnswered < kRequestLifetime;
    if (newlyMaximized && !answered)
        Input::SystemCommand(m_window, SC_MAXIMIZE);
}

void ClientWindow::MaximizeRequested()
{
    m_maximizeAnswered = Clock::now();
    Input::SystemCommand(m_window, SC_MAXIMIZE);
}

void ClientWindow::WmStateChanged()
{
    const Atoms& atoms = m_connection.Names();
    std::vector<long> state = ReadLongs(m_connection.Dpy(), m_id, atoms.wmState, atoms.wmState);
    if (state.empty() || !m_mapped)
        return;
    if (state[0] == IconicState)
        Iconified();
    else if (state[0] == NormalState)
        Deiconified();
}

void ClientWindow::Iconified()
{
    if (m_xIconic)
        return;
    m_xIconic = true;
    if (!m_window.IsIconic())
        Input::SystemCommand(m_window, SC_MINIMIZE);
    if (!m_window.IsIconic()) {  // the program refused
        m_xIconic = false;
        XMapRaised(m_connection.Dpy(), m_id);
        XFlush(m_connection.Dpy());
    }
}

void ClientWindow::Deiconified()
{
    if (!m_xIconic || !m_mapped)
        return;
    m_xIconic = false;
    if (!m_connection.WindowManagerRuns())
        ForgetMinimizedState();
    if (m_window.IsIconic())
        Input::SystemCommand(m_window, SC_RESTORE);
    if (m_window.IsIconic())  // the program refused
        Iconify();
}

void ClientWindow::ForgetMinimizedState()
{
    // A dead window manager's WM_STATE and _NET_WM_STATE still say minimized,
    // and the next one would minimize the window again on taking it over.
    Display* display = m_connection.Dpy();
    const Atoms& atoms = m_connection.Names();
    std::vector<long> normal = {NormalState, None};
    XChangeProperty(display, m_id, atoms.wmState, atoms.wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(normal.data()), int(normal.size()));
    std::vector<Atom> state = ReadAtoms(display, m_id, atoms.netWmState);
    std::erase(state, atoms.netWmStateHidden);
    WriteAtoms(display, m_id, atoms.netWmState, state);
}

void ClientWindow::Iconify()
{
    Display* display = m_connection.Dpy();
    m_xIconic = true;
    if (m_connection.WindowManagerRuns()) {
        XIconifyWindow(display, m_id, DefaultScreen(display));
    } else {
        // Nothing can keep the window minimized: it is shown again at once,
        // and Mapped restores it.
        XUnmapWindow(display, m_id);
        XMapRaised(display, m_id);
    }
    XFlush(display);
}

}  // namespace winlayer::x11
