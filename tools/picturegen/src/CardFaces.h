#pragma once
// The faces of the 52 cards in the program's three sizes.

#include <cairo.h>

#include "Raster.h"

namespace picturegen {

// 50 x 68: corner indexes, pips or a court figure; the table layout's seats.
Raster DrawTableFace(int cardNumber);
// The same face drawn on any context, in a 50 x 68 box at the origin.
void PaintTableFace(cairo_t* cr, int cardNumber);
// 29 x 37: the index down the left edge, which stays visible where the next
// card overlaps, and one large sign or a court figure; the compact seats.
Raster DrawCompactFace(int cardNumber);
// 21 x 23: the card panel, white (can be dealt) and grey (held down or dealt).
Raster DrawPanelWhiteFace(int cardNumber);
Raster DrawPanelGreyFace(int cardNumber);

}  // namespace picturegen
