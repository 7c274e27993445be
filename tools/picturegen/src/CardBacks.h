#pragma once
// The two card backs: what an empty seat shows.

#include "Raster.h"

namespace picturegen {

// 50 x 68: dark grey outline, white border, dark red frame with a thin white
// inner line, and a dark red field of short white dashes, alternate rows offset.
Raster DrawLargeCardBack();
// 29 x 37: white edge line, maroon frame, white inner line, and a maroon field
// of single white dots in a regular pattern.
Raster DrawSmallCardBack();

}  // namespace picturegen
