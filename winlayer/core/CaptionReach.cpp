#include "winlayer/core/CaptionReach.h"

#include <algorithm>

namespace winlayer {

PixelRect KeepGripInside(const PixelRect& rect, const PixelRect& grip, const PixelRect& workArea)
{
    if (grip.IsEmpty())
        return rect;
    const int needed = std::min(grip.Width(), grip.Height());
    const int left = rect.left + grip.left;
    const int right = rect.left + grip.right;
    int dx = 0;
    if (right - workArea.left < needed)
        dx = workArea.left + needed - right;
    else if (workArea.right - left < needed)
        dx = workArea.right - needed - left;

    // The whole height, the top winning where the work area is lower than the grip.
    const int top = rect.top + grip.top;
    const int bottom = rect.top + grip.bottom;
    int dy = 0;
    if (bottom > workArea.bottom)
        dy = workArea.bottom - bottom;
    if (top + dy < workArea.top)
        dy = workArea.top - top;
    return rect.Offset(dx, dy);
}

}  // namespace winlayer
