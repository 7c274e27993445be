/*
 * Computes where top-level windows open: centred over a rectangle, and clamped into the work area.
 */
#include "winlayer/core/Placement.h"

#include <algorithm>

namespace winlayer {

PixelRect CentredOver(const PixelRect& rect, const PixelRect& over, const PixelRect& workArea)
{
    // The midpoint minus half the size: over 0..800, a width of 300 gives a left edge of 400 - 150
    // = 250.
    int left = (over.left + over.right) / 2 - rect.Width() / 2;
    int top = (over.top + over.bottom) / 2 - rect.Height() / 2;
    return MovedInside(rect.Offset(left - rect.left, top - rect.top), workArea);
}

PixelRect MovedInside(const PixelRect& rect, const PixelRect& workArea)
{
    // The inner min pulls the right edge in, and the outer max, applied last, lets the left edge
    // win. A width of 900 in a 0..800 area gives a left edge of 0.
    int left = std::max(workArea.left, std::min(rect.left, workArea.right - rect.Width()));
    int top = std::max(workArea.top, std::min(rect.top, workArea.bottom - rect.Height()));
    return rect.Offset(left - rect.left, top - rect.top);
}

}  // namespace winlayer
