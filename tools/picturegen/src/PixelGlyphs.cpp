/*
 * Holds the hand-set glyph tables and stamps them into a Raster cell by cell. RankGlyph, SuitGlyph
 * and OkGlyph range-check and return references to fixed tables, GlyphWidth and GlyphHeight
 * measure them, and DrawGlyph writes only the marked cells, so whatever lies under the rest of the
 * glyph box stays as it was.
 */
#include "PixelGlyphs.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace picturegen {
namespace {

// Indexed by rank minus 2, so 2 is entry 0 and the ace (14) is entry 12. All have 7 rows and are 5
// wide, except the 10, which is 7 wide.
const std::array<PixelGlyph, 13> kRanks = {{
    {".XXX.", "X...X", "....X", "...X.", "..X..", ".X...", "XXXXX"},        // 2
    {"XXXX.", "....X", "....X", ".XXX.", "....X", "....X", "XXXX."},        // 3
    {"...X.", "..XX.", ".X.X.", "X..X.", "XXXXX", "...X.", "...X."},        // 4
    {"XXXXX", "X....", "XXXX.", "....X", "....X", "X...X", ".XXX."},        // 5
    {"..XX.", ".X...", "X....", "XXXX.", "X...X", "X...X", ".XXX."},        // 6
    {"XXXXX", "....X", "...X.", "..X..", ".X...", ".X...", ".X..."},        // 7
    {".XXX.", "X...X", "X...X", ".XXX.", "X...X", "X...X", ".XXX."},        // 8
    {".XXX.", "X...X", "X...X", ".XXXX", "....X", "...X.", ".XX.."},        // 9
    {".X..XX.", "XX.X..X", ".X.X..X", ".X.X..X", ".X.X..X", ".X.X..X", "XXX.XX."},  // 10
    {"..XXX", "...X.", "...X.", "...X.", "...X.", "X..X.", ".XX.."},        // J
    {".XXX.", "X...X", "X...X", "X...X", "X.X.X", "X..X.", ".XX.X"},        // Q
    {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"},        // K
    {"..X..", ".X.X.", "X...X", "X...X", "XXXXX", "X...X", "X...X"},        // A
}};

// Indexed by suit 0..3, each 9 wide and 8 rows; only the club entry (index 2) has 'o' edge cells.
const std::array<PixelGlyph, 4> kSuits = {{
    {"....X....", "...XXX...", "..XXXXX..", ".XXXXXXX.", "XXXXXXXXX", "XXXXXXXXX", ".XX.X.XX.", "...XXX..."},
    {"....X....", "...XXX...", "..XXXXX..", ".XXXXXXX.", ".XXXXXXX.", "..XXXXX..", "...XXX...", "....X...."},
    {"..oXXXo..", "..XXXXX..", "o.oXXXo.o", "XXX.X.XXX", "XXXXXXXXX", "XXX.X.XXX", "...oXo...", "..XXXXX.."},
    {".XX...XX.", "XXXX.XXXX", "XXXXXXXXX", "XXXXXXXXX", ".XXXXXXX.", "..XXXXX..", "...XXX...", "....X...."},
}};

const PixelGlyph kOk = {
    "..XXXX....XX....XX", ".XXXXXX...XX...XX.", "XX....XX..XX..XX..", "XX....XX..XX.XX...",
    "XX....XX..XXXX....", "XX....XX..XXXX....", "XX....XX..XX.XX...", "XX....XX..XX..XX..",
    ".XXXXXX...XX...XX.", "..XXXX....XX....XX",
};

}  // namespace

const PixelGlyph& RankGlyph(int rank) {
    if (rank < 2 || rank > 14) throw std::out_of_range("rank");
    return kRanks[static_cast<std::size_t>(rank - 2)];
}

const PixelGlyph& SuitGlyph(int suit) {
    if (suit < 0 || suit > 3) throw std::out_of_range("suit");
    return kSuits[static_cast<std::size_t>(suit)];
}

const PixelGlyph& OkGlyph() { return kOk; }

// Taking the longest row lets rows of unequal length still measure right; an empty glyph gives 0.
int GlyphWidth(const PixelGlyph& glyph) {
    std::size_t width = 0;
    for (const auto& row : glyph) width = std::max(width, row.size());
    return static_cast<int>(width);
}

int GlyphHeight(const PixelGlyph& glyph) { return static_cast<int>(glyph.size()); }

// 'X' cells get ink, 'o' cells get edge, and any other cell is left untouched; Plot drops cells
// outside the picture, so a glyph may hang over the border.
void DrawGlyph(Raster& picture, const PixelGlyph& glyph, int x, int y, Rgb ink, Rgb edge) {
    for (std::size_t row = 0; row < glyph.size(); ++row)
        for (std::size_t col = 0; col < glyph[row].size(); ++col) {
            const char c = glyph[row][col];
            if (c == 'X') picture.Plot(x + static_cast<int>(col), y + static_cast<int>(row), ink);
            if (c == 'o') picture.Plot(x + static_cast<int>(col), y + static_cast<int>(row), edge);
        }
}

// Here 'o' cells count as ground and are not drawn, so the club glyph loses its edge pixels with
// this overload.
void DrawGlyph(Raster& picture, const PixelGlyph& glyph, int x, int y, Rgb ink) {
    for (std::size_t row = 0; row < glyph.size(); ++row)
        for (std::size_t col = 0; col < glyph[row].size(); ++col)
            if (glyph[row][col] == 'X') picture.Plot(x + static_cast<int>(col), y + static_cast<int>(row), ink);
}

}  // namespace picturegen
