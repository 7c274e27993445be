#pragma once
// What a HDC names: a painter on the window being painted. A context made
// outside of a paint draws nowhere.

#include "winlayer/core/Types.h"
#include "winlayer/graphics/Painter.h"

namespace winlayer {

struct DeviceContext {
    DeviceContext(Window* w, const Painter& p) : window(w), painter(p) {}
    DeviceContext() : window(nullptr), painter(scratch) {}
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Window* window;
    Image scratch;
    Painter painter;
};

}  // namespace winlayer
