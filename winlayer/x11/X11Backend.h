#pragma once
// The layer's display on an X server: one X window per shown top-level
// window, input from X events, message boxes as real windows and the
// desktop's opener for addresses.

#include <X11/Xlib.h>

#include <map>
#include <memory>
#include <string>

#include "winlayer/core/Backend.h"
#include "winlayer/x11/DoubleClick.h"

namespace winlayer::x11 {

class ClientWindow;
class X11Connection;

class X11Backend final : public Backend {
public:
    // Null when no X display can be opened, or none the layer can draw on;
    // `failure` then says why, in a line for the user.
    static std::unique_ptr<X11Backend> Connect(std::string& failure);
    ~X11Backend() override;

    PixelRect ScreenRect() const override;
    PixelRect WorkArea() const override;
    void WindowShown(Window& topLevel) override;
    void WindowChanged(Window& topLevel) override;
    void WindowHidden(Window& topLevel) override;
    void WindowDestroyed(Window& topLevel) override;
    void Present(Window& topLevel, const Image& frame, const PixelRegion& changed) override;
    void BeginMove(Window& topLevel) override;
    void WaitForInput() override;
    int ShowMessageBox(Window* owner, std::string_view title, std::string_view text, UINT type) override;
    bool OpenDocument(std::string_view address) override;

    // The X window showing a top-level window; 0 when it has none.
    ::Window XWindowOf(const Window& topLevel) const;

private:
    explicit X11Backend(std::unique_ptr<X11Connection> connection);

    // What an event did: nothing for the layer, a change the loop must paint,
    // or input (a handler ran), after which the loop looks at its state.
    enum class Outcome { Ignored, Changed, Input };

    ClientWindow* Find(::Window id) const;
    Outcome Handle(XEvent& event);
    Outcome HandleClientMessage(const XClientMessageEvent& message);

    Outcome HandlePress(ClientWindow& client, const XButtonEvent& press);
    Outcome HandleFocus(const XFocusChangeEvent& focus);
    Outcome FollowWindowManager();
    // As on Windows, a disabled window that is clicked or activated hands
    // the activation to the window that takes input instead (its modal
    // dialog or message box), so that keys reach that one.
    void ActivateInsteadOf(const Window& disabled);
    // Without a window manager the server sends keys to the window under the
    // pointer (PointerRoot), and nobody else hands the keyboard out. The
    // program keeps to that: while the pointer is over one of its windows,
    // the window that takes input has the keyboard (raised too, where it has
    // just appeared); once the pointer is over another client or the
    // desktop, the keyboard follows the pointer again.
    void KeyboardFollowsPointer(bool raise);
    bool PointerOverProgram() const;

    std::unique_ptr<X11Connection> m_connection;
    std::map<const Window*, std::unique_ptr<ClientWindow>> m_windows;
    DoubleClickDetector m_doubleClicks;
    bool m_handOverKeyboard = false;  // a window went away without a window manager
    bool m_windowManagerRuns = false;
    XButtonEvent m_lastPress{};  // the press being delivered, where a move it starts begins
};

// Makes the X11 backend the desktop's backend when a display can be opened.
// Returns false, leaving the desktop as it was and saying why in `failure`,
// when there is none.
bool InstallIfDisplayAvailable(std::string& failure);

}  // namespace winlayer::x11
