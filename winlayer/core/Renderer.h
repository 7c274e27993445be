#pragma once
// Paints a top-level window's surface into an RGB image: the frame the layer
// draws, then the client area through WM_PAINT so that the program's handlers
// take part; while minimized, the icon the window paints. Siblings are painted
// from the bottom of the z-order up, those with WS_EX_TRANSPARENT after every
// sibling without it.

#include "winlayer/graphics/Image.h"

namespace winlayer {

class Window;

class Renderer {
public:
    // Paints the part `region` of frame, which must have the surface's size
    // (Window::SurfaceRect); the caption is drawn active or inactive.
    static void Paint(Window& topLevel, Image& frame, const PixelRect& region, bool captionActive);
};

}  // namespace winlayer
