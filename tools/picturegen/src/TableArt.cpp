/*
 * Draws the table pictures of the main window as Rasters: two felt backgrounds, the Calculate
 * button of each layout in its raised and pressed states, and the Calculating strip. Each picture
 * starts from a FeltPatch, and the button and strip patches are given their kLarge/kSmall/kStrip
 * positions from TableArt.h. A soft shadow is baked into the Raster with CastShadow before a
 * Canvas wraps it. Cairo then paints on the canvas, and ToRaster hands the result back. Both
 * buttons share Lettering, which sets the two words with a dark one-pixel offset drawn under the
 * coloured pass.
 */
#include "TableArt.h"

#include <cmath>

#include "CardFaces.h"
#include "Felt.h"
#include "Text.h"

namespace picturegen {
namespace {

constexpr Rgb kLettering{246, 232, 140};  // pale yellow
constexpr Rgb kSmallLettering{228, 236, 150};  // pale yellow-green
constexpr Rgb kButtonGreen{20, 84, 44};

// The shadow goes into the raster before the Canvas is made, so the face is painted over it.
// Translating before scaling keeps (x, y) in pixels while the face is drawn in units where 50
// across become 69 pixels. The painted result replaces `felt`, so a later card is drawn over an
// earlier one.
void DecorativeCard(Raster& felt, int cardNumber, int x, int y) {
    constexpr double kScale = 69.0 / 50.0;  // 69 x 94
    CastShadow(felt, {x, y, 69, 94}, 3, 3, 2.0, 0.45);
    Canvas canvas(felt);
    cairo_t* cr = canvas.Cr();
    UseCrispText(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, kScale, kScale);
    PaintTableFace(cr, cardNumber);
    felt = canvas.ToRaster();
}

// "Calculate" sits above the centre and "Corvex" below it, `gap` apart, each word's centre pushed
// out by 0.36 of its size. With the large button's 21 and 19 and gap 6, the words centre at cy -
// 10.56 and cy + 9.84.
void Lettering(cairo_t* cr, double cx, double cy, double bigSize, double smallSize, double gap, Rgb colour) {
    TextStyle big{"Noto Sans", bigSize, true};
    TextStyle small{"Noto Sans", smallSize, true};
    // A dark edge under the letters keeps them clear of the green.
    for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 draws dark ink one pixel down and right, and pass 1 draws the colour on top.
        // Reversing the order would bury the letters under their edge.
        const double d = pass == 0 ? 1.0 : 0.0;
        const Rgb ink = pass == 0 ? Rgb{6, 40, 20} : colour;
        DrawCentredText(cr, "Calculate", big, cx + d, cy - gap / 2 - bigSize * 0.36 + d, ink);
        DrawCentredText(cr, "Corvex", small, cx + d, cy + gap / 2 + smallSize * 0.36 + d, ink);
    }
}

}  // namespace

// The cards stay inside the 588 x 433 felt with room for their shadows: a card at x 394 ends at
// 463 and one at y 305 ends at 399.
Raster DrawTableBackground() {
    Raster felt = FeltPatch(588, 433, kTableFelt);
    // Four aces, one of each suit, clear of every seat, label and button.
    DecorativeCard(felt, 1, 25, 23);    // ace of spades
    DecorativeCard(felt, 40, 394, 23);  // ace of hearts
    DecorativeCard(felt, 14, 26, 305);  // ace of diamonds
    DecorativeCard(felt, 27, 394, 305); // ace of clubs
    return felt;
}

Raster DrawCompactBackground() { return FeltPatch(240, 460, kCompactFelt); }

// The disc spans 6.5 to 130.5 on each axis. Its shadow, offset 3 with radius r + 5, reaches 138.5,
// still inside the 140-pixel patch.
Raster DrawLargeCalculate(bool pressed) {
    // The button shows the top-left 137 x 137; the disc is centred in that.
    const double cx = 68.5, cy = 68.5, r = 62;
    Canvas canvas(FeltPatch(140, 140, kTableFelt, kLargeCalculateX, kLargeCalculateY));
    cairo_t* cr = canvas.Cr();
    UseCrispText(cr);
    if (!pressed) {
        // The raised disc's soft round shadow, down and to the right.
        cairo_pattern_t* shadow = cairo_pattern_create_radial(cx + 3, cy + 3, r - 4, cx + 3, cy + 3, r + 5);
        cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0.6);
        cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
        cairo_arc(cr, cx + 3, cy + 3, r + 5, 0, 2 * M_PI);
        cairo_set_source(cr, shadow);
        cairo_fill(cr);
        cairo_pattern_destroy(shadow);
    }
    if (pressed) {
        // Sunken: a dark ring, the body in shade, light falling on its lower right.
        cairo_pattern_t* body = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
        cairo_pattern_add_color_stop_rgb(body, 0, 4 / 255.0, 34 / 255.0, 16 / 255.0);
        cairo_pattern_add_color_stop_rgb(body, 1, 30 / 255.0, 110 / 255.0, 60 / 255.0);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_set_source(cr, body);
        cairo_fill(cr);
        cairo_pattern_destroy(body);
        // The pressed face is lit from its lower right, and its lettering moves 2 pixels down and
        // right, so the button reads as pushed in.
        cairo_pattern_t* face = cairo_pattern_create_radial(cx + 3, cy + 3, 4, cx + 2, cy + 2, r - 6);
        cairo_pattern_add_color_stop_rgb(face, 0, 18 / 255.0, 78 / 255.0, 40 / 255.0);
        cairo_pattern_add_color_stop_rgb(face, 1, 10 / 255.0, 56 / 255.0, 28 / 255.0);
        cairo_arc(cr, cx + 1, cy + 1, r - 6, 0, 2 * M_PI);
        cairo_set_source(cr, face);
        cairo_fill(cr);
        cairo_pattern_destroy(face);
        Lettering(cr, cx + 2, cy + 2, 21, 19, 6, kLettering);
    } else {
        // Raised: a light rim on the upper left fading to shade at the lower right.
        cairo_pattern_t* rim = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
        cairo_pattern_add_color_stop_rgb(rim, 0, 190 / 255.0, 232 / 255.0, 196 / 255.0);
        cairo_pattern_add_color_stop_rgb(rim, 0.5, 60 / 255.0, 150 / 255.0, 90 / 255.0);
        cairo_pattern_add_color_stop_rgb(rim, 1, 6 / 255.0, 40 / 255.0, 20 / 255.0);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_set_source(cr, rim);
        cairo_fill(cr);
        cairo_pattern_destroy(rim);
        // The raised face has radius r - 5 and leaves a 5-pixel rim. Its highlight sits 18 left
        // and 22 up of the centre.
        cairo_pattern_t* face = cairo_pattern_create_radial(cx - 18, cy - 22, 6, cx, cy, r - 5);
        cairo_pattern_add_color_stop_rgb(face, 0, 44 / 255.0, 126 / 255.0, 70 / 255.0);
        cairo_pattern_add_color_stop_rgb(face, 1, kButtonGreen.r / 255.0, kButtonGreen.g / 255.0,
                                         kButtonGreen.b / 255.0);
        cairo_arc(cr, cx, cy, r - 5, 0, 2 * M_PI);
        cairo_set_source(cr, face);
        cairo_fill(cr);
        cairo_pattern_destroy(face);
        Lettering(cr, cx, cy, 21, 19, 6, kLettering);
    }
    return canvas.ToRaster();
}

Raster DrawSmallCalculate(bool pressed) {
    // The button shows the top-left 95 x 48.
    const double x = 3, y = 3, w = 88, h = 40, radius = 9;
    // The rounded bar covers 3..91 by 3..43. A shadow 2 pixels down and right is baked in only
    // when the bar is raised.
    Raster felt = FeltPatch(99, 49, kCompactFelt, kSmallCalculateX, kSmallCalculateY);
    if (!pressed) CastShadow(felt, {3, 3, 88, 40}, 2, 2, 1.2, 0.35);
    Canvas canvas(felt);
    cairo_t* cr = canvas.Cr();
    UseCrispText(cr);
    // The path runs clockwise from the top-right corner. The corner radius shrinks by the inset,
    // so inset 2.5 gives radius 6.5 and an even 2.5-pixel edge band. cairo_new_path stops the
    // first arc joining any earlier current point.
    auto roundedRect = [&](double inset) {
        const double l = x + inset, t = y + inset, rr = x + w - inset, b = y + h - inset, k = radius - inset;
        cairo_new_path(cr);
        cairo_arc(cr, rr - k, t + k, k, -M_PI / 2, 0);
        cairo_arc(cr, rr - k, b - k, k, 0, M_PI / 2);
        cairo_arc(cr, l + k, b - k, k, M_PI / 2, M_PI);
        cairo_arc(cr, l + k, t + k, k, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    };
    // The edge: light above and left when raised, dark there when sunken.
    cairo_pattern_t* edge = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
    if (pressed) {
        cairo_pattern_add_color_stop_rgb(edge, 0, 2 / 255.0, 26 / 255.0, 12 / 255.0);
        cairo_pattern_add_color_stop_rgb(edge, 1, 24 / 255.0, 92 / 255.0, 50 / 255.0);
    } else {
        cairo_pattern_add_color_stop_rgb(edge, 0, 180 / 255.0, 226 / 255.0, 186 / 255.0);
        cairo_pattern_add_color_stop_rgb(edge, 0.55, 50 / 255.0, 130 / 255.0, 78 / 255.0);
        cairo_pattern_add_color_stop_rgb(edge, 1, 4 / 255.0, 34 / 255.0, 16 / 255.0);
    }
    roundedRect(0);
    cairo_set_source(cr, edge);
    cairo_fill(cr);
    cairo_pattern_destroy(edge);
    const Rgb body = pressed ? Rgb{14, 66, 34} : kButtonGreen;
    SetSource(cr, body);
    roundedRect(2.5);
    cairo_fill(cr);
    // Pressing moves the lettering one pixel down and right, matching the large button's shift.
    const double shift = pressed ? 1 : 0;
    Lettering(cr, x + w / 2 + shift, y + h / 2 + shift, 14, 12, 3, kSmallLettering);
    return canvas.ToRaster();
}

Raster DrawCalculatingStrip(bool busy) {
    Raster felt = FeltPatch(122, 26, kTableFelt, kStripX, kStripY);
    // When not busy, the strip is plain felt cut from the same spot, so it covers any earlier
    // lettering.
    if (!busy) return felt;
    Canvas canvas(felt);
    UseCrispText(canvas.Cr());
    DrawCentredText(canvas.Cr(), "Calculating...", {"Noto Sans", 15, true, true}, 60.5, 12.5, {255, 255, 255});
    return canvas.ToRaster();
}

}  // namespace picturegen
