// Measures how long a program takes from exec to its first frame on an X
// display, and its peak resident memory then: starts the program, watches
// for its window with the DAMAGE extension, and stops the clock when the
// window first shows a pixel other than the grey its background is cleared
// to. Prints "first-frame-ms <ms> peak-rss-kb <kb>" and ends the program.
//
//   startup_probe <x> <y> <program> [arguments...]
// (x, y): a point of the window that the program's first frame colours.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

long PeakResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

// One colour channel of a TrueColor pixel, scaled to 0..255.
unsigned long Channel(unsigned long pixel, unsigned long mask)
{
    int shift = __builtin_ctzl(mask);
    unsigned long top = mask >> shift;
    return ((pixel & mask) >> shift) * 255 / top;
}

// The grey a window is cleared to before the program draws (the classic face).
bool IsBackground(unsigned long pixel, const Visual* visual)
{
    return Channel(pixel, visual->red_mask) == 192 && Channel(pixel, visual->green_mask) == 192
        && Channel(pixel, visual->blue_mask) == 192;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_probe <x> <y> <program> [arguments...]\n");
        return 2;
    }
    int probeX = std::atoi(argv[1]);
    int probeY = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: the display has no DAMAGE extension\n");
        return 1;
    }
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    Clock::time_point start = Clock::now();
    pid_t child = fork();
    if (child == 0) {
        execv(argv[3], argv + 3);
        _exit(127);
    }

    Window window = 0;
    long firstFrameUs = -1;
    while (firstFrameUs < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && !window && event.xcreatewindow.parent == root) {
            window = event.xcreatewindow.window;
            XDamageCreate(display, window, XDamageReportNonEmpty);
        } else if (event.type == damageEvent + XDamageNotify) {
            auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
            XDamageSubtract(display, damage->damage, None, None);
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display, window, &attributes) || probeX >= attributes.width
                || probeY >= attributes.height)
                continue;
            XImage* image = XGetImage(display, window, probeX, probeY, 1, 1, AllPlanes, ZPixmap);
            if (!image)
                continue;
            bool drawn = !IsBackground(XGetPixel(image, 0, 0), attributes.visual);
            XDestroyImage(image);
            if (drawn)
                firstFrameUs = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        }
    }
    long peak = PeakResidentKb(child);
    std::printf("first-frame-ms %.1f peak-rss-kb %ld\n", firstFrameUs / 1000.0, peak);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
