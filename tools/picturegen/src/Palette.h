#pragma once
// Colour tables for the 4- and 8-bit pictures, and the mapping of a picture's
// colours onto them. Everything here is deterministic: the same picture always
// gives the same table and the same indices.

#include <cstdint>
#include <optional>
#include <vector>

#include "Raster.h"

namespace picturegen {

struct IndexedPicture {
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> indices;  // row-major, top row first
};

// Black, dark red, dark green, olive, dark blue, purple, teal, light grey,
// grey, red, green, yellow, blue, magenta, cyan, white.
const std::vector<Rgb>& StandardPalette16();

// Named entries of the standard table.
namespace std16 {
inline constexpr Rgb kBlack{0, 0, 0}, kDarkRed{128, 0, 0}, kDarkGreen{0, 128, 0},
    kOlive{128, 128, 0}, kDarkBlue{0, 0, 128}, kPurple{128, 0, 128}, kTeal{0, 128, 128},
    kLightGrey{192, 192, 192}, kGrey{128, 128, 128}, kRed{255, 0, 0}, kGreen{0, 255, 0},
    kYellow{255, 255, 0}, kBlue{0, 0, 255}, kMagenta{255, 0, 255}, kCyan{0, 255, 255},
    kWhite{255, 255, 255};
}

// Every pixel to the nearest entry of the given table.
IndexedPicture MapToPalette(const Raster& picture, const std::vector<Rgb>& palette);

// A table of at most maxColours made for this picture: its own colours when it
// has no more than that, else a median cut of them.
std::vector<Rgb> AdaptivePalette(const std::vector<Rgb>& pixels, int maxColours);


// An adaptive table of maxColours. With `kept`, the pixels inside it get the
// first keptColours entries and the rest of the picture the others, so that
// whatever surrounds them cannot shift their colours; `groundSample`, when
// given, is what the rest's entries are made from, so that pictures sharing
// a sample share those entries.
IndexedPicture QuantiseAdaptive(const Raster& picture, int maxColours,
                                std::optional<Rect> kept = std::nullopt, int keptColours = 0,
                                const std::vector<Rgb>* groundSample = nullptr);

}  // namespace picturegen
