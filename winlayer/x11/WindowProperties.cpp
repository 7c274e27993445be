/*
 * Wraps Xlib's property calls for 32-bit ATOM and CARDINAL lists, the caption, fixed size hints
 * and _NET_WM_ICON. It also sends the window manager its client messages through the root window.
 * Reads go through one template that gives an empty vector on any mismatch, and writes replace the
 * whole property.
 */
#include "winlayer/x11/WindowProperties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <initializer_list>
#include <string>

#include "winlayer/core/Constants.h"
#include "winlayer/x11/Atoms.h"

namespace winlayer::x11 {

namespace {

// Motif's bits.
constexpr unsigned long kHintsFunctions = 1, kHintsDecorations = 2;
constexpr unsigned long kFuncMove = 4, kFuncMinimize = 8, kFuncClose = 32;

// The source indication of requests that come from a normal application.
constexpr long kFromApplication = 1;

// A client message about a window, sent to the root window as the window
// manager conventions ask.
void SendToWindowManager(Display* display, ::Window window, Atom type, std::initializer_list<long> data)
{
    // Zeroed so that the data slots the list leaves unfilled go out as 0; a list may fill at most
    // the five longs of data.l.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    int i = 0;
    for (long value : data)
        event.xclient.data.l[i++] = value;
    // Propagate is False and the mask names substructure events, so the message reaches the
    // clients selecting those on the root, where a window manager listens.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

template <typename T>
std::vector<T> ReadProperty(Display* display, ::Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<T> values;
    // Asks for up to 65536 32-bit items without deleting the property. A missing property, a
    // failed request, another type, or 8- and 16-bit items all leave the vector empty.
    if (XGetWindowProperty(display, window, property, 0, 1 << 16, False, type, &actualType, &format, &count,
                           &remaining, &data) == Success && data) {
        if (actualType == type && format == 32) {
            // Xlib hands 32-bit items back as longs.
            auto* items = reinterpret_cast<T*>(data);
            values.assign(items, items + count);
        }
        // Freed whenever Xlib returned data, including when the type check rejected it.
        XFree(data);
    }
    return values;
}

}  // namespace

std::vector<long> ReadLongs(Display* display, ::Window window, Atom property, Atom type)
{
    return ReadProperty<long>(display, window, property, type);
}

std::vector<long> ReadCardinals(Display* display, ::Window window, Atom property)
{
    return ReadProperty<long>(display, window, property, XA_CARDINAL);
}

std::vector<Atom> ReadAtoms(Display* display, ::Window window, Atom property)
{
    return ReadProperty<Atom>(display, window, property, XA_ATOM);
}

void WriteAtoms(Display* display, ::Window window, Atom property, const std::vector<Atom>& values)
{
    // Format 32 takes an array of longs, which both vectors are, and the count is in items, not
    // bytes.
    XChangeProperty(display, window, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()), int(values.size()));
}

void WriteCardinals(Display* display, ::Window window, Atom property, const std::vector<long>& values)
{
    XChangeProperty(display, window, property, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()), int(values.size()));
}

MotifHints MotifHintsFor(std::uint32_t style)
{
    // Decorations stay 0 while their flag is set, which asks for none. WS_SYSMENU together with
    // WS_MINIMIZEBOX gives functions 4 | 32 | 8 = 44.
    MotifHints hints{kHintsFunctions | kHintsDecorations, kFuncMove, 0, 0, 0};
    if (style & WS_SYSMENU)
        hints.functions |= kFuncClose;
    if (style & WS_MINIMIZEBOX)
        hints.functions |= kFuncMinimize;
    return hints;
}

void WriteTitle(Display* display, const Atoms& atoms, ::Window window, std::string_view utf8)
{
    // Copied because the conversion takes a mutable, terminated char* list, which a string_view
    // cannot provide.
    std::string text(utf8);
    char* list[] = {text.data()};
    XTextProperty property{};
    // A nonnegative result yields a property, and a positive one counts characters that could not
    // be converted. On a negative result WM_NAME is left as it was, while _NET_WM_NAME is still
    // written below.
    if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &property) >= Success) {
        XSetWMName(display, window, &property);
        XFree(property.value);
    }
    // Raw UTF-8 bytes in format 8, so the count is the byte length.
    XChangeProperty(display, window, atoms.netWmName, atoms.utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

void WriteFixedSize(Display* display, ::Window window, int width, int height)
{
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = PPosition | USPosition | PMinSize | PMaxSize | PWinGravity;
    hints->min_width = hints->max_width = width;
    hints->min_height = hints->max_height = height;
    // The position we give is that of the frame's top-left corner.
    hints->win_gravity = NorthWestGravity;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
}

void WriteIcon(Display* display, const Atoms& atoms, ::Window window, const std::vector<const IconImage*>& icons)
{
    std::vector<long> data;
    // Each icon adds its width, its height, then one ARGB value per pixel, row by row; a 16x16
    // icon adds 2 + 256 = 258 items.
    for (const IconImage* icon : icons) {
        const Image& image = icon->colour;
        data.push_back(image.Width());
        data.push_back(image.Height());
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                Rgb c = image.At(x, y);
                // Pixels past the end of a short or empty mask stay opaque. An opaque pure red
                // pixel becomes 0xFFFF0000.
                bool clear = icon->transparent.size() > std::size_t(y * image.Width() + x)
                    && icon->transparent[std::size_t(y * image.Width() + x)];
                unsigned long argb = (clear ? 0ul : 0xFF000000ul) | (static_cast<unsigned long>(c.r) << 16)
                    | (static_cast<unsigned long>(c.g) << 8) | c.b;
                data.push_back(long(argb));
            }
        }
    }
    // With no icons the property is removed rather than written empty.
    if (data.empty())
        XDeleteProperty(display, window, atoms.netWmIcon);
    else
        WriteCardinals(display, window, atoms.netWmIcon, data);
}

void WriteIcon(Display* display, const Atoms& atoms, ::Window window, const Image& image)
{
    IconImage icon{image, {}};
    WriteIcon(display, atoms, window, std::vector<const IconImage*>{&icon});
}

void RequestState(Display* display, const Atoms& atoms, ::Window window, long action, Atom first, Atom second)
{
    // EWMH layout: the action, up to two state atoms, then the source indication.
    SendToWindowManager(display, window, atoms.netWmState, {action, long(first), long(second), kFromApplication});
}

void RequestMove(Display* display, const Atoms& atoms, ::Window window, int rootX, int rootY)
{
    constexpr long kMove = 8;
    // The items are x_root, y_root, the direction 8 that means a move, the button held, and the
    // source.
    SendToWindowManager(display, window, atoms.netWmMoveResize, {rootX, rootY, kMove, Button1, kFromApplication});
}

void RequestActivation(Display* display, const Atoms& atoms, ::Window window)
{
    // The items are the source, a CurrentTime timestamp and 0 for the requester's active window.
    SendToWindowManager(display, window, atoms.netActiveWindow, {kFromApplication, CurrentTime, 0, 0});
}

}  // namespace winlayer::x11
