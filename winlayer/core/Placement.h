#pragma once
// Where a window opens: dialogs at their templates' places, and then over the
// window that opened them; message boxes over the window the user works in.
// Each one lies whole inside the work area.

#include "winlayer/graphics/Image.h"

namespace winlayer {

// A rectangle of rect's size centred over `over` (the owner's outer
// rectangle, or the work area without an owner), then shifted to lie inside
// the work area, the left and top edges winning where it does not fit.
PixelRect CentredOver(const PixelRect& rect, const PixelRect& over, const PixelRect& workArea);

// `rect` moved by the least amount that puts it inside the work area, the
// left and top edges winning where it does not fit.
PixelRect MovedInside(const PixelRect& rect, const PixelRect& workArea);

}  // namespace winlayer
