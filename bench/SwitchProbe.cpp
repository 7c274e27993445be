// Measures how long a click on Corvex's maximize box takes to reach the
// screen as the other layout's finished frame: starts the program, clicks
// the box with synthetic pointer events, and stops the clock at the first
// damage after which the whole window shows exactly the frame that the
// layout settles on. The first switch each way only records that frame.
// Prints one line per timed switch: "compact-ms <ms>" or "table-ms <ms>".
//
//   switch_probe <switches> <program> [arguments...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTableWidth = 595;
constexpr int kCompactWidth = 240;
constexpr int kMaximizeBoxFromRight = 31;  // the box's centre, by the window's width
constexpr int kMaximizeBoxY = 12;
constexpr auto kSettled = std::chrono::milliseconds(400);  // no damage for this long

struct Probe {
    Display* display = nullptr;
    int damageEvent = 0;
    Window window = 0;
};

std::optional<std::pair<int, int>> Size(const Probe& probe)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(probe.display, probe.window, &attributes))
        return std::nullopt;
    return std::pair{attributes.width, attributes.height};
}

// What a window shows: its size and its pixels as the server holds them.
struct Frame {
    int width = 0, height = 0;
    std::string pixels;
    unsigned long corner = 0;  // the bottom-right pixel, the last one a new frame covers
    friend bool operator==(const Frame&, const Frame&) = default;
};

std::optional<Frame> Read(const Probe& probe, int x, int y, int width, int height)
{
    XImage* image = XGetImage(probe.display, probe.window, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    Frame frame{width, height, std::string(image->data, std::size_t(image->bytes_per_line) * unsigned(height)),
                XGetPixel(image, width - 1, height - 1)};
    XDestroyImage(image);
    return frame;
}

std::optional<Frame> Shown(const Probe& probe)
{
    auto size = Size(probe);
    return size ? Read(probe, 0, 0, size->first, size->second) : std::nullopt;
}

// Whether the window shows `frame` now. The size and the bottom-right pixel
// are looked at first, so that the window is read whole, which takes the X
// server a while, only once the frame can be there: the program puts its
// frame in one request.
bool Shows(const Probe& probe, const Frame& frame)
{
    auto size = Size(probe);
    if (!size || size->first != frame.width || size->second != frame.height)
        return false;
    auto corner = Read(probe, frame.width - 1, frame.height - 1, 1, 1);
    if (!corner || corner->corner != frame.corner)
        return false;
    return Shown(probe) == frame;
}

// Waits for the next damage to the window until `deadline`; false when none came.
bool NextDamage(Probe& probe, Clock::time_point deadline)
{
    int fd = ConnectionNumber(probe.display);
    while (true) {
        while (XPending(probe.display)) {
            XEvent event;
            XNextEvent(probe.display, &event);
            if (event.type == CreateNotify && !probe.window
                && event.xcreatewindow.parent == DefaultRootWindow(probe.display)) {
                probe.window = event.xcreatewindow.window;
                XDamageCreate(probe.display, probe.window, XDamageReportNonEmpty);
            } else if (event.type == probe.damageEvent + XDamageNotify) {
                XDamageSubtract(probe.display, reinterpret_cast<XDamageNotifyEvent*>(&event)->damage, None, None);
                return true;
            }
        }
        auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval timeout{left / 1000000, left % 1000000};
        select(fd + 1, &readable, nullptr, nullptr, &timeout);
    }
}

void WaitUntilSettled(Probe& probe)
{
    while (NextDamage(probe, Clock::now() + kSettled)) {
    }
}

void SendButton(Probe& probe, int type, int x, int y)
{
    XEvent event{};
    XButtonEvent& button = event.xbutton;
    button.type = type;
    button.display = probe.display;
    button.window = probe.window;
    button.root = DefaultRootWindow(probe.display);
    button.time = CurrentTime;
    button.x = x;
    button.y = y;
    button.button = Button1;
    button.same_screen = True;
    button.state = type == ButtonRelease ? Button1Mask : 0;
    XSendEvent(probe.display, probe.window, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
    XFlush(probe.display);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: switch_probe <switches> <program> [arguments...]\n");
        return 2;
    }
    int switches = std::atoi(argv[1]);
    Probe probe;
    probe.display = XOpenDisplay(nullptr);
    if (!probe.display) {
        std::fprintf(stderr, "switch_probe: cannot open the display\n");
        return 1;
    }
    int damageError = 0;
    if (!XDamageQueryExtension(probe.display, &probe.damageEvent, &damageError)) {
        std::fprintf(stderr, "switch_probe: the display has no DAMAGE extension\n");
        return 1;
    }
    XSelectInput(probe.display, DefaultRootWindow(probe.display), SubstructureNotifyMask);
    XSync(probe.display, False);

    pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    // The first frame, whenever it comes; then nothing more.
    bool drawn = false;
    while (!drawn) {
        drawn = NextDamage(probe, Clock::now() + std::chrono::seconds(30)) && probe.window;
        if (!drawn && !probe.window) {
            std::fprintf(stderr, "switch_probe: no window appeared\n");
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
            return 1;
        }
    }
    WaitUntilSettled(probe);

    std::map<int, Frame> settledFrame;  // by the width the switch leads to
    for (int round = -2; round < switches; ++round) {
        auto size = Size(probe);
        if (!size)
            break;
        int width = size->first;
        int x = width - kMaximizeBoxFromRight;
        SendButton(probe, ButtonPress, x, kMaximizeBoxY);
        WaitUntilSettled(probe);  // the box drawn pressed

        int target = width == kTableWidth ? kCompactWidth : kTableWidth;
        Clock::time_point click = Clock::now();
        SendButton(probe, ButtonRelease, x, kMaximizeBoxY);
        if (round < 0) {
            WaitUntilSettled(probe);
            settledFrame[target] = Shown(probe).value_or(Frame{});
            continue;
        }
        std::optional<Clock::duration> took;
        while (!took && NextDamage(probe, Clock::now() + std::chrono::seconds(5))) {
            Clock::time_point damaged = Clock::now();
            if (Shows(probe, settledFrame[target]))
                took = damaged - click;
        }
        if (!took) {
            std::fprintf(stderr, "switch_probe: the %s layout never showed its settled frame\n",
                         target == kTableWidth ? "table" : "compact");
            break;
        }
        std::printf("%s-ms %.1f\n", target == kTableWidth ? "table" : "compact",
                    std::chrono::duration_cast<std::chrono::microseconds>(*took).count() / 1000.0);
        std::fflush(stdout);
        WaitUntilSettled(probe);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(probe.display);
    return 0;
}
