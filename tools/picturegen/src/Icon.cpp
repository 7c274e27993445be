/*
 * Paints the 32 x 32 icon on a Cairo canvas: a white ground, a grey disc with a small light-grey
 * highlight one pixel up and left of its centre, and one suit in each corner. It then passes the
 * raster to SnapTo with six standard colours.
 */
#include "Icon.h"

#include <cmath>

#include "CommandButtons.h"
#include "Palette.h"
#include "SuitShapes.h"

namespace picturegen {

Raster DrawIcon() {
    using namespace std16;
    Canvas canvas(32, 32);
    cairo_t* cr = canvas.Cr();
    SetSource(cr, kWhite);
    cairo_paint(cr);
    SetSource(cr, kGrey);
    cairo_arc(cr, 16, 16, 4.5, 0, 2 * M_PI);
    cairo_fill(cr);
    SetSource(cr, kLightGrey);
    cairo_arc(cr, 15, 15, 1.5, 0, 2 * M_PI);
    cairo_fill(cr);
    SetSource(cr, kBlack);
    FillSuit(cr, kSpades, 7.5, 7.5, 12);
    SetSource(cr, kRed);
    FillSuit(cr, kHearts, 24.5, 7.5, 11);
    FillSuit(cr, kDiamonds, 7.5, 24.5, 12);
    SetSource(cr, kBlack);
    FillSuit(cr, kClubs, 24.5, 24.5, 12);
    return SnapTo(canvas.ToRaster(), {kWhite, kBlack, kRed, kGrey, kLightGrey, kDarkRed});
}

}  // namespace picturegen
