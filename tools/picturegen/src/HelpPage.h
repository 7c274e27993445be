#pragma once
// The help pages: 680 x 605, white text on the help window's felt, with five
// cut-outs of the main window beside the steps that they show.

#include "HelpTexts.h"
#include "Raster.h"

namespace picturegen {

inline constexpr int kPageWidth = 680, kPageHeight = 605;

// The bands that only ever hold felt, the same on every page: the top band
// under the flag row, the bottom band around the OK key, the right strip.
inline constexpr Rect kTopBand{0, 0, 680, 28};
inline constexpr Rect kBottomBand{0, 558, 680, 47};
inline constexpr Rect kRightStrip{658, 0, 22, 605};

Raster DrawHelpPage(const HelpText& text);

}  // namespace picturegen
