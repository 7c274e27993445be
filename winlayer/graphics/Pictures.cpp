#include "winlayer/graphics/Pictures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <png.h>

namespace winlayer {
namespace {

// Every size and offset below comes from the file, so every read is checked
// against the buffer first, in 64-bit arithmetic that cannot wrap.
using Bytes = std::span<const unsigned char>;

bool Fits(Bytes bytes, std::uint64_t offset, std::uint64_t count)
{
    return offset <= bytes.size() && count <= bytes.size() - offset;
}

std::uint16_t U16(Bytes bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t U32(Bytes bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::int32_t I32(Bytes bytes, std::size_t at)
{
    return static_cast<std::int32_t>(U32(bytes, at));
}

constexpr std::uint32_t kRgbCompression = 0;        // BI_RGB
constexpr std::uint32_t kBitfieldsCompression = 3;  // BI_BITFIELDS
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

// One colour channel of a 16 or 32 bpp pixel: a contiguous run of bits.
struct ChannelMask {
    unsigned shift = 0;
    unsigned bits = 0;

    static std::optional<ChannelMask> FromMask(std::uint32_t mask)
    {
        if (mask == 0)
            return ChannelMask{};
        const unsigned shift = static_cast<unsigned>(std::countr_zero(mask));
        const std::uint32_t run = mask >> shift;
        if ((run & (run + 1)) != 0)  // not contiguous
            return std::nullopt;
        return ChannelMask{shift, static_cast<unsigned>(std::popcount(run))};
    }
};

// What an info header says about the pixels that follow it.
struct DibLayout {
    int width = 0;
    int height = 0;  // as stored: negative for top-down rows
    int bitCount = 0;
    std::array<ChannelMask, 3> masks{};  // red, green, blue for 16 and 32 bpp
    std::vector<Rgb> palette;            // for 1, 4 and 8 bpp
    std::size_t end = 0;                 // offset just past header, masks and palette

    std::uint64_t RowBytes() const
    {
        return (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
    }
};

std::optional<std::array<ChannelMask, 3>> MasksFrom(std::uint32_t red, std::uint32_t green,
                                                      std::uint32_t blue)
{
    auto r = ChannelMask::FromMask(red);
    auto g = ChannelMask::FromMask(green);
    auto b = ChannelMask::FromMask(blue);
    if (!r || !g || !b)
        return std::nullopt;
    return std::array<ChannelMask, 3>{*r, *g, *b};
}

// Reads a BITMAPINFOHEADER or one of its longer successors (V4, V5) at `at`.
std::optional<DibLayout> ReadDibHeader(Bytes bytes, std::size_t at)
{
    if (!Fits(bytes, at, kInfoHeaderSize))
        return std::nullopt;
    const std::uint32_t headerSize = U32(bytes, at);
    if (headerSize < kInfoHeaderSize || !Fits(bytes, at, headerSize))
        return std::nullopt;

    DibLayout layout;
    layout.width = I32(bytes, at + 4);
    layout.height = I32(bytes, at + 8);
    const std::uint16_t planes = U16(bytes, at + 12);
    layout.bitCount = U16(bytes, at + 14);
    const std::uint32_t compression = U32(bytes, at + 16);
    const std::uint32_t colorsUsed = U32(bytes, at + 32);
    if (layout.width <= 0 || layout.height == 0 || layout.height == INT32_MIN || planes != 1)
        return std::nullopt;

    std::size_t next = at + headerSize;
    switch (layout.bitCount) {
    case 1:
    case 4:
    case 8: {
        if (compression != kRgbCompression)
            return std::nullopt;
        const std::uint32_t fullTable = 1u << layout.bitCount;
        const std::uint32_t count = colorsUsed == 0 ? fullTable : colorsUsed;
        if (count > fullTable || !Fits(bytes, next, std::uint64_t{count} * 4))
            return std::nullopt;
        for (std::uint32_t i = 0; i < count; ++i, next += 4)  // blue, green, red, reserved
            layout.palette.push_back(Rgb{bytes[next + 2], bytes[next + 1], bytes[next]});
        break;
    }
    case 16:
    case 32: {
        std::optional<std::array<ChannelMask, 3>> masks;
        if (compression == kBitfieldsCompression) {
            // The masks follow a 40-byte header; longer headers hold them inside.
            std::size_t maskAt = at + kInfoHeaderSize;
            if (headerSize == kInfoHeaderSize) {
                if (!Fits(bytes, next, 12))
                    return std::nullopt;
                next += 12;
            } else if (headerSize < kInfoHeaderSize + 12) {
                return std::nullopt;
            }
            const std::uint32_t red = U32(bytes, maskAt), green = U32(bytes, maskAt + 4),
                                blue = U32(bytes, maskAt + 8);
            if (layout.bitCount == 16 && ((red | green | blue) >> 16) != 0)
                return std::nullopt;
            masks = MasksFrom(red, green, blue);
        } else if (compression == kRgbCompression) {
            masks = layout.bitCount == 16 ? MasksFrom(0x7C00, 0x03E0, 0x001F)
                                          : MasksFrom(0xFF0000, 0x00FF00, 0x0000FF);
        }
        if (!masks)
            return std::nullopt;
        layout.masks = *masks;
        break;
    }
    case 24:
        if (compression != kRgbCompression)
            return std::nullopt;
        break;
    default:
        return std::nullopt;
    }
    layout.end = next;
    return layout;
}

// Reads one colour channel of 16 or 32 bpp pixels; channels of up to 8 bits
// through a table of their widened values, computed once per picture.
class ChannelReader {
public:
    explicit ChannelReader(ChannelMask mask)
        : m_shift(mask.shift),
          m_bits(mask.bits),
          m_valueMask(static_cast<std::uint32_t>((std::uint64_t{1} << mask.bits) - 1))  // 32 bits wide included
    {
        if (m_bits <= 8) {
            for (std::uint32_t value = 0; value <= m_valueMask; ++value)
                m_widened[value] = Widen(value, m_bits);
        }
    }

    std::uint8_t operator()(std::uint32_t pixel) const
    {
        const std::uint32_t value = (pixel >> m_shift) & m_valueMask;
        return m_bits <= 8 ? m_widened[value] : static_cast<std::uint8_t>(value >> (m_bits - 8));
    }

private:
    // Repeats the value's bit pattern, so that full intensity stays full:
    // 5 bits v give (v << 3) | (v >> 2).
    static std::uint8_t Widen(std::uint32_t value, unsigned bits)
    {
        if (bits == 0)
            return 0;
        std::uint32_t wide = value << (8 - bits);
        for (unsigned filled = bits; filled < 8; filled *= 2)
            wide |= wide >> filled;
        return static_cast<std::uint8_t>(wide);
    }

    unsigned m_shift;
    unsigned m_bits;
    std::uint32_t m_valueMask;
    std::array<std::uint8_t, 256> m_widened{};
};

// Decodes pixel rows of one depth into image rows; each row a tight loop, as
// a picture as large as a help page must not cost a visible moment.
class RowReader {
public:
    explicit RowReader(const DibLayout& layout)
        : m_layout(layout), m_red(layout.masks[0]), m_green(layout.masks[1]), m_blue(layout.masks[2])
    {
        if (layout.bitCount <= 8) {
            // An entry for every index the depth can hold: those a short
            // colour table leaves out are black.
            m_palette = layout.palette;
            m_palette.resize(std::size_t{1} << layout.bitCount);
        }
    }

    void Read(const unsigned char* data, Rgb* out) const
    {
        const int width = m_layout.width;
        switch (m_layout.bitCount) {
        case 24:
            for (int x = 0; x < width; ++x, data += 3)
                out[x] = Rgb{data[2], data[1], data[0]};
            break;
        case 16:
            for (int x = 0; x < width; ++x, data += 2)
                out[x] = Channels(static_cast<std::uint32_t>(data[0] | data[1] << 8));
            break;
        case 32:
            for (int x = 0; x < width; ++x, data += 4)
                out[x] = Channels(static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8
                                  | static_cast<std::uint32_t>(data[2]) << 16
                                  | static_cast<std::uint32_t>(data[3]) << 24);
            break;
        case 8:
            for (int x = 0; x < width; ++x)
                out[x] = m_palette[data[x]];
            break;
        default: {
            const unsigned bits = static_cast<unsigned>(m_layout.bitCount);
            const unsigned perByte = 8 / bits, mask = (1u << bits) - 1;
            for (int x = 0; x < width; ++x) {
                const unsigned shift = 8 - bits * (1 + static_cast<unsigned>(x) % perByte);
                out[x] = m_palette[(data[static_cast<unsigned>(x) / perByte] >> shift) & mask];
            }
            break;
        }
        }
    }

private:
    Rgb Channels(std::uint32_t pixel) const { return Rgb{m_red(pixel), m_green(pixel), m_blue(pixel)}; }

    const DibLayout& m_layout;
    ChannelReader m_red, m_green, m_blue;
    std::vector<Rgb> m_palette;
};

// The pixel rows at `pixels`, `rows` of them, padded to four bytes each.
std::optional<Image> ReadPixels(Bytes bytes, const DibLayout& layout, std::size_t pixels, int rows,
                                bool topDown)
{
    const std::uint64_t rowBytes = layout.RowBytes();
    if (!Fits(bytes, pixels, rowBytes * static_cast<std::uint64_t>(rows)))
        return std::nullopt;
    Image image(layout.width, rows);
    const RowReader reader(layout);
    for (int row = 0; row < rows; ++row) {
        const unsigned char* data = bytes.data() + pixels + row * rowBytes;
        reader.Read(data, image.Row(topDown ? row : rows - 1 - row));
    }
    return image;
}

// A PNG-compressed icon entry; pixels less than half opaque count as left out.
std::optional<IconImage> DecodePngIcon(Bytes bytes)
{
    constexpr png_uint_32 kLargestIcon = 256;  // what an icon directory can describe
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    if (png.width > kLargestIcon || png.height > kLargestIcon) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> rgba(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    IconImage icon{Image(static_cast<int>(png.width), static_cast<int>(png.height)), {}};
    icon.transparent.resize(rgba.size() / 4);
    for (std::size_t i = 0; i < icon.transparent.size(); ++i) {
        const unsigned char* p = &rgba[4 * i];
        const int x = static_cast<int>(i % png.width), y = static_cast<int>(i / png.width);
        icon.colour.Set(x, y, Rgb{p[0], p[1], p[2]});
        icon.transparent[i] = p[3] < 128;
    }
    return icon;
}

// An icon entry: a DIB whose height counts the colour rows and the 1 bpp AND
// mask rows below them; a set mask bit leaves the pixel out.
std::optional<IconImage> DecodeIconEntry(Bytes entry)
{
    static constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (entry.size() >= sizeof kPngSignature &&
        std::memcmp(entry.data(), kPngSignature, sizeof kPngSignature) == 0)
        return DecodePngIcon(entry);

    auto layout = ReadDibHeader(entry, 0);
    if (!layout || layout->height <= 0 || layout->height % 2 != 0)
        return std::nullopt;
    const int rows = layout->height / 2;
    auto colour = ReadPixels(entry, *layout, layout->end, rows, false);
    if (!colour)
        return std::nullopt;

    DibLayout maskLayout;
    maskLayout.width = layout->width;
    maskLayout.bitCount = 1;
    maskLayout.palette = {Rgb{0, 0, 0}, Rgb{255, 255, 255}};
    auto mask = ReadPixels(entry, maskLayout, layout->end + layout->RowBytes() * rows, rows, false);
    if (!mask)
        return std::nullopt;

    IconImage icon{std::move(*colour), {}};
    icon.transparent.reserve(mask->Pixels().size());
    for (Rgb bit : mask->Pixels())
        icon.transparent.push_back(bit.r != 0);
    return icon;
}

}  // namespace

std::optional<Image> DecodeBitmap(std::span<const unsigned char> fileBytes)
{
    if (!Fits(fileBytes, 0, kFileHeaderSize) || fileBytes[0] != 'B' || fileBytes[1] != 'M')
        return std::nullopt;
    const std::uint32_t pixelOffset = U32(fileBytes, 10);
    auto layout = ReadDibHeader(fileBytes, kFileHeaderSize);
    if (!layout || pixelOffset < layout->end)
        return std::nullopt;
    const bool topDown = layout->height < 0;
    return ReadPixels(fileBytes, *layout, pixelOffset, std::abs(layout->height), topDown);
}

std::optional<IconImage> DecodeIcon(std::span<const unsigned char> fileBytes, int size)
{
    constexpr std::size_t kDirSize = 6, kEntrySize = 16;
    if (!Fits(fileBytes, 0, kDirSize) || U16(fileBytes, 0) != 0 || U16(fileBytes, 2) != 1)
        return std::nullopt;
    const std::size_t count = U16(fileBytes, 4);
    if (!Fits(fileBytes, kDirSize, count * kEntrySize))
        return std::nullopt;

    struct Candidate {
        int distance, bitCount;
        std::size_t index;
        Bytes bytes;
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kDirSize + i * kEntrySize;
        const int width = fileBytes[at] == 0 ? 256 : fileBytes[at];  // 0 stands for 256
        const int height = fileBytes[at + 1] == 0 ? 256 : fileBytes[at + 1];
        const std::uint32_t length = U32(fileBytes, at + 8), offset = U32(fileBytes, at + 12);
        if (!Fits(fileBytes, offset, length))
            continue;
        candidates.push_back({std::abs(width - size) + std::abs(height - size),
                              U16(fileBytes, at + 6), i, fileBytes.subspan(offset, length)});
    }
    // Closest size first, then the richer colour depth, then file order.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        if (a.bitCount != b.bitCount)
            return a.bitCount > b.bitCount;
        return a.index < b.index;
    });
    for (const Candidate& candidate : candidates)
        if (auto icon = DecodeIconEntry(candidate.bytes))
            return icon;
    return std::nullopt;
}

}  // namespace winlayer
