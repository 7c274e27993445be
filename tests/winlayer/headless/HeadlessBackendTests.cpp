// What the headless backend keeps of the windows and how it runs out of
// input: the pixels presented, the screenshot, and a loop left waiting.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/winlayer/TestDialogs.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/graphics/Png.h"

namespace {

using winlayer::Rgb;

TEST(Painting, PresentedPixelsExistOnlyInsideAShownWindow)
{
    AppUnderTest app;
    TestDialog dialog;
    std::optional<Rgb> beforeShown, corner, pastRight, pastBottom, left;
    dialog.onInit = [&](TestDialog& d) { beforeShown = app.backend.PresentedPixel(*d.GetSafeHwnd(), 0, 0); };
    app.backend.Queue([&] {
        const winlayer::Window& window = *dialog.GetSafeHwnd();
        winlayer::PixelRect client = window.ClientRect();
        corner = app.backend.PresentedPixel(window, client.right - 1, client.bottom - 1);
        pastRight = app.backend.PresentedPixel(window, client.right, 0);
        pastBottom = app.backend.PresentedPixel(window, 0, client.bottom);
        left = app.backend.PresentedPixel(window, -1, 0);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_FALSE(beforeShown.has_value());
    EXPECT_TRUE(corner.has_value());
    EXPECT_FALSE(pastRight.has_value());
    EXPECT_FALSE(pastBottom.has_value());
    EXPECT_FALSE(left.has_value());
}

// The screenshot is the whole outer window, frame included, as the display
// shows it; the client area within it is what PresentedPixel reads.
TEST(Painting, ScreenshotIsTheOuterWindowSavedAsPng)
{
    AppUnderTest app;
    TestDialog dialog;
    bool saved = false;
    std::optional<winlayer::Image> loaded;
    winlayer::Image outer;
    std::optional<Rgb> clientCorner, outerAtClientCorner;
    std::string path = ::testing::TempDir() + "winlayer_screenshot.png";
    app.backend.Queue([&] {
        saved = app.backend.SaveScreenshot(*dialog.GetSafeHwnd(), path);
        loaded = winlayer::LoadPng(path);
        if (const winlayer::Image* screen = app.backend.OuterScreen(*dialog.GetSafeHwnd()))
            outer = *screen;
        clientCorner = app.backend.PresentedPixel(*dialog.GetSafeHwnd(), 299, 243);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_TRUE(saved);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(outer.Width(), 310);
    EXPECT_EQ(outer.Height(), 273);
    EXPECT_TRUE(*loaded == outer);
    // Client (0, 0) lies inside the dialog frame (3), the caption (19) and the client edge (2).
    ASSERT_TRUE(clientCorner.has_value());
    EXPECT_EQ(outer.At(5 + 299, 24 + 243), *clientCorner);
}

TEST(Modal, ALoopWithoutQueuedInputThrowsAndCleansUp)
{
    AppUnderTest app;
    TestDialog dialog;
    EXPECT_THROW(dialog.DoModal(), winlayer::HeadlessBackend::InputExhausted);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(winlayer::Desktop::The().TopLevels().empty());
}

}  // namespace
