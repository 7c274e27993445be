/*
 * Draws card faces in several sizes. The 50 × 68 and 29 × 37 faces are painted with cairo on a
 * white card inside a one-pixel outline, with a corner index and then pips, one large sign or a
 * court figure. The canvas is then turned into a Raster. The 21 × 23 panel faces are built pixel
 * by pixel from nested frames and bitmap glyphs. PaintTableFace holds the large drawing apart from
 * DrawTableFace so that it can also be used on any other context.
 */
#include "CardFaces.h"

#include <cmath>
#include <utility>
#include <vector>

#include "Palette.h"
#include "PixelGlyphs.h"
#include "SuitShapes.h"
#include "Text.h"

namespace picturegen {
namespace {

constexpr Rgb kOutline{70, 70, 70};
constexpr Rgb kSkin{250, 214, 170};
constexpr Rgb kGold{236, 184, 36};
constexpr Rgb kRobeBlue{38, 70, 160};
constexpr Rgb kRobeRed{200, 16, 32};

// Filling everything in the outline colour and then an inset white rectangle leaves a one-pixel
// border.
void CardBlank(cairo_t* cr, int width, int height) {
    SetSource(cr, kOutline);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
    SetSource(cr, kCardWhite);
    cairo_rectangle(cr, 1, 1, width - 2, height - 2);
    cairo_fill(cr);
}

// A corner index: the rank above a small suit sign, centred on column cx.
void CornerIndex(cairo_t* cr, int rank, int suit, double cx, double top, double rankSize, double suitSize) {
    // Centring uses the ink extents, not the layout box, so the visible figures sit on cx and
    // their top touches top. The x is rounded to a whole pixel. The suit sign's centre is 1.5 px
    // below the ink plus half its size; with top 3, ink height h and size 7, that is 3 + h + 5.
    TextStyle style{"Liberation Sans Narrow", rankSize, true};
    TextBlock block(cr, RankText(rank), style);
    const PangoRectangle ink = block.Ink();
    block.Draw(std::round(cx - ink.x - ink.width / 2.0), std::round(top - ink.y), SuitColour(suit));
    SetSource(cr, SuitColour(suit));
    FillSuit(cr, suit, cx, top + ink.height + 1.5 + suitSize / 2, suitSize);
}

// Both corner indexes: the second is the first turned upside down.
void CornerIndexes(cairo_t* cr, int width, int height, int rank, int suit, double cx, double top,
                   double rankSize, double suitSize) {
    CornerIndex(cr, rank, suit, cx, top, rankSize, suitSize);
    // Translating by the card size and turning by π maps (x, y) to (width−x, height−y), so the
    // same call draws in the opposite corner upside down. The save and restore keep the transform
    // from leaking into later drawing.
    cairo_save(cr);
    cairo_translate(cr, width, height);
    cairo_rotate(cr, M_PI);
    CornerIndex(cr, rank, suit, cx, top, rankSize, suitSize);
    cairo_restore(cr);
}

// Pip places as (column -1..1, row 0..1 from top to bottom) per rank.
std::vector<std::pair<int, double>> PipPlaces(int rank) {
    std::vector<std::pair<int, double>> sides;
    auto pairRows = [&](std::initializer_list<double> rows) {
        for (double r : rows) {
            sides.push_back({-1, r});
            sides.push_back({1, r});
        }
    };
    // Ranks 2 and 3 use only the centre column. From 4 up there are side pairs, and odd counts
    // gain centre pips.
    switch (rank) {
        case 2: return {{0, 0}, {0, 1}};
        case 3: return {{0, 0}, {0, 0.5}, {0, 1}};
        case 4: pairRows({0, 1}); return sides;
        case 5: pairRows({0, 1}); sides.push_back({0, 0.5}); return sides;
        case 6: pairRows({0, 0.5, 1}); return sides;
        case 7: pairRows({0, 0.5, 1}); sides.push_back({0, 0.25}); return sides;
        case 8: pairRows({0, 0.5, 1}); sides.push_back({0, 0.25}); sides.push_back({0, 0.75}); return sides;
        case 9: pairRows({0, 1.0 / 3, 2.0 / 3, 1}); sides.push_back({0, 0.5}); return sides;
        default:
            pairRows({0, 1.0 / 3, 2.0 / 3, 1});
            sides.push_back({0, 1.0 / 6});
            sides.push_back({0, 5.0 / 6});
            return sides;
    }
}

// A double-ended court figure in the frame: a bust in the upper half, turned
// about the centre for the lower half.
void CourtFigure(cairo_t* cr, int rank, int suit, double x, double y, double w, double h) {
    // Robe and trim swap colours between red and black suits.
    const Rgb robe = IsRed(suit) ? kRobeRed : kRobeBlue;
    const Rgb trim = IsRed(suit) ? kRobeBlue : kRobeRed;
    SetSource(cr, {255, 248, 226});
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);

    // Half 0 draws the bust clipped to the upper half. Half 1 first turns the drawing 180° about
    // the frame's centre, so the same commands produce the bust upside down in the lower half.
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w, h / 2);
        if (half == 1) {
            cairo_translate(cr, x + w / 2, y + h / 2);
            cairo_rotate(cr, M_PI);
            cairo_translate(cr, -(x + w / 2), -(y + h / 2));
            cairo_rectangle(cr, x, y, w, h / 2);
        }
        cairo_clip(cr);
        const double cx = x + w / 2;
        // Every figure measure is in units of h/52 from the frame top, so one drawing fits both
        // sizes: h 58 gives u ≈ 1.12 and h 31 gives u ≈ 0.60.
        const double u = h / 52.0;  // the figure's unit
        // Robe over the shoulders, down to the middle line.
        SetSource(cr, robe);
        cairo_move_to(cr, cx - 11 * u, y + h / 2);
        cairo_curve_to(cr, cx - 11 * u, y + 20 * u, cx - 7 * u, y + 17 * u, cx, y + 17 * u);
        cairo_curve_to(cr, cx + 7 * u, y + 17 * u, cx + 11 * u, y + 20 * u, cx + 11 * u, y + h / 2);
        cairo_close_path(cr);
        cairo_fill(cr);
        // A golden collar and a band down the front.
        SetSource(cr, kGold);
        cairo_rectangle(cr, cx - 1.5 * u, y + 17 * u, 3 * u, h / 2 - 17 * u);
        cairo_fill(cr);
        cairo_move_to(cr, cx - 6 * u, y + 17.5 * u);
        cairo_line_to(cr, cx + 6 * u, y + 17.5 * u);
        cairo_line_to(cr, cx, y + 22 * u);
        cairo_close_path(cr);
        cairo_fill(cr);
        SetSource(cr, trim);
        cairo_rectangle(cr, cx - 9 * u, y + 23 * u, 4 * u, 3 * u);
        cairo_rectangle(cr, cx + 5 * u, y + 23 * u, 4 * u, 3 * u);
        cairo_fill(cr);
        // Head.
        SetSource(cr, kSkin);
        cairo_arc(cr, cx, y + 12.5 * u, 4.2 * u, 0, 2 * M_PI);
        cairo_fill(cr);
        SetSource(cr, kCardBlack);
        cairo_arc(cr, cx - 1.5 * u, y + 12 * u, 0.6 * u, 0, 2 * M_PI);
        cairo_arc(cr, cx + 1.5 * u, y + 12 * u, 0.6 * u, 0, 2 * M_PI);
        cairo_fill(cr);
        // Headwear: a crown for the king, a tiara for the queen, a cap for the jack.
        SetSource(cr, rank == 11 ? robe : kGold);
        if (rank == 13) {
            cairo_move_to(cr, cx - 5 * u, y + 9 * u);
            cairo_line_to(cr, cx - 5 * u, y + 3 * u);
            cairo_line_to(cr, cx - 2.5 * u, y + 6 * u);
            cairo_line_to(cr, cx, y + 2 * u);
            cairo_line_to(cr, cx + 2.5 * u, y + 6 * u);
            cairo_line_to(cr, cx + 5 * u, y + 3 * u);
            cairo_line_to(cr, cx + 5 * u, y + 9 * u);
            cairo_close_path(cr);
            cairo_fill(cr);
            // Beard.
            SetSource(cr, {120, 72, 30});
            cairo_move_to(cr, cx - 4 * u, y + 14 * u);
            cairo_curve_to(cr, cx - 3 * u, y + 19 * u, cx + 3 * u, y + 19 * u, cx + 4 * u, y + 14 * u);
            cairo_close_path(cr);
            cairo_fill(cr);
        } else if (rank == 12) {
            cairo_move_to(cr, cx - 4.5 * u, y + 9 * u);
            cairo_curve_to(cr, cx - 4 * u, y + 4 * u, cx + 4 * u, y + 4 * u, cx + 4.5 * u, y + 9 * u);
            cairo_close_path(cr);
            cairo_fill(cr);
            SetSource(cr, kRobeRed);
            cairo_arc(cr, cx, y + 5.5 * u, 1.1 * u, 0, 2 * M_PI);
            cairo_fill(cr);
            // Hair falling to the shoulders.
            SetSource(cr, kGold);
            cairo_rectangle(cr, cx - 5.5 * u, y + 9 * u, 1.6 * u, 8 * u);
            cairo_rectangle(cr, cx + 3.9 * u, y + 9 * u, 1.6 * u, 8 * u);
            cairo_fill(cr);
        } else {
            cairo_move_to(cr, cx - 5 * u, y + 9.5 * u);
            cairo_curve_to(cr, cx - 5 * u, y + 4 * u, cx + 5 * u, y + 3 * u, cx + 8 * u, y + 6 * u);
            cairo_line_to(cr, cx + 5 * u, y + 9.5 * u);
            cairo_close_path(cr);
            cairo_fill(cr);
            SetSource(cr, kGold);
            cairo_move_to(cr, cx + 2 * u, y + 5 * u);
            cairo_line_to(cr, cx + 9 * u, y + 1 * u);
            cairo_set_line_width(cr, 1.2 * u);
            cairo_stroke(cr);
        }
        // The suit beside the head.
        SetSource(cr, SuitColour(suit));
        // The suit sign sits near the frame's upper-left corner, 6 units across, and turns with
        // its half.
        FillSuit(cr, suit, x + 4.5 * u, y + 5 * u, 6 * u);
        cairo_restore(cr);
    }
    // The frame.
    SetSource(cr, SuitColour(suit));
    // The one-pixel frame is stroked on half-pixel coordinates so the line covers whole pixels
    // instead of blurring across two.
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_stroke(cr);
}

}  // namespace

void PaintTableFace(cairo_t* cr, int cardNumber) {
    constexpr int kWidth = 50, kHeight = 68;
    const int rank = RankOfCard(cardNumber), suit = SuitOfCard(cardNumber);
    CardBlank(cr, kWidth, kHeight);
    // The large face's corner index is centred on column 6.5 from y 3, with a 12-point rank and a
    // 7-pixel suit sign.
    CornerIndexes(cr, kWidth, kHeight, rank, suit, 6.5, 3, 12, 7);

    // Ranks 11 to 13 get a court figure and 14 a single large sign, 30 pixels for spades and 24
    // otherwise. All other ranks get pips.
    if (rank >= 11 && rank <= 13) {
        CourtFigure(cr, rank, suit, 12, 5, 26, 58);
    } else if (rank == 14) {
        SetSource(cr, SuitColour(suit));
        FillSuit(cr, suit, 25, 34, suit == kSpades ? 30 : 24);
    } else {
        SetSource(cr, SuitColour(suit));
        const double top = 13, bottom = 55, pipHeight = 10.5;
        // The column −1..1 spreads 8.5 px either side of x 25, and the row runs 13..55. For
        // example, a five's centre pip {0, 0.5} lands at (25, 34). The last argument is true only
        // for pips below the middle.
        for (const auto& [column, row] : PipPlaces(rank))
            FillSuit(cr, suit, 25 + column * 8.5, top + (bottom - top) * row, pipHeight, row > 0.5);
    }
}

Raster DrawTableFace(int cardNumber) {
    Canvas canvas(50, 68);
    // Crisp text is set before painting so that the corner index is drawn in that mode.
    UseCrispText(canvas.Cr());
    PaintTableFace(canvas.Cr(), cardNumber);
    return canvas.ToRaster();
}

Raster DrawCompactFace(int cardNumber) {
    constexpr int kWidth = 29, kHeight = 37;
    const int rank = RankOfCard(cardNumber), suit = SuitOfCard(cardNumber);
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.Cr();
    UseCrispText(cr);
    CardBlank(cr, kWidth, kHeight);
    // Only one corner index is drawn, at the top left, since that edge stays visible where the
    // next card overlaps.
    CornerIndex(cr, rank, suit, 5.5, 2, 10, 6);
    if (rank >= 11 && rank <= 13) {
        CourtFigure(cr, rank, suit, 11, 3, 16, 31);
    } else {
        SetSource(cr, SuitColour(suit));
        // The sign sits at (19, 22), to the right of the index column, 17 px for an ace and 14
        // otherwise.
        FillSuit(cr, suit, 19, 22, rank == 14 ? 17 : 14);
    }
    return canvas.ToRaster();
}

Raster DrawPanelWhiteFace(int cardNumber) {
    using namespace std16;
    const int rank = RankOfCard(cardNumber), suit = SuitOfCard(cardNumber);
    // Nested rings run from the outside in: black, grey, light grey, then white. Each ring's
    // corner pixels are set to the next lighter colour to round its corners.
    Raster face(21, 23, kBlack);
    face.FillRect(1, 1, 19, 21, kGrey);
    for (auto [x, y] : {std::pair{1, 1}, {19, 1}, {1, 21}, {19, 21}}) face.Set(x, y, kLightGrey);
    face.FillRect(2, 2, 17, 19, kLightGrey);
    for (auto [x, y] : {std::pair{2, 2}, {18, 2}, {2, 20}, {18, 20}}) face.Set(x, y, kWhite);
    face.FillRect(3, 3, 15, 17, kWhite);
    // Red suits are inked dark red and the others black.
    const Rgb ink = IsRed(suit) ? kDarkRed : kBlack;
    DrawGlyph(face, RankGlyph(rank), 4, 4, ink);
    const PixelGlyph& sign = SuitGlyph(suit);
    // The suit glyph is placed so its right edge is column 16 and its bottom row 18.
    DrawGlyph(face, sign, 17 - GlyphWidth(sign), 19 - GlyphHeight(sign), ink, kLightGrey);
    return face;
}

Raster DrawPanelGreyFace(int cardNumber) {
    using namespace std16;
    const int rank = RankOfCard(cardNumber), suit = SuitOfCard(cardNumber);
    Raster face(21, 23, kBlack);
    // The grey face has only the black, light grey and grey rings, and it draws both glyphs in
    // white.
    face.FillRect(1, 1, 19, 21, kLightGrey);
    face.FillRect(2, 2, 17, 19, kGrey);
    DrawGlyph(face, RankGlyph(rank), 4, 4, kWhite);
    const PixelGlyph& sign = SuitGlyph(suit);
    DrawGlyph(face, sign, 17 - GlyphWidth(sign), 19 - GlyphHeight(sign), kWhite);
    return face;
}

}  // namespace picturegen
