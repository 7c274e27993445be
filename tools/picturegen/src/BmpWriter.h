#pragma once
// Windows .bmp and .ico files: a BITMAPINFOHEADER (40 bytes, one plane,
// BI_RGB), the colour table where the depth has one, then the rows from the
// bottom up, each filled to a multiple of four bytes.

#include <cstdint>
#include <vector>

#include "Palette.h"
#include "Raster.h"

namespace picturegen {

using Bytes = std::vector<std::uint8_t>;

// 4 or 8 bits per pixel; the colour table is written with all 2^bits entries.
Bytes EncodeIndexedBmp(int width, int height, int bits, const IndexedPicture& picture);
// 16 bits per pixel: 5 bits each of red, green and blue, red highest, top bit 0.
Bytes EncodeRgb555Bmp(const Raster& picture);
Bytes EncodeRgb24Bmp(const Raster& picture);
// One 16-colour image with a mask that hides nothing.
Bytes EncodeIcon16(int size, const IndexedPicture& picture);

}  // namespace picturegen
