#pragma once
// Font files found through fontconfig and opened with FreeType, one per face
// and pixel size, with the glyphs rendered so far. Used by Font only.

#include <string>
#include <string_view>
#include <vector>

namespace winlayer {

// A rendered glyph, placed relative to the pen. Its coverage (0..255) is
// written once for each of a pixel's three channels, so that a row of it
// blends into a row of pixels byte for byte (GlyphBlend.h); each row is
// padded with zeros to a whole number of 16-byte runs.
struct Glyph {
    int left = 0, top = 0, width = 0, height = 0;  // top: rows above the baseline
    int advance = 0;
    int rowBytes = 0;  // 3 * width, rounded up to a multiple of 16
    std::vector<unsigned char> coverage;  // rowBytes a row
};

class SizedFace {
public:
    virtual ~SizedFace() = default;
    virtual const std::string& Family() const = 0;
    virtual int Ascent() const = 0;
    virtual int Descent() const = 0;
    virtual int LineHeight() const = 0;
    virtual const Glyph& GlyphFor(char32_t codePoint) = 0;  // rendered once, then cached
};

// The face for a requested name (or its stand-in) at a pixel size. Faces stay
// open until the program ends; every font of that face and size shares one.
// Throws NoUsableFont when no face can be opened at all.
SizedFace& OpenFace(std::string_view faceName, int pixelSize);

}  // namespace winlayer
