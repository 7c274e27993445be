#pragma once
// The program's 32 x 32 icon: the four suits around a grey centre on white.

#include "Raster.h"

namespace picturegen {

Raster DrawIcon();

}  // namespace picturegen
