#include "winlayer/x11/WindowProperties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <string>

#include "winlayer/Constants.h"
#include "winlayer/x11/X11Connection.h"

namespace winlayer::x11 {

namespace {

// Motif's bits.
constexpr unsigned long kHintsFunctions = 1, kHintsDecorations = 2;
constexpr unsigned long kFuncResize = 2, kFuncMove = 4, kFuncMinimize = 8, kFuncMaximize = 16, kFuncClose = 32;
constexpr unsigned long kDecorBorder = 2, kDecorResizeH = 4, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32,
                        kDecorMaximize = 64;

template <typename T>
std::vector<T> ReadProperty(Display* display, ::Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<T> values;
    if (XGetWindowProperty(display, window, property, 0, 1 << 16, False, type, &actualType, &format, &count,
                           &remaining, &data) == Success && data) {
        if (actualType == type && format == 32) {
            // Xlib hands 32-bit items back as longs.
            auto* items = reinterpret_cast<T*>(data);
            values.assign(items, items + count);
        }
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
    MotifHints hints{kHintsFunctions | kHintsDecorations, kFuncMove, kDecorBorder, 0, 0};
    if ((style & WS_CAPTION) == WS_CAPTION)
        hints.decorations |= kDecorTitle;
    if (style & WS_SYSMENU) {
        hints.functions |= kFuncClose;
        hints.decorations |= kDecorMenu;
    }
    if (style & WS_MINIMIZEBOX) {
        hints.functions |= kFuncMinimize;
        hints.decorations |= kDecorMinimize;
    }
    if (style & WS_MAXIMIZEBOX) {
        hints.functions |= kFuncMaximize;
        hints.decorations |= kDecorMaximize;
    }
    if (style & WS_THICKFRAME) {
        hints.functions |= kFuncResize;
        hints.decorations |= kDecorResizeH;
    }
    return hints;
}

void WriteTitle(Display* display, const Atoms& atoms, ::Window window, std::string_view utf8)
{
    std::string text(utf8);
    char* list[] = {text.data()};
    XTextProperty property{};
    if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &property) >= Success) {
        XSetWMName(display, window, &property);
        XFree(property.value);
    }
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
    for (const IconImage* icon : icons) {
        const Image& image = icon->colour;
        data.push_back(image.Width());
        data.push_back(image.Height());
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                Rgb c = image.At(x, y);
                bool clear = icon->transparent.size() > std::size_t(y * image.Width() + x)
                    && icon->transparent[std::size_t(y * image.Width() + x)];
                unsigned long argb = (clear ? 0ul : 0xFF000000ul) | (static_cast<unsigned long>(c.r) << 16)
                    | (static_cast<unsigned long>(c.g) << 8) | c.b;
                data.push_back(long(argb));
            }
        }
    }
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
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atoms.netWmState;
    event.xclient.format = 32;
    event.xclient.data.l[0] = action;
    event.xclient.data.l[1] = long(first);
    event.xclient.data.l[2] = long(second);
    event.xclient.data.l[3] = 1;  // from a normal application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

Extents ReadFrameExtents(Display* display, const Atoms& atoms, ::Window window)
{
    std::vector<long> values = ReadCardinals(display, window, atoms.netFrameExtents);
    if (values.size() < 4)
        return {};
    return {int(values[0]), int(values[1]), int(values[2]), int(values[3]), true};
}

}  // namespace winlayer::x11
