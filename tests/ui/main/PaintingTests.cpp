// What reaches the screen and when: a handler's changes arrive as one frame,
// and the busy strip is on screen before the count holds the window.

#include "MainWindowFixture.h"
#include "PictureNumbers.h"
#include "winlayer/core/GdiObjects.h"

namespace mainwindow {
namespace {

namespace pictures = corvex::pictures;

TEST_F(MainWindowTest, ANewDealOrALayoutSwitchReachesTheScreenAsOneFrame)
{
    std::vector<int> frames;
    auto framesOf = [&](std::function<void()> action) {
        int before = backend.PresentCount();
        action();
        frames.push_back(backend.PresentCount() - before);
    };
    Run({
        [&] { Deal("As Ks Qd Qc 2h"); },
        [&] { backend.Press(IDC_NEW); },  // a frame of its own: the button goes down
        [&] { framesOf([&] { backend.Release(IDC_NEW); }); },
        [&] { framesOf([&] { backend.SendSystemCommand(SC_MAXIMIZE); }); },
        [&] { framesOf([&] { backend.SendSystemCommand(SC_MAXIMIZE | HTCAPTION); }); },
    });
    EXPECT_EQ(frames, (std::vector<int>{1, 1, 1}));
}

TEST_F(MainWindowTest, TheBusyStripIsOnScreenBeforeTheCountStarts)
{
    CBitmap busy;
    ASSERT_TRUE(busy.LoadBitmap(pictures::kCalculatingBusy));
    const winlayer::Image& picture = winlayer::LiveBitmap(busy.GetSafeHandle())->image;

    // Frames presented while the deal is locked and the results are not yet out.
    std::vector<bool> stripShowsBusy;
    backend.onPresent = [&](const winlayer::Window& top) {
        if (&top != dialog.GetSafeHwnd() || !dialog.m_locked || Control(IDC_RESULT_PLAYER1).IsVisible())
            return;
        winlayer::PixelRect strip = Control(IDC_CALCULATING).RectInTopLevel();
        bool same = true;
        for (int y = 0; y < strip.Height(); ++y)
            for (int x = 0; x < strip.Width(); ++x)
                same = same && backend.PresentedPixel(top, strip.left + x, strip.top + y) == picture.At(x, y);
        stripShowsBusy.push_back(same);
    };
    Run({
        [&] { Deal("As Ks Qd Qc"); },
        [&] { Click(IDC_CALCULATE); },
    });
    backend.onPresent = nullptr;
    EXPECT_EQ(stripShowsBusy, std::vector<bool>{true});
}

}  // namespace
}  // namespace mainwindow
