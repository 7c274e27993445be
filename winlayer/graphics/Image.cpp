#include "winlayer/graphics/Image.h"

#include <algorithm>

namespace winlayer {

PixelRect PixelRect::Intersect(const PixelRect& other) const
{
    PixelRect result{std::max(left, other.left), std::max(top, other.top),
                     std::min(right, other.right), std::min(bottom, other.bottom)};
    if (result.IsEmpty())
        return {};
    return result;
}

Image::Image(int width, int height, Rgb fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill)
{
}

}  // namespace winlayer
