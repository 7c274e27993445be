/*
 * Checks icon decoding on ICO files made by the test builder: the mask becoming per-pixel
 * transparency, choosing the entry closest to the asked size, falling back when an entry fails,
 * PNG entries, and rejecting cut or spoiled files. PngBytes turns an image into PNG bytes for an
 * entry by saving it with SavePng to a temporary file and reading the file back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/BmpBuilder.h"
#include "winlayer/graphics/Pictures.h"
#include "winlayer/graphics/Png.h"

namespace winlayer {
namespace {

using test::Bytes;
using test::DibSpec;
using test::IconEntry;

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};

// A square icon image of one colour, with the mask leaving out its left column.
IconEntry SolidIcon(int size, Rgb colour)
{
    DibSpec spec{.width = size, .height = size, .bitCount = 4, .palette = {colour}, .colorsUsed = 1};
    spec.pixels.assign(static_cast<std::size_t>(size) * size, 0);
    std::vector<std::uint32_t> mask(spec.pixels.size(), 0);
    for (int y = 0; y < size; ++y)
        mask[static_cast<std::size_t>(y) * size] = 1;
    return {size, size, 4, test::MakeIconDib(spec, mask)};
}

TEST(IconDecoding, MaskBitsLeaveTheirPixelsOut)
{
    // 3 x 2, 8 bpp; the mask marks the corners top-left and bottom-right.
    DibSpec spec{.width = 3, .height = 2, .bitCount = 8, .palette = {kRed, kBlue, kYellow}, .colorsUsed = 3};
    spec.pixels = {0, 1, 2,  2, 1, 0};
    const std::vector<std::uint32_t> mask = {1, 0, 0,  0, 0, 1};
    const auto icon = DecodeIcon(test::MakeIco({{3, 2, 8, test::MakeIconDib(spec, mask)}}), 3);
    ASSERT_TRUE(icon.has_value());
    ASSERT_EQ(icon->colour.Width(), 3);
    ASSERT_EQ(icon->colour.Height(), 2);
    EXPECT_EQ(icon->colour.At(1, 0), kBlue);
    EXPECT_EQ(icon->colour.At(0, 1), kYellow);
    EXPECT_EQ(icon->colour.At(2, 1), kRed);
    // transparent is stored row by row from the top, so the mask's 1s at (0, 0) and (2, 1) land at
    // indices 0 and 5.
    EXPECT_EQ(icon->transparent, (std::vector<bool>{true, false, false, false, false, true}));
}

TEST(IconDecoding, TheEntryClosestToTheSizeAskedIsChosen)
{
    const Bytes file = test::MakeIco({SolidIcon(16, kRed), SolidIcon(32, kBlue), SolidIcon(48, kYellow)});
    const struct {
        int asked;
        int width;
        Rgb colour;
    } cases[] = {{32, 32, kBlue}, {16, 16, kRed}, {8, 16, kRed}, {44, 48, kYellow}, {256, 48, kYellow}};
    for (const auto& c : cases) {
        const auto icon = DecodeIcon(file, c.asked);
        ASSERT_TRUE(icon.has_value()) << c.asked;
        EXPECT_EQ(icon->colour.Width(), c.width) << c.asked;
        EXPECT_EQ(icon->colour.At(1, 1), c.colour) << c.asked;
        EXPECT_TRUE(icon->transparent[0]) << c.asked;
        EXPECT_FALSE(icon->transparent[1]) << c.asked;
    }
}

TEST(IconDecoding, AnEntryThatCannotBeDecodedGivesWayToTheNextClosest)
{
    IconEntry broken = SolidIcon(32, kBlue);
    // With the 32 entry cut short, the 16 entry is the next closest to the asked 32 and is chosen.
    broken.data.pop_back();  // the mask's last byte is missing
    const auto icon = DecodeIcon(test::MakeIco({broken, SolidIcon(16, kRed)}), 32);
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->colour.Width(), 16);
}

Bytes PngBytes(const Image& picture)
{
    // Named after the test: ctest runs tests side by side.
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    const auto path = std::filesystem::temp_directory_path() / ("winlayer-" + name + ".png");
    EXPECT_TRUE(SavePng(picture, path.string()));
    std::ifstream in(path, std::ios::binary);
    Bytes png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    std::filesystem::remove(path);
    return png;
}

TEST(IconDecoding, APngEntryIsDecoded)
{
    Image picture(4, 3, Rgb{10, 20, 30});
    picture.Set(3, 2, kYellow);
    const Bytes png = PngBytes(picture);
    const auto icon = DecodeIcon(test::MakeIco({{4, 3, 32, png}}), 32);
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->colour, picture);
    EXPECT_EQ(icon->transparent, std::vector<bool>(12, false));
}

TEST(IconDecoding, APngEntryLargerThanAnIconCanBeIsSkipped)
{
    const Bytes png = PngBytes(Image(257, 1));
    // The PNG inside the first entry is 257 wide, more than an icon can be, so that entry is
    // skipped and the 16 entry is chosen although 256 was asked.
    const auto icon = DecodeIcon(test::MakeIco({{0, 1, 32, png}, SolidIcon(16, kRed)}), 256);
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->colour.Width(), 16);
}

TEST(IconDecoding, MalformedFilesAreRejected)
{
    const Bytes good = test::MakeIco({SolidIcon(16, kRed)});
    ASSERT_TRUE(DecodeIcon(good).has_value());
    // Every prefix shorter than the whole file must be rejected.
    for (std::size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE(DecodeIcon(std::span(good).first(length)).has_value()) << "cut to " << length;

    Bytes cursor = good;
    cursor[2] = 2;  // a cursor file, not an icon
    EXPECT_FALSE(DecodeIcon(cursor).has_value());

    Bytes farOffset = good;
    // 6 skips the file header and 12 reaches the first entry's 4-byte data offset; setting its top
    // byte to 0x7F puts the data far past the end.
    farOffset[6 + 12 + 3] = 0x7F;  // the entry's data lies past the end
    EXPECT_FALSE(DecodeIcon(farOffset).has_value());

    Bytes noEntries = good;
    // Byte 4 is the low byte of the entry count, so the file then lists no entries to choose from.
    noEntries[4] = 0;
    EXPECT_FALSE(DecodeIcon(noEntries).has_value());
}

}  // namespace
}  // namespace winlayer
