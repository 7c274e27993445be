#pragma once
// The help window's flag buttons: a national flag of 28 x 16 pixels lying on
// the felt of the help page, casting a soft shadow (up), or pressed onto the
// felt 2 pixels further right and down without a shadow (down).

#include <string>
#include <vector>

#include "Raster.h"

namespace picturegen {

inline constexpr int kFlagPictureWidth = 48, kFlagPictureHeight = 29;
inline constexpr Rect kFlagUpRect{9, 6, 28, 16};
inline constexpr Rect kFlagDownRect{11, 8, 28, 16};

// The flag alone, 28 x 16; `country` as in the help window's flag row.
Raster DrawFlag(const std::string& country);

Raster DrawFlagPicture(const std::string& country, bool pressed);

// The colours of what lies around the flags: the felt, and the felt in shadow.
std::vector<Rgb> FlagGroundColours();

}  // namespace picturegen
