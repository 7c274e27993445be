/*
 * Tests SavePng and LoadPng through files in the system's temp directory. A save followed by a
 * load must give back an equal image. A missing file, a text file and a path into a directory that
 * does not exist must all fail instead of yielding an image.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "winlayer/graphics/Png.h"

namespace winlayer {
namespace {

std::string TempPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

TEST(PngFiles, AnImageSurvivesASaveAndALoad)
{
    Image image(7, 5);
    // Every channel stays within 0 to 255 for a 7 by 5 image (at most 222, 204 and from 231 to
    // 255), so no cast wraps.
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            image.Set(x, y, Rgb{static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 51),
                                static_cast<std::uint8_t>(255 - x * y)});
    const std::string path = TempPath("winlayer-round-trip.png");
    ASSERT_TRUE(SavePng(image, path));
    const auto loaded = LoadPng(path);
    // The file is removed before the assertions, so a failed check leaves nothing behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, image);
}

TEST(PngFiles, WhatIsNotAPngDoesNotLoad)
{
    EXPECT_FALSE(LoadPng(TempPath("winlayer-no-such-file.png")).has_value());

    const std::string path = TempPath("winlayer-not-a-png.png");
    std::ofstream(path) << "plain text";
    EXPECT_FALSE(LoadPng(path).has_value());
    std::filesystem::remove(path);
}

TEST(PngFiles, SavingToAMissingDirectoryFails)
{
    // This relies on no such directory existing in the temp directory; the test never creates it.
    EXPECT_FALSE(SavePng(Image(2, 2), TempPath("winlayer-missing-dir/x.png")));
}

}  // namespace
}  // namespace winlayer
