#pragma once
// A small reader of the .bmp and .ico files, written apart from the
// generator's writer so that the two check each other.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "PictureResources.h"

namespace corvex::picturetest {

struct Colour {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

struct BmpImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int colourTableEntries = 0;
    std::vector<Colour> colourTable;
    std::vector<Colour> pixels;  // top row first
    std::vector<bool> maskHides;  // icons only

    Colour At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Empty unless the bytes are a .bmp with a 40-byte header, one plane and no
// compression.
std::optional<BmpImage> ReadBmp(const Bytes& file);
// Empty unless the bytes are an .ico holding exactly one image.
std::optional<BmpImage> ReadIcon(const Bytes& file);

// Black, dark red, dark green, olive, dark blue, purple, teal, light grey,
// grey, red, green, yellow, blue, magenta, cyan, white.
const std::vector<Colour>& StandardColourTable();

}  // namespace corvex::picturetest
