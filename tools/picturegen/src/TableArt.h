#pragma once
// The card table of the main window: its two backgrounds, the Calculate
// button of each layout and the Calculating strip.

#include "Raster.h"

namespace picturegen {

// 588 x 433: felt with four decorative aces near the corners.
Raster DrawTableBackground();
// 240 x 460: felt alone.
Raster DrawCompactBackground();

// 140 x 140: a round, dark green button on the felt, "Calculate" over "Corvex".
Raster DrawLargeCalculate(bool pressed);
// 99 x 49: the same as a rounded bar for the compact layout.
Raster DrawSmallCalculate(bool pressed);

// 122 x 26: felt, and the same felt lettered "Calculating...".
Raster DrawCalculatingStrip(bool busy);

// Where the table layout and the compact layout put the Calculate button; its
// pictures cut their felt from the background beneath.
inline constexpr int kLargeCalculateX = 172, kLargeCalculateY = 144;
inline constexpr int kSmallCalculateX = 128, kSmallCalculateY = 78;
inline constexpr int kStripX = 196, kStripY = 10;

}  // namespace picturegen
