#include "winlayer/x11/FrameSync.h"

#include <poll.h>

#include <chrono>

#include "winlayer/x11/WindowProperties.h"
#include "winlayer/x11/X11Connection.h"

namespace winlayer::x11 {

namespace {

// mutter answers a frame once it has painted it, and a window that cannot be
// seen within six refresh intervals; a window manager that died meanwhile
// must not hold the program up for long.
constexpr std::chrono::milliseconds kLongestWait{500};

std::int64_t Int64Of(long low, long high)
{
    return std::int64_t(std::uint32_t(low)) | (std::int64_t(high) << 32);
}

}  // namespace

FrameSync::FrameSync(X11Connection& connection, ::Window window)
    : m_connection(connection)
    , m_window(window)
{
    if (!connection.HasSync())
        return;
    Display* display = connection.Dpy();
    XSyncValue zero;
    XSyncIntToValue(&zero, 0);
    m_requestCounter = XSyncCreateCounter(display, zero);
    m_frameCounter = XSyncCreateCounter(display, zero);
    WriteCardinals(display, window, connection.Names().netWmSyncRequestCounter,
                   {long(m_requestCounter), long(m_frameCounter)});
}

FrameSync::~FrameSync()
{
    for (XSyncCounter counter : {m_requestCounter, m_frameCounter}) {
        if (counter != None)
            XSyncDestroyCounter(m_connection.Dpy(), counter);
    }
}

void FrameSync::Begin()
{
    if (m_frameCounter == None)
        return;
    WaitUntilDrawn();
    Set(m_frameCounter, ++m_frameValue);
}

void FrameSync::End()
{
    if (m_frameCounter == None)
        return;
    Set(m_frameCounter, ++m_frameValue);
    m_awaiting = m_connection.WindowManagerReportsFrames();
}

bool FrameSync::Handle(const XClientMessageEvent& message)
{
    const Atoms& atoms = m_connection.Names();
    if (message.message_type == atoms.netWmFrameDrawn) {
        if (Int64Of(message.data.l[0], message.data.l[1]) >= m_frameValue)
            m_awaiting = false;
        return true;
    }
    if (message.message_type != atoms.wmProtocols || Atom(message.data.l[0]) != atoms.netWmSyncRequest)
        return false;
    // A window manager that resizes the window holds its updates until the
    // counter reaches the value asked for. Every frame is finished between
    // events, so the window has caught up as the request arrives.
    std::int64_t value = Int64Of(message.data.l[2], message.data.l[3]);
    bool framesCounter = message.data.l[4] != 0;
    if (!framesCounter) {
        Set(m_requestCounter, value);
    } else if (value > m_frameValue && value % 2 == 0) {
        m_frameValue = value;
        Set(m_frameCounter, value);
    }
    return true;
}

bool FrameSync::IsOurs(const XEvent& event) const
{
    if (event.type != ClientMessage || event.xclient.window != m_window)
        return false;
    const Atoms& atoms = m_connection.Names();
    Atom type = event.xclient.message_type;
    return type == atoms.netWmFrameDrawn
        || (type == atoms.wmProtocols && Atom(event.xclient.data.l[0]) == atoms.netWmSyncRequest);
}

void FrameSync::WaitUntilDrawn()
{
    using Clock = std::chrono::steady_clock;
    Display* display = m_connection.Dpy();
    const Clock::time_point deadline = Clock::now() + kLongestWait;
    auto isOurs = [](Display*, XEvent* event, XPointer self) -> Bool {
        return reinterpret_cast<const FrameSync*>(self)->IsOurs(*event);
    };
    // Other events stay queued, in their order, for the loop.
    while (m_awaiting) {
        XEvent event;
        if (XCheckIfEvent(display, &event, isOurs, reinterpret_cast<XPointer>(this))) {
            Handle(event.xclient);
            continue;
        }
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, int(left));
    }
    m_awaiting = false;
}

void FrameSync::Set(XSyncCounter counter, std::int64_t value)
{
    if (counter == None)
        return;
    XSyncValue syncValue;
    XSyncIntsToValue(&syncValue, unsigned(value & 0xffffffff), int(value >> 32));
    XSyncSetCounter(m_connection.Dpy(), counter, syncValue);
}

}  // namespace winlayer::x11
