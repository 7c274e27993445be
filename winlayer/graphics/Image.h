#pragma once
// An RGB raster: what the renderer draws into and what pictures decode to.

#include <cstdint>
#include <span>
#include <vector>

#include "winlayer/graphics/PixelMemory.h"

namespace winlayer {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

// A rectangle in pixels; right and bottom are exclusive.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    // Here, not in a source file: a repaint clips every window against it.
    PixelRect Intersect(const PixelRect& other) const
    {
        PixelRect result{left > other.left ? left : other.left, top > other.top ? top : other.top,
                         right < other.right ? right : other.right, bottom < other.bottom ? bottom : other.bottom};
        return result.IsEmpty() ? PixelRect{} : result;
    }
    PixelRect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgb fill = {});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width == 0 || m_height == 0; }
    Rgb At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    void Set(int x, int y, Rgb colour) { m_pixels[static_cast<std::size_t>(y) * m_width + x] = colour; }
    std::span<const Rgb> Pixels() const { return m_pixels; }
    // Row y's Width() pixels, left to right: whole rows move at memory speed.
    const Rgb* Row(int y) const { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
    Rgb* Row(int y) { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }

    friend bool operator==(const Image&, const Image&) = default;

    // A new size, every pixel `fill`; the memory is kept when it suffices, so
    // a window that changes size back and forth allocates once.
    void Reset(int width, int height, Rgb fill = {});

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Rgb, PixelAllocator<Rgb>> m_pixels;
};

// Copies `area` of `source` to `target`, its top-left corner at (x, y);
// what lies outside either image is left out.
void CopyArea(const Image& source, const PixelRect& area, Image& target, int x, int y);

}  // namespace winlayer
