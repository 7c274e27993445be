#pragma once
// Blends a colour into pixel bytes through coverage bytes, three a pixel in
// r, g, b order: each byte becomes (colour * a + byte * (255 - a)) / 255,
// rounded. Drawing text is mostly this, so it goes 16 bytes at a time.

#include <cstdint>

#include "winlayer/graphics/Image.h"

namespace winlayer {

// The colour's bytes repeated: a run of 16 bytes that starts at a multiple of
// 16 finds its own at that offset modulo 48.
struct ColourRun {
    explicit ColourRun(Rgb colour);
    std::uint8_t bytes[48];
};

// `count` bytes of pixels and as many coverage bytes; a byte whose coverage
// is 0 keeps its value, so a caller may round `count` up over zero coverage.
void BlendBytes(std::uint8_t* pixels, const std::uint8_t* coverage, int count, const ColourRun& colour);

}  // namespace winlayer
