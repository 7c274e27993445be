#pragma once
// Writes small .bmp and .ico files for tests, byte by byte, so the tests own
// their fixtures and can bend any field.

#include <cstdint>
#include <vector>

#include "winlayer/graphics/Image.h"

namespace winlayer::test {

using Bytes = std::vector<unsigned char>;

inline void Put16(Bytes& out, std::uint32_t value)
{
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

inline void Put32(Bytes& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

struct DibSpec {
    int width = 1;
    int height = 1;                    // rows of pixels; top-down stores it negated
    int bitCount = 24;
    bool topDown = false;
    std::uint32_t headerSize = 40;     // 40, 108 (V4) or 124 (V5)
    std::uint32_t compression = 0;     // 0 BI_RGB, 3 BI_BITFIELDS
    std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue for BI_BITFIELDS
    std::vector<Rgb> palette{};
    std::uint32_t colorsUsed = 0;
    // One raw value per pixel, rows from the top: a palette index, a 16-bit
    // word, 0xRRGGBB for 24 bpp or a 32-bit word.
    std::vector<std::uint32_t> pixels{};
};

// The rows of values packed at `bitCount` bits, most significant bits first
// within a byte, little-endian for 16 and 32 bits, each row padded to 4 bytes.
inline Bytes PackRows(int width, int height, int bitCount, bool topDown,
                      const std::vector<std::uint32_t>& values)
{
    Bytes out;
    for (int stored = 0; stored < height; ++stored) {
        const int row = topDown ? stored : height - 1 - stored;
        Bytes line;
        unsigned accumulator = 0;
        int filled = 0;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t value = values[static_cast<std::size_t>(row) * width + x];
            if (bitCount == 24) {
                line.insert(line.end(), {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                         static_cast<unsigned char>(value >> 16)});
            } else if (bitCount == 16) {
                Put16(line, value);
            } else if (bitCount == 32) {
                Put32(line, value);
            } else {
                accumulator = accumulator << bitCount | value;
                filled += bitCount;
                if (filled == 8) {
                    line.push_back(static_cast<unsigned char>(accumulator));
                    accumulator = 0;
                    filled = 0;
                }
            }
        }
        if (filled > 0)
            line.push_back(static_cast<unsigned char>(accumulator << (8 - filled)));
        while (line.size() % 4 != 0)
            line.push_back(0);
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

// Info header, masks (after a 40-byte header, inside longer ones) and palette.
inline Bytes DibHeader(const DibSpec& spec, int storedHeight)
{
    Bytes out;
    Put32(out, spec.headerSize);
    Put32(out, static_cast<std::uint32_t>(spec.width));
    Put32(out, static_cast<std::uint32_t>(storedHeight));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(spec.bitCount));
    Put32(out, spec.compression);
    Put32(out, 0);  // image size: may be 0 for uncompressed rows
    Put32(out, 3780);
    Put32(out, 3780);
    Put32(out, spec.colorsUsed);
    Put32(out, 0);
    const bool masksInside = spec.headerSize > 40;
    if (spec.compression == 3 || masksInside)
        for (std::uint32_t mask : spec.masks)
            Put32(out, mask);
    if (masksInside)
        out.resize(spec.headerSize, 0);  // alpha mask, colour space and the rest stay zero
    for (Rgb colour : spec.palette)
        out.insert(out.end(), {colour.b, colour.g, colour.r, 0});
    return out;
}

inline Bytes MakeBmp(const DibSpec& spec)
{
    const Bytes header = DibHeader(spec, spec.topDown ? -spec.height : spec.height);
    const Bytes rows = PackRows(spec.width, spec.height, spec.bitCount, spec.topDown, spec.pixels);
    Bytes out{'B', 'M'};
    Put32(out, static_cast<std::uint32_t>(14 + header.size() + rows.size()));
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(14 + header.size()));
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

// One icon image: colour rows, then the AND mask (1 = left out), both bottom-up.
inline Bytes MakeIconDib(const DibSpec& spec, const std::vector<std::uint32_t>& mask)
{
    Bytes out = DibHeader(spec, spec.height * 2);
    const Bytes colour = PackRows(spec.width, spec.height, spec.bitCount, false, spec.pixels);
    const Bytes andMask = PackRows(spec.width, spec.height, 1, false, mask);
    out.insert(out.end(), colour.begin(), colour.end());
    out.insert(out.end(), andMask.begin(), andMask.end());
    return out;
}

struct IconEntry {
    int width, height, bitCount;
    Bytes data;
};

inline Bytes MakeIco(const std::vector<IconEntry>& entries)
{
    Bytes out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
    for (const IconEntry& entry : entries) {
        out.push_back(static_cast<unsigned char>(entry.width == 256 ? 0 : entry.width));
        out.push_back(static_cast<unsigned char>(entry.height == 256 ? 0 : entry.height));
        out.push_back(0);
        out.push_back(0);
        Put16(out, 1);
        Put16(out, static_cast<std::uint32_t>(entry.bitCount));
        Put32(out, static_cast<std::uint32_t>(entry.data.size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(entry.data.size());
    }
    for (const IconEntry& entry : entries)
        out.insert(out.end(), entry.data.begin(), entry.data.end());
    return out;
}

}  // namespace winlayer::test
