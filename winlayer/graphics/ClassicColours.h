#pragma once
// The colours of the classic grey window scheme that controls are drawn in.

#include "winlayer/graphics/Image.h"

namespace winlayer::classic {

inline constexpr Rgb kFace{192, 192, 192};        // dialog and button faces
inline constexpr Rgb kHighlight{255, 255, 255};   // lit edge
inline constexpr Rgb kLight{223, 223, 223};       // outer lit edge
inline constexpr Rgb kShadow{128, 128, 128};      // inner shaded edge
inline constexpr Rgb kDarkShadow{0, 0, 0};        // outer shaded edge
inline constexpr Rgb kText{0, 0, 0};
inline constexpr Rgb kGrayText{128, 128, 128};   // text of disabled controls
inline constexpr Rgb kActiveCaption{0, 0, 128};           // caption bar of the window that takes input
inline constexpr Rgb kInactiveCaption{128, 128, 128};     // caption bar of every other window
inline constexpr Rgb kCaptionText{255, 255, 255};
inline constexpr Rgb kInactiveCaptionText{192, 192, 192};

}  // namespace winlayer::classic
