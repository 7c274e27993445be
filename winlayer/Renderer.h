#pragma once
// Paints a top-level window's client area (its icon while minimized) into an
// RGB image, through WM_PAINT so that the program's handlers take part.
// Siblings are painted from the bottom of the z-order up, those with
// WS_EX_TRANSPARENT after every sibling without it.

#include "winlayer/graphics/Image.h"

namespace winlayer {

class Window;

class Renderer {
public:
    // Paints the part `region` of frame, which must have the client area's size.
    static void Paint(Window& topLevel, Image& frame, const PixelRect& region);
};

}  // namespace winlayer
