#pragma once
// The classic system colours the controls are drawn in.

#include "winlayer/graphics/Image.h"

namespace winlayer {

inline constexpr Rgb kButtonFace{192, 192, 192};
inline constexpr Rgb kWindowText{0, 0, 0};
inline constexpr Rgb kGrayText{128, 128, 128};

}  // namespace winlayer
