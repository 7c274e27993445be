#include "winlayer/graphics/Image.h"

#include <algorithm>
#include <cstring>

namespace winlayer {

Image::Image(int width, int height, Rgb fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height)  // zeroed at memset speed
{
    if (fill != Rgb{})
        std::fill(m_pixels.begin(), m_pixels.end(), fill);
}

void Image::Reset(int width, int height, Rgb fill)
{
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height);
    if (m_pixels.empty())
        return;
    // One row by hand, the others copied from it.
    std::fill_n(Row(0), m_width, fill);
    for (int y = 1; y < m_height; ++y)
        std::memcpy(Row(y), Row(0), sizeof(Rgb) * std::size_t(m_width));
}

void CopyArea(const Image& source, const PixelRect& area, Image& target, int x, int y)
{
    // Clipped to the source, then to the target in the source's coordinates.
    const int dx = x - area.left, dy = y - area.top;
    const PixelRect from = area.Intersect({0, 0, source.Width(), source.Height()})
                               .Intersect(PixelRect{0, 0, target.Width(), target.Height()}.Offset(-dx, -dy));
    if (from.IsEmpty())
        return;
    const std::size_t rowBytes = sizeof(Rgb) * std::size_t(from.Width());
    for (int row = from.top; row < from.bottom; ++row)
        std::memcpy(target.Row(row + dy) + from.left + dx, source.Row(row) + from.left, rowBytes);
}

}  // namespace winlayer
