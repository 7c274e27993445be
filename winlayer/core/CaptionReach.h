#pragma once
// Where the program may put a top-level window: with enough of its caption
// inside the work area for the pointer to take hold of it. A window manager
// brings back a window that lies off the screen; without one nothing does,
// and a window whose caption is out of reach can no longer be moved by hand.

#include "winlayer/graphics/Image.h"

namespace winlayer {

// `rect` moved by the least amount that puts a square of the grip's height
// (the whole grip, where it is narrower) inside `workArea`, with the grip's
// full height; `rect` itself where that much lies inside already. `grip` is
// the part of the caption that moves the window when pressed, in the window's
// own pixels; without one `rect` is kept.
PixelRect KeepGripInside(const PixelRect& rect, const PixelRect& grip, const PixelRect& workArea);

}  // namespace winlayer
