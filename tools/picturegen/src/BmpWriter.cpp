/*
 * Encodes pictures as little-endian BMP and ICO byte vectors. Each encoder first builds the
 * device-independent bitmap: the 40-byte info header, a full colour table for indexed depths, then
 * the rows bottom-up, each padded to four bytes. A .bmp wraps that in the 14-byte file header,
 * whose pixel offset counts from the start of the file. The icon wraps it in a 6-byte directory
 * and one 16-byte entry, with a 1-bit mask appended.
 */
#include "BmpWriter.h"

#include <stdexcept>

namespace picturegen {
namespace {

// Low byte first; only the low 16 bits of v reach the output.
void Put16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Rounds the row up to whole 32-bit words, e.g. 21 pixels at 4 bits gives 84 bits, (84+31)/32 = 3
// words, 12 bytes.
int RowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

// BITMAPINFOHEADER; `height` is the value stored (doubled for an icon).
void PutInfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t imageBytes) {
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    // A positive height tells readers the rows are stored bottom-up, which is the order the row
    // writers below produce.
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bits));
    Put32(out, 0);  // BI_RGB
    Put32(out, imageBytes);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);  // every entry of the table is used
    Put32(out, 0);
}

void PutColourTable(Bytes& out, const std::vector<Rgb>& palette, int bits) {
    // Always writes 2^bits entries, e.g. 16 for 4 bits and 256 for 8. Entries past the end of the
    // palette are filled with Rgb{}.
    const std::size_t entries = std::size_t{1} << bits;
    if (palette.size() > entries) throw std::logic_error("colour table too large for the depth");
    for (std::size_t i = 0; i < entries; ++i) {
        const Rgb c = i < palette.size() ? palette[i] : Rgb{};
        // Each entry is blue, green, red, then a zero byte.
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
}

// The indices are row-major from the top, so walking y downward emits the bottom row first. At 4
// bits, even x goes in the high nibble and odd x in the low nibble of byte x/2. This ORing relies
// on each row starting zeroed. The index vector must hold width × height entries.
Bytes IndexedRows(int width, int height, int bits, const std::vector<std::uint8_t>& indices) {
    Bytes rows;
    const int rowBytes = RowBytes(width, bits);
    for (int y = height - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(rowBytes), 0);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t index = indices[static_cast<std::size_t>(y) * width + x];
            if (bits == 8) {
                row[static_cast<std::size_t>(x)] = index;
            } else {
                row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
            }
        }
        rows.insert(rows.end(), row.begin(), row.end());
    }
    return rows;
}

Bytes WithFileHeader(const Bytes& dib, std::uint32_t pixelOffsetInDib) {
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    // The file size counts the 14-byte header itself plus the whole DIB.
    Put32(out, static_cast<std::uint32_t>(14 + dib.size()));
    Put32(out, 0);
    // The pixel offset counts from the file start, so 14 is added to the offset within the DIB.
    Put32(out, 14 + pixelOffsetInDib);
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

template <typename PutPixel>
Bytes DirectBmp(const Raster& picture, int bits, PutPixel putPixel) {
    const int rowBytes = RowBytes(picture.Width(), bits);
    Bytes dib;
    PutInfoHeader(dib, picture.Width(), picture.Height(), bits,
                  static_cast<std::uint32_t>(rowBytes * picture.Height()));
    for (int y = picture.Height() - 1; y >= 0; --y) {
        const std::size_t start = dib.size();
        for (int x = 0; x < picture.Width(); ++x) putPixel(dib, picture.At(x, y));
        while (dib.size() - start < static_cast<std::size_t>(rowBytes)) dib.push_back(0);
    }
    return WithFileHeader(dib, 40);
}

}  // namespace

Bytes EncodeIndexedBmp(int width, int height, int bits, const IndexedPicture& picture) {
    // Other depths are refused because IndexedRows only packs 8-bit or 4-bit rows.
    if (bits != 4 && bits != 8) throw std::logic_error("indexed pictures are 4 or 8 bits");
    const Bytes rows = IndexedRows(width, height, bits, picture.indices);
    Bytes dib;
    PutInfoHeader(dib, width, height, bits, static_cast<std::uint32_t>(rows.size()));
    PutColourTable(dib, picture.palette, bits);
    // This equals 40 + 4 × 2^bits: 104 for 4 bits, so the pixels start at byte 118 of the file.
    const auto pixelOffset = static_cast<std::uint32_t>(dib.size());
    dib.insert(dib.end(), rows.begin(), rows.end());
    return WithFileHeader(dib, pixelOffset);
}

Bytes EncodeRgb555Bmp(const Raster& picture) {
    return DirectBmp(picture, 16, [](Bytes& out, Rgb c) {
        // Scales to 0..31 rounding to the nearest step: 255 → 31, 192 → (5952+127)/255 = 23.
        auto five = [](std::uint8_t v) { return static_cast<std::uint32_t>((v * 31 + 127) / 255); };
        Put16(out, (five(c.r) << 10) | (five(c.g) << 5) | five(c.b));
    });
}

Bytes EncodeRgb24Bmp(const Raster& picture) {
    return DirectBmp(picture, 24, [](Bytes& out, Rgb c) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
    });
}

Bytes EncodeIcon16(int size, const IndexedPicture& picture) {
    const Bytes colour = IndexedRows(size, size, 4, picture.indices);
    // The AND mask has 1 bit per pixel in padded rows, e.g. size 16 gives 4 bytes × 16 rows = 64
    // bytes.
    const Bytes mask(static_cast<std::size_t>(RowBytes(size, 1) * size), 0);  // 0: the pixel is drawn
    Bytes image;
    // The stored height is doubled because an icon image holds the colour rows and the mask rows
    // one after the other.
    PutInfoHeader(image, size, size * 2, 4, static_cast<std::uint32_t>(colour.size() + mask.size()));
    PutColourTable(image, picture.palette, 4);
    image.insert(image.end(), colour.begin(), colour.end());
    image.insert(image.end(), mask.begin(), mask.end());

    Bytes out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // an icon
    Put16(out, 1);  // one image
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(16);  // colours
    out.push_back(0);
    Put16(out, 1);  // planes
    Put16(out, 4);  // bits per pixel
    Put32(out, static_cast<std::uint32_t>(image.size()));
    // The image data starts right after the 6-byte directory header and its single 16-byte entry.
    Put32(out, 6 + 16);
    out.insert(out.end(), image.begin(), image.end());
    return out;
}

}  // namespace picturegen
