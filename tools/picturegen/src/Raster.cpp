/*
 * Implements the row-major pixel store and the copies between it and Cairo image surfaces. Plot is
 * the clipped Set that FillRect and Blit go through, while Crop reads with the unchecked At.
 * Canvas owns a surface and its context, can start from a Raster, and ToRaster reads the result
 * back, so drawing runs Raster to Canvas, then Cairo calls, then back to Raster.
 */
#include "Raster.h"

#include <algorithm>

namespace picturegen {

Raster::Raster(int width, int height, Rgb fill)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height, fill) {}

void Raster::Plot(int x, int y, Rgb colour) {
    if (x >= 0 && y >= 0 && x < m_width && y < m_height) Set(x, y, colour);
}

void Raster::FillRect(int x, int y, int width, int height, Rgb colour) {
    for (int yy = y; yy < y + height; ++yy)
        for (int xx = x; xx < x + width; ++xx) Plot(xx, yy, colour);
}

void Raster::Blit(const Raster& source, int x, int y) {
    for (int sy = 0; sy < source.Height(); ++sy)
        for (int sx = 0; sx < source.Width(); ++sx) Plot(x + sx, y + sy, source.At(sx, sy));
}

// At does not check bounds, so the whole rectangle must lie inside this picture.
Raster Raster::Crop(int x, int y, int width, int height) const {
    Raster out(width, height);
    for (int yy = 0; yy < height; ++yy)
        for (int xx = 0; xx < width; ++xx) out.Set(xx, yy, At(x + xx, y + yy));
    return out;
}

Canvas::Canvas(int width, int height)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      m_cr(cairo_create(m_surface)) {}

// Cairo's RGB24 pixels are 32-bit words with red in bits 16..23, green 8..15 and blue 0..7. The
// surface is flushed before its memory is written directly and marked dirty afterwards so Cairo
// sees the new pixels. Rows are stepped by stride, which can exceed width times 4.
Canvas::Canvas(const Raster& start) : Canvas(start.Width(), start.Height()) {
    cairo_surface_flush(m_surface);
    unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    for (int y = 0; y < start.Height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < start.Width(); ++x) {
            const Rgb c = start.At(x, y);
            row[x] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
        }
    }
    cairo_surface_mark_dirty(m_surface);
}

// The context holds a reference to the surface, so the context is destroyed first.
Canvas::~Canvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

Raster Canvas::ToRaster() const {
    cairo_surface_flush(m_surface);
    const int width = cairo_image_surface_get_width(m_surface);
    const int height = cairo_image_surface_get_height(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    Raster out(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            out.Set(x, y, {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                           static_cast<std::uint8_t>(p)});
        }
    }
    return out;
}

void SetSource(cairo_t* cr, Rgb colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha);
}

}  // namespace picturegen
