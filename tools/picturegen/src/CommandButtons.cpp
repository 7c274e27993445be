/*
 * Builds command button pictures in a normal and a pressed state. The text button is drawn with
 * cairo, snapped to a few standard colours, then has its frame written back exactly. The OK key is
 * built pixel by pixel with a bitmap glyph. Pressed states darken the face and move the contents
 * one pixel right and down.
 */
#include "CommandButtons.h"

#include <vector>

#include "Palette.h"
#include "PixelGlyphs.h"
#include "Text.h"

namespace picturegen {

// Replaces each pixel with the allowed colour that MapToPalette picks for it. The output has the
// input's size.
Raster SnapTo(const Raster& picture, std::initializer_list<Rgb> allowed) {
    const std::vector<Rgb> palette(allowed);
    const IndexedPicture mapped = MapToPalette(picture, palette);
    Raster out(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            out.Set(x, y, palette[mapped.indices[static_cast<std::size_t>(y) * picture.Width() + x]]);
    return out;
}

Raster DrawCommandButton(const std::string& word, bool pressed) {
    using namespace std16;
    constexpr int kWidth = 92, kHeight = 16;
    const Rgb frame = pressed ? kBlack : kGrey;
    const Rgb bar = pressed ? kGrey : kWhite;
    const Rgb ink = pressed ? kLightGrey : kBlack;
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.Cr();
    UseCrispText(cr);
    SetSource(cr, frame);
    cairo_paint(cr);
    SetSource(cr, bar);
    cairo_rectangle(cr, 1, 1, kWidth - 2, kHeight - 2);
    cairo_fill(cr);
    const double shift = pressed ? 1 : 0;
    // The word is centred at (46, 8), or at (47, 9) when pressed.
    DrawCentredText(cr, word, {"Noto Sans", 12, true}, kWidth / 2.0 + shift, kHeight / 2.0 + shift, ink);
    // The pressed palette leaves out white, since a pressed button has none.
    Raster drawn = canvas.ToRaster();
    // Keep the frame exact and let the letters' edges fall on the greys.
    Raster snapped = pressed ? SnapTo(drawn, {kBlack, kGrey, kLightGrey}) : SnapTo(drawn, {kBlack, kGrey, kLightGrey, kWhite});
    // The border is written back after snapping, so the outer ring is exactly the frame colour
    // whatever the mapping chose for it.
    for (int x = 0; x < kWidth; ++x) {
        snapped.Set(x, 0, frame);
        snapped.Set(x, kHeight - 1, frame);
    }
    for (int y = 0; y < kHeight; ++y) {
        snapped.Set(0, y, frame);
        snapped.Set(kWidth - 1, y, frame);
    }
    return snapped;
}

Raster DrawOkKey(bool pressed) {
    using namespace std16;
    constexpr int kWidth = 66, kHeight = 23;
    Raster key(kWidth, kHeight, kLightGrey);
    // The four outermost corner pixels are dark green, outside the cut-away corners of the black
    // frame.
    for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
        key.Set(x, y, kDarkGreen);
    // The black frame, one pixel in; its corner pixels are cut away.
    key.FillRect(2, 1, kWidth - 4, 1, kBlack);
    key.FillRect(2, kHeight - 2, kWidth - 4, 1, kBlack);
    key.FillRect(1, 2, 1, kHeight - 4, kBlack);
    key.FillRect(kWidth - 2, 2, 1, kHeight - 4, kBlack);
    // The inner edge, then the face x 3..62, y 3..19.
    key.FillRect(2, 2, kWidth - 4, kHeight - 4, pressed ? kGrey : kLightGrey);
    // The light grey or grey edge from the previous fill remains only as the one-pixel ring
    // between the frame and this face.
    key.FillRect(3, 3, kWidth - 6, kHeight - 6, pressed ? kLightGrey : kWhite);
    // The glyph starts at (24, 6) and moves one pixel right and down when the key is pressed.
    const int shift = pressed ? 1 : 0;
    DrawGlyph(key, OkGlyph(), 24 + shift, 6 + shift, kBlack);
    return key;
}

}  // namespace picturegen
