// The C++ that the compiler writes, compiled and linked: the fixture
// script's bundle, as a program sees it through winlayer::Resources().

#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "BundleWriter.h"
#include "ScriptTestSupport.h"
#include "winlayer/core/ResourceBundle.h"

namespace rescomp::testing {
namespace {

std::vector<unsigned char> FileBytes(const std::string& fixture)
{
    std::ifstream in(Fixture(fixture), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> Bytes(std::span<const unsigned char> bytes) { return {bytes.begin(), bytes.end()}; }

TEST(CompiledBundle, HoldsTheDialogAsWritten)
{
    const winlayer::ResourceBundle& bundle = winlayer::Resources();
    ASSERT_EQ(bundle.dialogs.size(), 1u);
    const winlayer::DialogTemplate& dialog = bundle.dialogs[0];
    EXPECT_EQ(dialog.id, 100);
    EXPECT_EQ(dialog.style, 0x80C80040u);  // WS_POPUP | WS_CAPTION | WS_SYSMENU, and DS_SETFONT from FONT
    EXPECT_EQ(dialog.exStyle, 0x80u);
    EXPECT_EQ((std::array{dialog.x, dialog.y, dialog.cx, dialog.cy}), (std::array{1, 2, 300, 200}));
    EXPECT_EQ(dialog.caption, "Say \"hi\" \\ ta\tb Größe");
    EXPECT_EQ(dialog.fontPointSize, 9);
    EXPECT_EQ(dialog.fontFace, "Tahoma");

    ASSERT_EQ(dialog.controls.size(), 2u);
    const winlayer::ControlTemplate& ok = dialog.controls[0];
    EXPECT_EQ(ok.id, 1);
    EXPECT_EQ(ok.className, "Button");
    EXPECT_EQ(ok.text, "OK");
    EXPECT_EQ(ok.textResource, 0);
    EXPECT_EQ(ok.style, 0x5001000Bu);
    EXPECT_EQ(ok.exStyle, 0x20u);
    EXPECT_EQ((std::array{ok.x, ok.y, ok.cx, ok.cy}), (std::array{10, 20, 30, 40}));

    const winlayer::ControlTemplate& picture = dialog.controls[1];
    EXPECT_EQ(picture.id, 1002);
    EXPECT_EQ(picture.className, "Static");
    EXPECT_EQ(picture.text, "");
    EXPECT_EQ(picture.textResource, 7);
    EXPECT_EQ(picture.style, 0x4000000Eu);
    EXPECT_EQ(picture.exStyle, 0u);
}

TEST(CompiledBundle, EmbedsEachPictureFileByteForByte)
{
    const winlayer::ResourceBundle& bundle = winlayer::Resources();
    ASSERT_EQ(bundle.bitmaps.size(), 2u);
    EXPECT_EQ(bundle.bitmaps[0].id, 8);
    EXPECT_EQ(Bytes(bundle.bitmaps[0].bytes), FileBytes("sub/dot.bmp"));
    EXPECT_EQ(bundle.bitmaps[1].id, 7);
    EXPECT_EQ(Bytes(bundle.bitmaps[1].bytes), FileBytes("pictures/tiny.bmp"));
    ASSERT_EQ(bundle.icons.size(), 1u);
    EXPECT_EQ(bundle.icons[0].id, 9);
    EXPECT_EQ(Bytes(bundle.icons[0].bytes), FileBytes("pictures/tiny.ico"));
}

// The assembler takes each size from what it embeds, so the source must not
// hold one: a picture that changes after the compiler ran still comes out
// whole, and never with a size longer than its bytes.
TEST(CompiledBundle, SourceIsTheSameWhateverThePictureSize)
{
    std::filesystem::path script = WriteScript("7 BITMAP \"picture.bmp\"\n", "pictures.rc");
    auto sourceWithPictureOf = [&](std::size_t bytes) {
        std::ofstream(script.parent_path() / "picture.bmp", std::ios::binary) << "BM" << std::string(bytes, 'x');
        std::ostringstream source;
        WriteBundleSource(CompileScript(script), source);
        return source.str();
    };
    EXPECT_EQ(sourceWithPictureOf(10), sourceWithPictureOf(5000));
}

}  // namespace
}  // namespace rescomp::testing
