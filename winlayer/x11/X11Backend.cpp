#include "winlayer/x11/X11Backend.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "winlayer/core/Desktop.h"
#include "winlayer/core/Input.h"
#include "winlayer/core/Window.h"
#include "winlayer/x11/ClientWindow.h"
#include "winlayer/x11/DesktopOpener.h"
#include "winlayer/x11/KeyTranslation.h"
#include "winlayer/core/MessageBoxWindow.h"
#include "winlayer/x11/WindowProperties.h"
#include "winlayer/x11/X11Connection.h"

namespace winlayer::x11 {

namespace {

constexpr long kStateRemove = 0;

}  // namespace

std::unique_ptr<X11Backend> X11Backend::Connect(std::string& failure)
{
    std::unique_ptr<X11Connection> connection = X11Connection::Open(failure);
    if (!connection)
        return nullptr;
    return std::unique_ptr<X11Backend>(new X11Backend(std::move(connection)));
}

X11Backend::X11Backend(std::unique_ptr<X11Connection> connection)
    : m_connection(std::move(connection))
    , m_windowManagerRuns(m_connection->WindowManagerRuns())
{
}

X11Backend::~X11Backend()
{
    m_windows.clear();  // before the connection closes
}

PixelRect X11Backend::ScreenRect() const
{
    return m_connection->ScreenRect();
}

PixelRect X11Backend::WorkArea() const
{
    return m_connection->WorkArea();
}

::Window X11Backend::XWindowOf(const Window& topLevel) const
{
    auto it = m_windows.find(&topLevel);
    return it == m_windows.end() ? 0 : it->second->Id();
}

ClientWindow* X11Backend::Find(::Window id) const
{
    for (const auto& [window, client] : m_windows) {
        if (client->Id() == id)
            return client.get();
    }
    return nullptr;
}

void X11Backend::WindowShown(Window& topLevel)
{
    auto& client = m_windows[&topLevel];
    if (!client) {
        ::Window owner = topLevel.Owner() ? XWindowOf(*topLevel.Owner()) : 0;
        client = std::make_unique<ClientWindow>(*m_connection, topLevel, owner);
    } else {
        client->Sync();
    }
    client->Map();
}

void X11Backend::WindowChanged(Window& topLevel)
{
    auto it = m_windows.find(&topLevel);
    if (it != m_windows.end())
        it->second->Sync();
}

void X11Backend::WindowHidden(Window& topLevel)
{
    auto it = m_windows.find(&topLevel);
    if (it == m_windows.end())
        return;
    it->second->Unmap();
    // Without a window manager the keyboard would follow the pointer from now
    // on: the window that takes input next (the owner of a closed dialog)
    // takes it, once the loop has settled which one that is.
    m_handOverKeyboard = !m_connection->WindowManagerRuns();
}

void X11Backend::WindowDestroyed(Window& topLevel)
{
    m_windows.erase(&topLevel);
}

void X11Backend::Present(Window& topLevel, const Image& frame, const PixelRegion& changed)
{
    auto it = m_windows.find(&topLevel);
    if (it != m_windows.end())
        it->second->Present(frame, changed);
}

void X11Backend::WaitForInput()
{
    Display* display = m_connection->Dpy();
    if (std::exchange(m_handOverKeyboard, false))
        KeyboardFollowsPointer(true);
    bool changed = false;
    while (true) {
        // Changes that came together are painted together, once the queue is empty.
        if (changed && XPending(display) == 0)
            return;
        XEvent event;
        XNextEvent(display, &event);
        switch (Handle(event)) {
        case Outcome::Input:
            return;
        case Outcome::Changed:
            changed = true;
            break;
        case Outcome::Ignored:
            break;
        }
    }
}

X11Backend::Outcome X11Backend::Handle(XEvent& event)
{
    const Atoms& atoms = m_connection->Names();
    if (m_connection->MayChangeWindowManager(event))
        return FollowWindowManager();
    if (event.type == ClientMessage)
        return HandleClientMessage(event.xclient);
    if (event.type == MappingNotify) {
        XRefreshKeyboardMapping(&event.xmapping);
        return Outcome::Ignored;
    }
    ClientWindow* client = Find(event.xany.window);
    if (!client)
        return Outcome::Ignored;
    Window& window = client->Layer();
    switch (event.type) {
    case Expose: {
        const XExposeEvent& e = event.xexpose;
        client->Repaint({e.x, e.y, e.x + e.width, e.y + e.height});
        return Outcome::Ignored;
    }
    case ButtonPress:
        return HandlePress(*client, event.xbutton);
    case ButtonRelease:
        if (event.xbutton.button != Button1)
            return Outcome::Ignored;
        client->PointerReleased();
        Input::WindowMouseUp(window, event.xbutton.x, event.xbutton.y);
        KeyboardFollowsPointer(false);  // the pointer may have left while held
        return Outcome::Input;
    case EnterNotify:
    case LeaveNotify:
        // While a button is held the pointer belongs to the window pressed.
        if (!(event.xcrossing.state & (Button1Mask | Button2Mask | Button3Mask)))
            KeyboardFollowsPointer(false);
        return Outcome::Ignored;
    case MotionNotify:
        return client->PointerMoved(event.xmotion.x_root, event.xmotion.y_root, event.xmotion.time) ? Outcome::Changed
                                                                                                    : Outcome::Ignored;
    case FocusIn:
    case FocusOut:
        return HandleFocus(event.xfocus);
    case MapNotify:
        client->Mapped();
        KeyboardFollowsPointer(true);
        return Outcome::Input;
    case UnmapNotify:
        client->Unmapped();
        return Outcome::Input;
    case KeyPress: {
        DialogKey key = TranslateKey(XLookupKeysym(&event.xkey, 0), event.xkey.state);
        if (key.virtualKey == 0) {
            // Shifted symbols (ISO_Left_Tab) live in the second column.
            key = TranslateKey(XLookupKeysym(&event.xkey, 1), event.xkey.state);
        }
        // Without a window manager a key can reach any of the program's
        // windows the pointer is over: it is meant for the one that takes input.
        Window* target = m_windowManagerRuns ? &window : Desktop::The().ActiveWindow();
        if (key.virtualKey == 0 || !target)
            return Outcome::Ignored;
        Input::KeyDown(*target, key.virtualKey, key.shift);
        return Outcome::Input;
    }
    case ConfigureNotify: {
        // Where the window really is now, whatever coordinates the event uses.
        int rootX = 0, rootY = 0;
        ::Window child = 0;
        XTranslateCoordinates(m_connection->Dpy(), client->Id(), m_connection->Root(), 0, 0, &rootX, &rootY, &child);
        client->Configured(rootX, rootY, event.xconfigure.width, event.xconfigure.height);
        return Outcome::Changed;
    }
    case PropertyNotify:
        if (event.xproperty.atom == atoms.netWmState) {
            client->StateChanged();
            return Outcome::Input;
        }
        if (event.xproperty.atom == atoms.wmState) {
            client->WmStateChanged();
            return Outcome::Input;
        }
        return Outcome::Ignored;
    default:
        return Outcome::Ignored;
    }
}

X11Backend::Outcome X11Backend::HandlePress(ClientWindow& client, const XButtonEvent& press)
{
    if (press.button != Button1)
        return Outcome::Ignored;
    if (!client.Layer().IsEnabled()) {
        ActivateInsteadOf(client.Layer());
        return Outcome::Ignored;
    }
    m_lastPress = press;
    if (m_doubleClicks.IsSecondPress(press.window, press.time, press.x, press.y))
        Input::WindowDoubleClick(client.Layer(), press.x, press.y);
    else
        Input::WindowMouseDown(client.Layer(), press.x, press.y);
    return Outcome::Input;
}

// The caption of the program's active window is drawn active while one of
// its windows has the keyboard. Focus that a grab takes for a moment (the
// window manager moving a window) or that only follows the pointer changes nothing.
X11Backend::Outcome X11Backend::HandleFocus(const XFocusChangeEvent& focus)
{
    if (focus.mode == NotifyGrab || focus.mode == NotifyUngrab || focus.detail == NotifyPointer
        || focus.detail == NotifyInferior)
        return Outcome::Ignored;
    Desktop::The().SetApplicationActive(focus.type == FocusIn);
    if (ClientWindow* client = Find(focus.window); client && focus.type == FocusIn && !client->Layer().IsEnabled())
        ActivateInsteadOf(client->Layer());
    return Outcome::Changed;
}

X11Backend::Outcome X11Backend::FollowWindowManager()
{
    bool ran = std::exchange(m_windowManagerRuns, m_connection->FollowWindowManager());
    if (!m_connection->WindowManagerReportsFrames()) {
        for (const auto& [window, client] : m_windows)
            client->Frames().Forget();
    }
    if (!ran || m_windowManagerRuns)
        return Outcome::Ignored;
    // Restoring runs the program's handlers, which may show or destroy windows.
    std::vector<::Window> ids;
    for (const auto& [window, client] : m_windows)
        ids.push_back(client->Id());
    for (::Window id : ids) {
        if (ClientWindow* client = Find(id))
            client->WindowManagerGone();
    }
    KeyboardFollowsPointer(true);
    return Outcome::Input;
}

void X11Backend::ActivateInsteadOf(const Window& disabled)
{
    Window* active = Desktop::The().ActiveWindow();
    if (!active || active == &disabled)
        return;
    auto it = m_windows.find(active);
    if (it != m_windows.end())
        it->second->Activate();
}

void X11Backend::KeyboardFollowsPointer(bool raise)
{
    if (m_windowManagerRuns)
        return;
    Display* display = m_connection->Dpy();
    if (PointerOverProgram()) {
        if (auto it = m_windows.find(Desktop::The().ActiveWindow()); it != m_windows.end()) {
            if (raise)
                it->second->Activate();
            else
                it->second->TakeKeyboard();
        }
        return;
    }
    // Given back only while the program holds it: another client may have
    // taken the keyboard on purpose.
    ::Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (Find(focus)) {
        XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
        XFlush(display);
    }
}

bool X11Backend::PointerOverProgram() const
{
    ::Window root = None, child = None;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int buttons = 0;
    // Without a window manager the program's windows are the root's children.
    return XQueryPointer(m_connection->Dpy(), m_connection->Root(), &root, &child, &rootX, &rootY, &x, &y, &buttons)
        && child != None && Find(child);
}

void X11Backend::BeginMove(Window& topLevel)
{
    auto it = m_windows.find(&topLevel);
    if (it != m_windows.end() && it->second->Id() == m_lastPress.window)
        it->second->BeginMove(m_lastPress.x_root, m_lastPress.y_root);
}

X11Backend::Outcome X11Backend::HandleClientMessage(const XClientMessageEvent& message)
{
    const Atoms& atoms = m_connection->Names();
    ClientWindow* client = Find(message.window);
    if (!client || client->Frames().Handle(message))
        return Outcome::Ignored;
    if (message.message_type == atoms.wmProtocols && Atom(message.data.l[0]) == atoms.wmDeleteWindow) {
        Input::SystemCommand(client->Layer(), SC_CLOSE);
        return Outcome::Input;
    }
    if (message.message_type == atoms.netWmState && message.data.l[0] != kStateRemove) {
        // A maximize request seen on its way to the window manager, which
        // refuses it for a window of fixed size (or carries it out, which
        // StateChanged takes back): the program hears of it here, once.
        bool maximize = false;
        for (int i = 1; i <= 2; ++i) {
            Atom atom = Atom(message.data.l[i]);
            maximize = maximize || atom == atoms.netWmStateMaximizedVert || atom == atoms.netWmStateMaximizedHorz;
        }
        if (maximize) {
            client->MaximizeRequested();
            return Outcome::Input;
        }
    }
    return Outcome::Ignored;
}

int X11Backend::ShowMessageBox(Window* owner, std::string_view title, std::string_view text, UINT)
{
    return RunMessageBox(owner, title, text);
}

bool X11Backend::OpenDocument(std::string_view address)
{
    return StartDesktopOpener(address);
}

bool InstallIfDisplayAvailable(std::string& failure)
{
    // Lives until the process exits, after every window is gone.
    static std::unique_ptr<X11Backend> backend;
    if (backend)
        return true;
    backend = X11Backend::Connect(failure);
    if (!backend)
        return false;
    Desktop::The().SetBackend(backend.get());
    return true;
}

}  // namespace winlayer::x11
