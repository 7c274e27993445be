#pragma once
// Icons at another size than their picture's, as the caption's small icon
// is made from a 32 x 32 one.

#include "winlayer/graphics/Pictures.h"

namespace winlayer {

// The icon at size x size: each new pixel is the mean colour of the opaque
// pixels it covers, and transparent where most of them are transparent.
IconImage ScaleIcon(const IconImage& icon, int size);

}  // namespace winlayer
