/*
 * Draws the four suit signs as filled Cairo paths and maps card numbers to ranks and suits. Each
 * path helper builds its shape in a unit box. FillSuit places and sizes that box on the caller's
 * context and fills it with the current source, so the caller sets the colour first, for example
 * from SuitColour.
 */
#include "SuitShapes.h"

#include <cmath>

namespace picturegen {
namespace {

// Each sign is drawn in a unit box: x -0.5..0.5, y -0.5..0.5, y down.
void HeartPath(cairo_t* cr) {
    cairo_move_to(cr, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.32, -0.5, 0.1, -0.5, -0.2);
    cairo_curve_to(cr, -0.5, -0.42, -0.32, -0.5, -0.24, -0.5);
    cairo_curve_to(cr, -0.1, -0.5, -0.02, -0.4, 0, -0.3);
    cairo_curve_to(cr, 0.02, -0.4, 0.1, -0.5, 0.24, -0.5);
    cairo_curve_to(cr, 0.32, -0.5, 0.5, -0.42, 0.5, -0.2);
    cairo_curve_to(cr, 0.5, 0.1, 0.12, 0.32, 0, 0.5);
    cairo_close_path(cr);
}

// The corners at (0, ±0.5) and (±0.4, 0) make a diamond 0.8 of its height wide.
void DiamondPath(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.3, 0.26, -0.14, 0.4, 0);
    cairo_curve_to(cr, 0.26, 0.14, 0.12, 0.3, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.3, -0.26, 0.14, -0.4, 0);
    cairo_curve_to(cr, -0.26, -0.14, -0.12, -0.3, 0, -0.5);
    cairo_close_path(cr);
}

void SpadePath(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.1, -0.3, 0.5, -0.1, 0.5, 0.14);
    cairo_curve_to(cr, 0.5, 0.32, 0.34, 0.38, 0.24, 0.38);
    cairo_curve_to(cr, 0.14, 0.38, 0.06, 0.32, 0.03, 0.26);
    cairo_curve_to(cr, 0.05, 0.38, 0.12, 0.46, 0.2, 0.5);
    cairo_line_to(cr, -0.2, 0.5);
    cairo_curve_to(cr, -0.12, 0.46, -0.05, 0.38, -0.03, 0.26);
    cairo_curve_to(cr, -0.06, 0.32, -0.14, 0.38, -0.24, 0.38);
    cairo_curve_to(cr, -0.34, 0.38, -0.5, 0.32, -0.5, 0.14);
    cairo_curve_to(cr, -0.5, -0.1, -0.1, -0.3, 0, -0.5);
    cairo_close_path(cr);
}

// Three circles and a flared stem, each built as its own sub-path so no line joins them; the
// stem's top at y -0.1 reaches into the top circle, whose lowest point is at -0.06.
void ClubPath(cairo_t* cr) {
    const double r = 0.21;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.27, r, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.27, 0.08, r, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.27, 0.08, r, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -0.06, -0.1);
    cairo_line_to(cr, 0.06, -0.1);
    cairo_curve_to(cr, 0.06, 0.2, 0.1, 0.42, 0.2, 0.5);
    cairo_line_to(cr, -0.2, 0.5);
    cairo_curve_to(cr, -0.1, 0.42, -0.06, 0.2, -0.06, -0.1);
    cairo_close_path(cr);
}

}  // namespace

bool IsRed(int suit) { return suit == kDiamonds || suit == kHearts; }

Rgb SuitColour(int suit) { return IsRed(suit) ? kCardRed : kCardBlack; }

// height scales both axes, and flipped negates y, which turns the sign upside down about (cx, cy).
// Any suit the switch does not match is drawn as a heart.
void FillSuit(cairo_t* cr, int suit, double cx, double cy, double height, bool flipped) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, height, flipped ? -height : height);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    switch (suit) {
        case kSpades: SpadePath(cr); break;
        case kDiamonds: DiamondPath(cr); break;
        case kClubs: ClubPath(cr); break;
        default: HeartPath(cr); break;
    }
    // The path survives cairo_restore in device coordinates, so the transform is undone while the
    // shape stays where it was built; cairo_fill then uses up the path.
    cairo_restore(cr);
    cairo_fill(cr);
}

const char* RankText(int rank) {
    static const char* const kTexts[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return kTexts[rank - 2];
}

// Each suit's run of 13 numbers goes ace, 2..12, king. Card 1 gives 1 % 13 = 1, which becomes 14;
// card 13 gives 0, which becomes 13.
int RankOfCard(int cardNumber) {
    const int r = cardNumber % 13;
    return r < 2 ? r + 13 : r;
}

// Numbers 1..13 give 0 and 14..26 give 1, so card 27 is suit 2.
int SuitOfCard(int cardNumber) { return (cardNumber - 1) / 13; }

}  // namespace picturegen
