#pragma once
// Decoding of the picture resources the resource script embeds.

#include <optional>
#include <span>
#include <vector>

#include "winlayer/graphics/Image.h"

namespace winlayer {

// A .bmp file: 1, 4, 8, 16 (5-5-5), 24 or 32 bits per pixel, bottom-up or
// top-down, uncompressed. Empty when the bytes are not such a file.
std::optional<Image> DecodeBitmap(std::span<const unsigned char> fileBytes);

// An icon: its colour picture and, per pixel, whether the mask leaves it out.
struct IconImage {
    Image colour;
    std::vector<bool> transparent;  // row-major, Width() * Height()
};

// The entry of an .ico file closest to size x size pixels.
std::optional<IconImage> DecodeIcon(std::span<const unsigned char> fileBytes, int size = 32);

}  // namespace winlayer
