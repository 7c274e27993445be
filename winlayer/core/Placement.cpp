#include "winlayer/core/Placement.h"

#include <algorithm>

namespace winlayer {

PixelRect CentredOver(const PixelRect& rect, const PixelRect& over, const PixelRect& workArea)
{
    int width = rect.Width();
    int height = rect.Height();
    int left = (over.left + over.right) / 2 - width / 2;
    int top = (over.top + over.bottom) / 2 - height / 2;
    left = std::max(workArea.left, std::min(left, workArea.right - width));
    top = std::max(workArea.top, std::min(top, workArea.bottom - height));
    return {left, top, left + width, top + height};
}

}  // namespace winlayer
