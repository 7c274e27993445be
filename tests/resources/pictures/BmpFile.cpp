/*
 * Parses BMP files and single-image icon files from raw bytes into a BmpImage. Both entry points
 * check their container header, then hand the offset of a 40-byte DIB header to ReadDib. ReadDib
 * reads the colour table, the bottom-up pixel rows at 4, 8, 16 or 24 bits, and for icons the
 * one-bit mask that follows. Any failed size, field or index check gives nullopt rather than a
 * partial image. StandardColourTable supplies a fixed sixteen-colour palette.
 */
#include "BmpFile.h"

namespace corvex::picturetest {
namespace {

// Little-endian reads; the caller must ensure the bytes exist.
std::uint32_t U16(const Bytes& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t U32(const Bytes& b, std::size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }

// The DIB at `at`: header, colour table, pixel rows from `pixelsAt`;
// `storedHeight` is what the header says (twice the height for an icon).
std::optional<BmpImage> ReadDib(const Bytes& b, std::size_t at, std::size_t pixelsAt, bool icon) {
    // Only a DIB header that gives its own size as 40 is accepted.
    if (b.size() < at + 40 || U32(b, at) != 40) return std::nullopt;
    BmpImage image;
    image.width = static_cast<int>(U32(b, at + 4));
    const auto storedHeight = static_cast<std::int32_t>(U32(b, at + 8));
    // An icon's header height counts both the colour rows and the mask rows.
    image.height = icon ? storedHeight / 2 : storedHeight;
    image.bitsPerPixel = static_cast<int>(U16(b, at + 14));
    // The plane count must be 1 and the compression field 0.
    if (U16(b, at + 12) != 1 || U32(b, at + 16) != 0 || image.width <= 0 || image.height <= 0) return std::nullopt;
    const int bits = image.bitsPerPixel;
    const auto used = static_cast<int>(U32(b, at + 32));
    // A used-colours field of 0 means the full table, so 8 bits with 0 gives 256 entries; above 8
    // bits there is no table.
    image.colourTableEntries = bits <= 8 ? (used != 0 ? used : 1 << bits) : 0;
    const std::size_t tableAt = at + 40;
    for (int i = 0; i < image.colourTableEntries; ++i) {
        const std::size_t e = tableAt + 4 * static_cast<std::size_t>(i);
        if (e + 4 > b.size()) return std::nullopt;
        // Table entries are stored blue, green, red, then a spare byte, so they are read back to
        // front.
        image.colourTable.push_back({b[e + 2], b[e + 1], b[e]});
    }
    // For an icon the pixels follow the colour table directly, so the passed pixel offset is
    // replaced.
    if (icon) pixelsAt = tableAt + 4 * static_cast<std::size_t>(image.colourTableEntries);
    // Rows are padded to a multiple of four bytes: width 5 at 24 bits is 15 bytes, padded to 16.
    const std::size_t rowBytes = ((static_cast<std::size_t>(image.width) * bits + 31) / 32) * 4;
    const std::size_t maskRowBytes = ((static_cast<std::size_t>(image.width) + 31) / 32) * 4;
    const std::size_t need = pixelsAt + rowBytes * image.height + (icon ? maskRowBytes * image.height : 0);
    if (need > b.size()) return std::nullopt;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Rows are stored bottom-up, so y = 0 reads the last stored row.
        const std::size_t row = pixelsAt + rowBytes * static_cast<std::size_t>(image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            Colour c;
            if (bits == 4 || bits == 8) {
                // At 4 bits the high nibble is the left pixel of each pair.
                const int index = bits == 8 ? b[row + x] : (x % 2 == 0 ? b[row + x / 2] >> 4 : b[row + x / 2] & 15);
                if (index >= image.colourTableEntries) return std::nullopt;
                c = image.colourTable[static_cast<std::size_t>(index)];
            } else if (bits == 16) {
                const std::uint32_t v = U16(b, row + 2 * static_cast<std::size_t>(x));
                if (v & 0x8000) return std::nullopt;  // the top bit stays 0
                // Each 5-bit field is scaled to 0..255 with integer division: 31 gives 255 and 16
                // gives 131.
                c = {static_cast<int>((v >> 10) & 31) * 255 / 31, static_cast<int>((v >> 5) & 31) * 255 / 31,
                     static_cast<int>(v & 31) * 255 / 31};
            } else if (bits == 24) {
                const std::size_t p = row + 3 * static_cast<std::size_t>(x);
                c = {b[p + 2], b[p + 1], b[p]};
            } else {
                return std::nullopt;
            }
            image.pixels[static_cast<std::size_t>(y) * image.width + x] = c;
        }
    }
    if (icon) {
        const std::size_t maskAt = pixelsAt + rowBytes * image.height;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.maskHides.push_back(((b[maskAt + maskRowBytes * (image.height - 1 - y) + x / 8] >> (7 - x % 8)) & 1) != 0);
    }
    return image;
}

}  // namespace

std::optional<BmpImage> ReadBmp(const Bytes& file) {
    // The 14-byte file header must start with BM and give the exact file size. Its field at offset
    // 10 is the pixel offset, and the DIB header follows it.
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M' || U32(file, 2) != file.size()) return std::nullopt;
    return ReadDib(file, 14, U32(file, 10), false);
}

std::optional<BmpImage> ReadIcon(const Bytes& file) {
    // The directory must have reserved 0, type 1 and exactly one image.
    if (file.size() < 22 || U16(file, 0) != 0 || U16(file, 2) != 1 || U16(file, 4) != 1) return std::nullopt;
    const std::size_t at = U32(file, 18);
    // The image's offset plus its size must end exactly at the end of the file.
    if (at + U32(file, 14) != file.size()) return std::nullopt;
    auto image = ReadDib(file, at, 0, true);
    // The directory's width and height bytes must agree with the DIB.
    if (image && (file[6] != image->width || file[7] != image->height)) return std::nullopt;
    return image;
}

const std::vector<Colour>& StandardColourTable() {
    // Sixteen colours in a fixed order, built once on the first call.
    static const std::vector<Colour> table = {
        {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
        {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},  {255, 255, 0},
        {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    };
    return table;
}

}  // namespace corvex::picturetest
