#pragma once
// Hand-set pixel glyphs for the pictures too small for a typeface: the ranks
// and suits of the 21 x 23 card panel faces and the word on the OK key.

#include <string>
#include <vector>

#include "Raster.h"

namespace picturegen {

// Rows of a glyph: 'X' is ink, 'o' is an edge pixel, anything else is ground.
using PixelGlyph = std::vector<std::string>;

const PixelGlyph& RankGlyph(int rank);  // 2..14, the ace 14; "10" is one glyph
const PixelGlyph& SuitGlyph(int suit);  // 0 spades, 1 diamonds, 2 clubs, 3 hearts
const PixelGlyph& OkGlyph();            // 18 x 10, strokes 2 pixels wide

int GlyphWidth(const PixelGlyph& glyph);
int GlyphHeight(const PixelGlyph& glyph);

void DrawGlyph(Raster& picture, const PixelGlyph& glyph, int x, int y, Rgb ink, Rgb edge);
void DrawGlyph(Raster& picture, const PixelGlyph& glyph, int x, int y, Rgb ink);

}  // namespace picturegen
