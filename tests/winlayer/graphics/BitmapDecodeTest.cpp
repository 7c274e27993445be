/*
 * Checks the BMP decoder against files made by the test builder, covering each supported depth and
 * bit-mask layout, bottom-up and top-down rows, three info header sizes, the file header's pixel
 * offset, every truncation, spoiled header fields, bad masks and indices past a short colour
 * table. DepthCases supplies each spec with its expected colours, top row first. Every test builds
 * a fresh file from a spec, so a change made to one file never reaches another case.
 */
#include <gtest/gtest.h>

#include "tests/support/BmpBuilder.h"
#include "winlayer/graphics/Pictures.h"

namespace winlayer {
namespace {

using test::Bytes;
using test::DibSpec;
using test::MakeBmp;

// kBlack is value-initialised, so each of its channels is 0.
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{};

// The three channels differ for every index (r = i, g = 255 - i, b = i / 2), so reading the wrong
// entry or swapping channels changes the colour; for example, index 200 gives {200, 55, 100}.
std::vector<Rgb> GreyRamp256()
{
    std::vector<Rgb> palette;
    for (int i = 0; i < 256; ++i)
        palette.push_back(Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                              static_cast<std::uint8_t>(i / 2)});
    return palette;
}

// One decoding case; expected holds width × height colours, which ExpectPixels reads at y × width
// + x.
struct DepthCase {
    const char* name;
    DibSpec spec;                // width, height, depth, palette, masks, raw pixels
    std::vector<Rgb> expected;   // rows from the top
};

// Widths are chosen so that rows need padding (and, for 1 bpp, cross a byte).
std::vector<DepthCase> DepthCases()
{
    std::vector<DepthCase> cases;
    {
        // At 1 bpp, nine pixels take 2 bytes per row, padded to 4, and the ninth pixel falls in
        // the second byte.
        DibSpec spec{.width = 9, .height = 2, .bitCount = 1, .palette = {kRed, kBlue}};
        spec.pixels = {1, 0, 0, 0, 0, 0, 0, 0, 1,  0, 1, 1, 1, 1, 1, 1, 1, 0};
        std::vector<Rgb> expected;
        for (std::uint32_t index : spec.pixels)
            expected.push_back(index ? kBlue : kRed);
        cases.push_back({"1 bpp, 9 wide", spec, expected});
    }
    {
        // A short colour table: three entries in use.
        DibSpec spec{.width = 3, .height = 2, .bitCount = 4, .palette = {kRed, kGreen, kBlue}, .colorsUsed = 3};
        spec.pixels = {0, 1, 2,  2, 1, 0};
        cases.push_back({"4 bpp, 3 colours used", spec, {kRed, kGreen, kBlue, kBlue, kGreen, kRed}});
    }
    {
        // A 5-wide row at 8 bpp is 5 bytes, padded to 8.
        DibSpec spec{.width = 5, .height = 2, .bitCount = 8, .palette = GreyRamp256()};
        spec.pixels = {0, 1, 127, 200, 255,  255, 200, 127, 1, 0};
        std::vector<Rgb> expected;
        for (std::uint32_t index : spec.pixels)
            expected.push_back(GreyRamp256()[index]);
        cases.push_back({"8 bpp, full table", spec, expected});
    }
    {
        // 5-bit channels widen as (v << 3) | (v >> 2): 16 gives 132, 1 gives 8.
        DibSpec spec{.width = 3, .height = 2, .bitCount = 16};
        // With no compression set, 16 bpp uses the 5-5-5 layout with red in bits 10 to 14; 0x4210
        // sets every channel to 16 and 0x0421 sets every channel to 1.
        spec.pixels = {0x7C00, 0x03E0, 0x001F,  0x7FFF, 0x4210, 0x0421};
        cases.push_back({"16 bpp 5-5-5", spec,
                         {kRed, kGreen, kBlue, kWhite, Rgb{132, 132, 132}, Rgb{8, 8, 8}}});
    }
    {
        DibSpec spec{.width = 3, .height = 2, .bitCount = 16, .compression = 3, .masks = {0x7C00, 0x03E0, 0x001F}};
        // The default 5-5-5 masks, given as explicit bitfields, must decode exactly as the case
        // above.
        spec.pixels = {0x7C00, 0x03E0, 0x001F,  0x7FFF, 0x4210, 0x0000};
        cases.push_back({"16 bpp bitfields 5-5-5", spec,
                         {kRed, kGreen, kBlue, kWhite, Rgb{132, 132, 132}, kBlack}});
    }
    {
        // 6-bit green widens as (v << 2) | (v >> 4): 1 gives 4, 32 gives 130.
        DibSpec spec{.width = 3, .height = 2, .bitCount = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}};
        // 0x0020 sets green (bits 5 to 10) to 1 and 0x0400 sets it to 32, with red and blue both
        // 0.
        spec.pixels = {0xF800, 0x07E0, 0x001F,  0xFFFF, 0x0020, 0x0400};
        cases.push_back({"16 bpp bitfields 5-6-5", spec,
                         {kRed, kGreen, kBlue, kWhite, Rgb{0, 4, 0}, Rgb{0, 130, 0}}});
    }
    {
        DibSpec spec{.width = 1, .height = 3, .bitCount = 24};
        // Spec pixels at 24 bpp are given as 0xRRGGBB, as the expected colours show; a 1-wide row
        // is 3 bytes, padded to 4.
        spec.pixels = {0x123456, 0xABCDEF, 0x00FF7F};
        cases.push_back({"24 bpp, 1 wide", spec,
                         {Rgb{0x12, 0x34, 0x56}, Rgb{0xAB, 0xCD, 0xEF}, Rgb{0x00, 0xFF, 0x7F}}});
    }
    {
        // A 2-wide row is 6 bytes, padded to 8.
        DibSpec spec{.width = 2, .height = 2, .bitCount = 24};
        spec.pixels = {0xFF0000, 0x00FF00,  0x0000FF, 0x010203};
        cases.push_back({"24 bpp, 2 wide", spec, {kRed, kGreen, kBlue, Rgb{1, 2, 3}}});
    }
    {
        DibSpec spec{.width = 2, .height = 2, .bitCount = 32};
        // Without bitfields the top byte plays no part: 0xFF and 0x80 there leave red and {1, 2,
        // 3} unchanged.
        spec.pixels = {0xFFFF0000, 0x0000FF00,  0x000000FF, 0x80010203};
        cases.push_back({"32 bpp", spec, {kRed, kGreen, kBlue, Rgb{1, 2, 3}}});
    }
    {
        // These masks put red in bits 8 to 15, green in 16 to 23 and blue in 24 to 31, so
        // 0x11223300 gives red 0x33, green 0x22 and blue 0x11.
        DibSpec spec{.width = 2, .height = 1, .bitCount = 32, .compression = 3, .masks = {0x0000FF00, 0x00FF0000, 0xFF000000}};
        spec.pixels = {0x11223300, 0xFF000000};
        cases.push_back({"32 bpp bitfields", spec, {Rgb{0x33, 0x22, 0x11}, kBlue}});
    }
    {
        // Channels wider than 8 bits keep their top 8: 12-10-10, and one
        // channel the whole pixel.
        DibSpec spec{.width = 2, .height = 1, .bitCount = 32, .compression = 3,
                     .masks = {0xFFF00000, 0x000FFC00, 0x000003FF}};
        // In the first pixel, red field 0xABC keeps 0xAB, green 0x3FF keeps 0xFF and blue 0x200
        // keeps 0x80. In the second, red field 0x100 keeps 0x10.
        spec.pixels = {0xABC00000 | (0x3FFu << 10) | 0x200, 0x10000000};
        cases.push_back({"32 bpp bitfields 12-10-10", spec, {Rgb{0xAB, 0xFF, 0x80}, Rgb{0x10, 0, 0}}});
    }
    {
        DibSpec spec{.width = 2, .height = 1, .bitCount = 32, .compression = 3, .masks = {0xFFFFFFFF, 0, 0}};
        // With a 32-bit red mask only its top byte counts: 0xAB123456 gives 0xAB and 0x01FFFFFF
        // gives 0x01.
        spec.pixels = {0xAB123456, 0x01FFFFFF};
        cases.push_back({"32 bpp bitfields, red the whole pixel", spec, {Rgb{0xAB, 0, 0}, Rgb{0x01, 0, 0}}});
    }
    return cases;
}

// When the size is wrong, the size assertions return from the helper, so the loop never indexes
// expected out of range.
void ExpectPixels(const Image& image, const DepthCase& depthCase)
{
    ASSERT_EQ(image.Width(), depthCase.spec.width);
    ASSERT_EQ(image.Height(), depthCase.spec.height);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            EXPECT_EQ(image.At(x, y), depthCase.expected[static_cast<std::size_t>(y) * image.Width() + x])
                << "at " << x << "," << y;
}

// Each case runs six times, over both row orders and header sizes 40, 108 and 124. The expected
// colours stay top row first, so the decoder must put bottom-up rows in order itself.
TEST(BitmapDecoding, EveryDepthDecodesBottomUpAndTopDownWithEveryHeader)
{
    for (const DepthCase& depthCase : DepthCases())
        for (bool topDown : {false, true})
            for (std::uint32_t headerSize : {40u, 108u, 124u}) {
                SCOPED_TRACE(testing::Message() << depthCase.name << (topDown ? ", top-down" : ", bottom-up")
                                                << ", header " << headerSize);
                // A copy, so the shared case keeps its defaults for the next combination.
                DibSpec spec = depthCase.spec;
                spec.topDown = topDown;
                spec.headerSize = headerSize;
                const auto image = DecodeBitmap(MakeBmp(spec));
                ASSERT_TRUE(image.has_value());
                ExpectPixels(*image, depthCase);
            }
}

TEST(BitmapDecoding, PixelDataIsFoundThroughTheFileHeaderOffset)
{
    DibSpec spec{.width = 1, .height = 1, .bitCount = 24, .pixels = {0x102030}};
    Bytes file = MakeBmp(spec);
    // With a 14-byte file header and a 40-byte info header, 24 bpp rows begin at 54. Four filler
    // bytes are placed there.
    file.insert(file.begin() + 54, {0xEE, 0xEE, 0xEE, 0xEE});  // a gap before the rows
    // Offset 10 holds the pixel-data offset, moved from 54 to 58 past the filler; a decoder that
    // assumed the rows follow the headers would read 0xEE.
    file[10] = 58;
    const auto image = DecodeBitmap(file);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->At(0, 0), (Rgb{0x10, 0x20, 0x30}));
}

// Every prefix of every case's file, from 0 bytes to one byte short, must fail rather than give a
// partial image.
TEST(BitmapDecoding, EveryTruncationIsRejected)
{
    for (const DepthCase& depthCase : DepthCases()) {
        const Bytes file = MakeBmp(depthCase.spec);
        for (std::size_t length = 0; length < file.size(); ++length)
            EXPECT_FALSE(DecodeBitmap(std::span(file).first(length)).has_value())
                << depthCase.name << " cut to " << length << " bytes";
    }
}

TEST(BitmapDecoding, MalformedHeadersAreRejected)
{
    // A valid 2 × 2, 8 bpp file with a 256-entry table; each mutation spoils exactly one
    // little-endian field of it.
    const DibSpec good{.width = 2, .height = 2, .bitCount = 8, .palette = GreyRamp256(), .pixels = {1, 2, 3, 4}};
    struct Mutation {
        const char* name;
        std::size_t offset;
        std::vector<unsigned char> bytes;
    };
    // Offset 54 is where the colour table begins, and {0x01, 0x01} at offset 46 is 257 colours,
    // one more than an 8-bit index reaches.
    const std::vector<Mutation> mutations = {
        {"not BM", 0, {'B', 'A'}},
        {"pixel offset past the end", 10, {0xFF, 0xFF, 0xFF, 0x7F}},
        {"pixel offset inside the colour table", 10, {54, 0, 0, 0}},
        {"header size too small", 14, {12, 0, 0, 0}},
        {"header size past the end", 14, {0xFF, 0xFF, 0, 0}},
        {"zero width", 18, {0, 0, 0, 0}},
        {"negative width", 18, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"zero height", 22, {0, 0, 0, 0}},
        {"most negative height", 22, {0, 0, 0, 0x80}},
        {"huge height", 22, {0xFF, 0xFF, 0xFF, 0x7F}},
        {"two planes", 26, {2, 0}},
        {"2 bpp", 28, {2, 0}},
        {"RLE8 compression", 30, {1, 0, 0, 0}},
        {"more colours than 8 bits index", 46, {0x01, 0x01, 0, 0}},
    };
    // This proves the unspoiled file decodes, so each later failure comes from its own mutation.
    ASSERT_TRUE(DecodeBitmap(MakeBmp(good)).has_value());
    for (const Mutation& mutation : mutations) {
        // A fresh file for each mutation, so only one field differs from the good file.
        Bytes file = MakeBmp(good);
        std::copy(mutation.bytes.begin(), mutation.bytes.end(), file.begin() + mutation.offset);
        EXPECT_FALSE(DecodeBitmap(file).has_value()) << mutation.name;
    }
}

TEST(BitmapDecoding, BitfieldsThatAreNotContiguousOrDoNotFitSixteenBitsAreRejected)
{
    // 0x7A00 has a gap in its bits at bit 10, and 0x1F0000 lies above bit 15, where a 16-bit pixel
    // has no bits.
    for (std::uint32_t red : {0x7A00u, 0x1F0000u}) {
        DibSpec spec{.width = 1, .height = 1, .bitCount = 16, .compression = 3, .masks = {red, 0x03E0, 0x001F}};
        spec.pixels = {0};
        EXPECT_FALSE(DecodeBitmap(MakeBmp(spec)).has_value()) << std::hex << red;
    }
}

TEST(BitmapDecoding, IndexBeyondAShortColourTableIsBlack)
{
    // Index 9 lies past the one-entry table (colorsUsed 1); it must decode as black rather than
    // fail the image.
    DibSpec spec{.width = 2, .height = 1, .bitCount = 4, .palette = {kWhite}, .colorsUsed = 1, .pixels = {0, 9}};
    const auto image = DecodeBitmap(MakeBmp(spec));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->At(0, 0), kWhite);
    EXPECT_EQ(image->At(1, 0), kBlack);
}

}  // namespace
}  // namespace winlayer
