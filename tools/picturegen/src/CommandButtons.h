#pragma once
// The 92 x 16 command buttons (new, undo, home site, help, mode) and the
// 66 x 23 OK key, in colours of the standard 16-colour table.

#include <string>

#include "Raster.h"

namespace picturegen {

// Up: a white bar in a grey frame, the word in black. Pressed: the bar in
// grey, the word in light grey.
Raster DrawCommandButton(const std::string& word, bool pressed);

// The OK key, to the pixel: a light-grey outer edge with dark green corners, a
// black frame with cut corners, an inner edge around the face and the word OK.
Raster DrawOkKey(bool pressed);

// Every pixel to the nearest of the allowed colours.
Raster SnapTo(const Raster& picture, std::initializer_list<Rgb> allowed);

}  // namespace picturegen
