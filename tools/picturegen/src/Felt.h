#pragma once
// The green felt of the card table: a fine, irregular teal green averaging
// about RGB (8, 119, 88), defined at every point of one endless plane so that
// no tile repeats and any two pictures cut from the same place agree.

#include "Raster.h"

namespace picturegen {

inline constexpr Rgb kFeltColour{8, 119, 88};

// Where on the felt plane each surface of the program is cut from. A picture
// that lies over a background at (x, y) cuts its felt from origin + (x, y), so
// the two meet without a seam.
struct FeltOrigin {
    int x = 0, y = 0;
};
inline constexpr FeltOrigin kTableFelt{0, 0};
inline constexpr FeltOrigin kCompactFelt{0, 1000};
inline constexpr FeltOrigin kHelpFelt{2000, 0};

Rgb FeltAt(int x, int y);
Raster FeltPatch(int width, int height, FeltOrigin origin, int offsetX = 0, int offsetY = 0);

// The colour scaled in brightness (0 black, 1 unchanged).
Rgb Shade(Rgb colour, double factor);
Rgb Mix(Rgb a, Rgb b, double t);

// Darkens the picture where a rectangle standing above it would cast its
// shadow: the rectangle moved by (dx, dy) and blurred by `blur` pixels, at
// its darkest `darkest` of the surface's brightness. Draw the rectangle's own
// content afterwards.
void CastShadow(Raster& picture, Rect rect, int dx, int dy, double blur, double darkest);

}  // namespace picturegen
