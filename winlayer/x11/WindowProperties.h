#pragma once
// Reading and writing the window properties of the window manager
// conventions (ICCCM, EWMH, Motif hints), and the requests that change a
// managed window's state.

#include <X11/Xlib.h>

#include <string_view>
#include <vector>

#include "winlayer/graphics/Image.h"
#include "winlayer/graphics/Pictures.h"

namespace winlayer::x11 {

struct Atoms;

// 32-bit items of the given type.
std::vector<long> ReadLongs(Display* display, ::Window window, Atom property, Atom type);
std::vector<long> ReadCardinals(Display* display, ::Window window, Atom property);
std::vector<Atom> ReadAtoms(Display* display, ::Window window, Atom property);
void WriteAtoms(Display* display, ::Window window, Atom property, const std::vector<Atom>& values);
void WriteCardinals(Display* display, ::Window window, Atom property, const std::vector<long>& values);

// What a window of these styles asks of the window manager, as Motif hints:
// no decorations, since the layer draws the frame itself; moving, and the
// close and minimize functions that WS_SYSMENU and WS_MINIMIZEBOX ask for.
// Never maximizing or resizing: the layer's maximize box reaches the program
// as SC_MAXIMIZE, which it turns into a layout of its own.
struct MotifHints {
    unsigned long flags, functions, decorations;
    long inputMode;
    unsigned long status;
};
MotifHints MotifHintsFor(std::uint32_t style);

// The caption, as WM_NAME and _NET_WM_NAME.
void WriteTitle(Display* display, const Atoms& atoms, ::Window window, std::string_view utf8);
// WM_NORMAL_HINTS with the position given by the program and min = max = the outer size.
void WriteFixedSize(Display* display, ::Window window, int width, int height);
// _NET_WM_ICON from icon images (several sizes may be given).
void WriteIcon(Display* display, const Atoms& atoms, ::Window window, const std::vector<const IconImage*>& icons);
void WriteIcon(Display* display, const Atoms& atoms, ::Window window, const Image& image);

// A _NET_WM_STATE request about a mapped window: 0 removes, 1 adds.
void RequestState(Display* display, const Atoms& atoms, ::Window window, long action, Atom first, Atom second = None);
// Hands the pointer, held down at (rootX, rootY) with button 1, to the window
// manager, which moves the window with it (_NET_WM_MOVERESIZE) until release.
void RequestMove(Display* display, const Atoms& atoms, ::Window window, int rootX, int rootY);
// Asks the window manager to activate the window (_NET_ACTIVE_WINDOW).
void RequestActivation(Display* display, const Atoms& atoms, ::Window window);

}  // namespace winlayer::x11
