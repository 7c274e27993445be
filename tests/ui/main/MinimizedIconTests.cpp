// The minimized main window shows the program's icon, centred, and hands the
// same icon out as the cursor for dragging it.

#include "MainWindowFixture.h"
#include "ui/main/IconPlacement.h"
#include "winlayer/core/GdiObjects.h"

namespace mainwindow {
namespace {

TEST(IconPlacement, TheIconIsCentredWithTheOddPixelLeftAndAboveRoundingTowardZero)
{
    // The expected top-left corner of a 32 x 32 icon inside a client area of the given size.
    const struct {
        int width, height, x, y;
    } cases[] = {
        {100, 100, 34, 34}, {101, 101, 35, 35}, {101, 100, 35, 34}, {32, 32, 0, 0}, {0, 0, -15, -15}, {33, 1, 1, -15},
    };
    for (const auto& c : cases) {
        // The cases fit (size − 32 + 1) / 2 truncated toward zero: 101 gives 70 / 2 = 35, 100
        // gives 69 / 2 = 34, and 0 gives −31 / 2 = −15.
        POINT corner = corvex::CentredIconCorner(c.width, c.height, 32, 32);
        EXPECT_EQ(corner.x, c.x) << c.width << "x" << c.height;
        EXPECT_EQ(corner.y, c.y) << c.width << "x" << c.height;
    }
}

TEST_F(MainWindowTest, OnlyTheMinimizedWindowPaintsTheIconItself)
{
    // Starts at −1, so the check for zero fails if the first step never records a count.
    int erasesWhileNormal = -1, erasesWhileMinimized = 0;
    std::vector<winlayer::Rgb> shown, icon;
    Run({
        [&] {
            dialog.Invalidate(TRUE);
            dialog.UpdateWindow();
            // Read after a full repaint while the window is normal; the count must still be 0.
            erasesWhileNormal = dialog.iconBackgroundErases;
            backend.SendSystemCommand(SC_MINIMIZE);
        },
        [&] {
            EXPECT_TRUE(dialog.IsIconic());
            dialog.UpdateWindow();
            erasesWhileMinimized = dialog.iconBackgroundErases;
            const winlayer::Image& picture = winlayer::LiveIcon(dialog.m_hIcon)->icon.colour;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    icon.push_back(picture.At(x, y));
                    // The top-left 32 x 32 pixels of the presented minimized window are collected
                    // for a pixel-by-pixel comparison with the icon's colour image.
                    shown.push_back(backend.PresentedPixel(*dialog.GetSafeHwnd(), x, y).value_or(winlayer::Rgb{}));
                }
            }
            // Restored so that the queued Esc can end the dialog.
            backend.SendSystemCommand(SC_RESTORE);
        },
        [&] { EXPECT_FALSE(dialog.IsIconic()); },
    });
    EXPECT_EQ(erasesWhileNormal, 0);
    EXPECT_GE(erasesWhileMinimized, 1);
    EXPECT_EQ(shown, icon);  // the whole square: the icon has no transparent pixel
}

TEST_F(MainWindowTest, TheDragIconIsTheWindowIconMinimizedOrNot)
{
    std::vector<LRESULT> answers;
    Run({
        [&] {
            // Asked once while the window is normal and once while it is minimized; both answers
            // must be the window's own icon handle.
            answers.push_back(dialog.SendMessage(WM_QUERYDRAGICON));
            backend.SendSystemCommand(SC_MINIMIZE);
        },
        [&] {
            answers.push_back(dialog.SendMessage(WM_QUERYDRAGICON));
            backend.SendSystemCommand(SC_RESTORE);
        },
    });
    LRESULT icon = reinterpret_cast<LRESULT>(dialog.m_hIcon);
    EXPECT_EQ(answers, (std::vector<LRESULT>{icon, icon}));
}

}  // namespace
}  // namespace mainwindow
