// The two layouts: every control's place, the window's size with its corner
// kept, the backgrounds, pictures and fonts, and what repeats leave behind.

#include "MainWindowFixture.h"
#include "PictureNumbers.h"
#include "tests/support/ExpectedLayouts.h"
#include "ui/main/SeatControls.h"
#include "winlayer/core/GdiObjects.h"

namespace mainwindow {
namespace {

namespace pictures = corvex::pictures;

struct LayoutCase {
    const expected::LayoutPlaces& places;
    int mode;
    int cardBack;
    int calculateUp, calculateDown;
    int resultFontPixels;
};

const LayoutCase kTable{expected::TableLayout(), COddsDlg::kTableLayout, pictures::kCardBackLarge,
                        pictures::kCalculateLargeUp, pictures::kCalculateLargeDown, 19};
const LayoutCase kCompact{expected::CompactLayout(), COddsDlg::kCompactLayout, pictures::kCardBackSmall,
                          pictures::kCalculateSmallUp, pictures::kCalculateSmallDown, 12};

class LayoutTest : public MainWindowTest {
protected:
    // Everything a layout sets, checked against the case.
    void ExpectLayout(const LayoutCase& c, int left, int top)
    {
        SCOPED_TRACE(c.places.name);
        CRect window;
        dialog.GetWindowRect(&window);
        EXPECT_EQ(window, CRect(left, top, left + c.places.windowWidth, top + c.places.windowHeight));
        EXPECT_EQ(dialog.m_layoutMode, c.mode);
        for (const expected::Place& place : c.places.places) {
            winlayer::PixelRect expectedRect{place.x, place.y, place.x + place.width, place.y + place.height};
            EXPECT_EQ(Control(place.id).Rect(), expectedRect) << place.id;
        }
        EXPECT_TRUE(Control(c.places.shownBackground).IsVisible());
        EXPECT_FALSE(Control(c.places.hiddenBackground).IsVisible());
        EXPECT_EQ(Control(c.places.shownBackground).Rect().left, 0);
        EXPECT_EQ(Control(c.places.shownBackground).Rect().top, 0);
        EXPECT_TRUE(Control(IDC_CALCULATING).IsVisible());
        EXPECT_FALSE(Control(IDC_MODE).IsVisible());
        for (const CBitmapButton& seat : dialog.m_seatButtons)
            EXPECT_EQ(Pictures(seat), std::vector<int>(4, c.cardBack));
        EXPECT_EQ(Pictures(dialog.m_btnCalculate),
                  (std::vector<int>{c.calculateUp, c.calculateDown, c.calculateUp, c.calculateDown}));
        HFONT font = dialog.m_fontResults.GetSafeHandle();
        ASSERT_NE(winlayer::LiveFont(font), nullptr);
        EXPECT_EQ(winlayer::LiveFont(font)->font->PixelSize(), c.resultFontPixels);
        for (int id : corvex::kResultLabelIds)
            EXPECT_EQ(Control(id).Font(), font) << id;
    }
};

TEST_F(LayoutTest, EachLayoutPlacesEveryControlAndKeepsTheWindowsCorner)
{
    Run({
        [&] { ExpectLayout(kTable, 0, 0); },
        [&] {
            dialog.MoveWindow(130, 70, 595, 455);  // the user moved it
            backend.SendSystemCommand(SC_MAXIMIZE);
        },
        [&] { ExpectLayout(kCompact, 130, 70); },
        [&] {
            dialog.MoveWindow(-40, 900, 240, 480);  // partly off the screen: not pulled back
            backend.SendSystemCommand(SC_MAXIMIZE);
        },
        [&] { ExpectLayout(kTable, -40, 900); },
    });
}

// Where the user left little of the caption on the screen, a switch to a
// layout whose caption ends elsewhere could leave nothing to take hold of:
// the window then moves by the least that shows a square of its caption (from
// the caption's left end to the minimize box, 19 pixels high) on the screen,
// 1280 x 1024 here; otherwise it keeps its corner.
TEST_F(LayoutTest, ASwitchKeepsEnoughOfTheCaptionOnTheScreenToTakeHoldOf)
{
    auto movedByTheUser = [&](int left, int top) {
        winlayer::Window& window = *dialog.GetSafeHwnd();
        window.SetRect(window.Rect().Offset(left - window.Rect().left, top - window.Rect().top));
    };
    Run({
        [&] {
            movedByTheUser(-520, 300);  // 20 pixels of the table's caption show
            backend.SendSystemCommand(SC_MAXIMIZE);
        },
        [&] {
            ExpectLayout(kCompact, 19 - 185, 300);  // the compact caption ends 185 pixels in
            backend.SendSystemCommand(SC_MAXIMIZE);
        },
        [&] {
            ExpectLayout(kTable, 19 - 185, 300);
            movedByTheUser(1270, 1020);
            backend.SendSystemCommand(SC_MAXIMIZE);
        },
        [&] {
            ExpectLayout(kCompact, 1280 - 19 - 3, 1024 - 19 - 3);  // the caption starts 3 pixels in
            movedByTheUser(100, -10);
            backend.SendSystemCommand(SC_MAXIMIZE);
        },
        [&] { ExpectLayout(kTable, 100, -3); },
    });
}

TEST_F(LayoutTest, TheCompactFontIsNinePointTahomaAndTheTableFontFourteenPointTimes)
{
    std::string compactFace, tableFace;
    Run({
        [&] { tableFace = winlayer::LiveFont(dialog.m_fontResults.GetSafeHandle())->font->FaceName(); },
        [&] { backend.SendSystemCommand(SC_MAXIMIZE); },
        [&] { compactFace = winlayer::LiveFont(dialog.m_fontResults.GetSafeHandle())->font->FaceName(); },
    });
    // The faces Debian ships for "Times" and "Tahoma".
    EXPECT_EQ(tableFace, "Liberation Serif");
    EXPECT_EQ(compactFace, "Tahoma");
}

TEST_F(LayoutTest, ApplyingALayoutAgainChangesNothing)
{
    for (const LayoutCase* c : {&kTable, &kCompact}) {
        SCOPED_TRACE(c->places.name);
        StartAgain();
        std::vector<winlayer::PixelRect> first, second;
        auto applyAndSnapshot = [&](std::vector<winlayer::PixelRect>& rects) {
            CRect window;
            dialog.GetWindowRect(&window);
            if (c->mode == COddsDlg::kTableLayout)
                dialog.ApplyTableLayout(window);
            else
                dialog.ApplyCompactLayout(window);
            for (const auto& child : dialog.GetSafeHwnd()->Children())
                rects.push_back(child->Rect());
            rects.push_back(dialog.GetSafeHwnd()->Rect());
        };
        Run([&] {
            applyAndSnapshot(first);
            applyAndSnapshot(second);
        });
        EXPECT_EQ(first, second);
    }
}

TEST_F(LayoutTest, ManySwitchesLeaveOneLiveResultFontAndNoStrayPictures)
{
    int fonts = 0, bitmaps = 0;
    std::vector<std::function<void()>> steps;
    steps.push_back([&] {
        fonts = winlayer::LiveFontObjectCount();
        bitmaps = winlayer::LiveBitmapObjectCount();
    });
    for (int i = 0; i < 40; ++i)
        steps.push_back([&] { backend.SendSystemCommand(SC_MAXIMIZE); });
    steps.push_back([&] {
        EXPECT_EQ(winlayer::LiveFontObjectCount(), fonts);
        EXPECT_EQ(winlayer::LiveBitmapObjectCount(), bitmaps);
        EXPECT_EQ(dialog.m_layoutMode, COddsDlg::kTableLayout);
    });
    Run(steps);
}

TEST_F(LayoutTest, APaintBetweenDeletingTheResultFontAndSettingTheNewOneIsSafe)
{
    Run({
        [&] {
            Deal("As Ks Qd Qc");
            Click(IDC_CALCULATE);
        },
        [&] {
            HFONT deleted = dialog.m_fontResults.GetSafeHandle();
            // The state a layout passes through: the labels still name the deleted font.
            dialog.m_fontResults.DeleteObject();
            EXPECT_EQ(Control(IDC_RESULT_PLAYER1).Font(), deleted);
            EXPECT_EQ(winlayer::LiveFont(deleted), nullptr);
            Control(IDC_RESULT_PLAYER1).SetFont(deleted, true);
            dialog.UpdateWindow();  // paints the labels: the dialog's font stands in
            EXPECT_TRUE(Control(IDC_RESULT_PLAYER1).IsVisible());
            CRect window;
            dialog.GetWindowRect(&window);
            dialog.ApplyTableLayout(window);
            EXPECT_NE(winlayer::LiveFont(dialog.m_fontResults.GetSafeHandle()), nullptr);
        },
    });
}

}  // namespace
}  // namespace mainwindow
