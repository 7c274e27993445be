#pragma once
// Font files found through fontconfig and opened with FreeType, one per face
// and pixel size, with the glyphs rendered so far. Used by Font only.

#include <string>
#include <string_view>
#include <vector>

namespace winlayer {

// A rendered glyph: coverage 0..255 per pixel, placed relative to the pen.
struct Glyph {
    int left = 0, top = 0, width = 0, height = 0;  // top: rows above the baseline
    int advance = 0;
    std::vector<unsigned char> coverage;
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
// Throws NoUsableFont (Font.h) when no face can be opened at all.
SizedFace& OpenFace(std::string_view faceName, int pixelSize);

}  // namespace winlayer
