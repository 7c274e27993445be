#pragma once
// An RGB picture in memory, and its passage to and from Cairo surfaces.

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace picturegen {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Contains(int px, int py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
};

class Raster {
public:
    Raster() = default;
    Raster(int width, int height, Rgb fill = {});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rgb At(int x, int y) const { return m_pixels[Index(x, y)]; }
    void Set(int x, int y, Rgb colour) { m_pixels[Index(x, y)] = colour; }
    // Set() that ignores points outside the picture.
    void Plot(int x, int y, Rgb colour);
    void FillRect(int x, int y, int width, int height, Rgb colour);
    // Copies source onto this picture with its top-left corner at (x, y).
    void Blit(const Raster& source, int x, int y);
    Raster Crop(int x, int y, int width, int height) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width = 0;
    int m_height = 0;
    std::vector<Rgb> m_pixels;
};

// A Cairo drawing surface that owns its context.
class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(const Raster& start);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return m_cr; }
    cairo_surface_t* Surface() const { return m_surface; }
    Raster ToRaster() const;

private:
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

void SetSource(cairo_t* cr, Rgb colour, double alpha = 1.0);

}  // namespace picturegen
