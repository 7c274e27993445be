// The layouts give the main window an outer size and place the controls in
// client pixels; with the classic frame (caption 19, dialog frame 3 and
// client edge 2 on each side) every placed control lies inside the client area.

#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

#include "LayoutPlaces.h"
#include "TemplateDialogs.h"

namespace templates {
namespace {

struct FrameCase {
    const LayoutPlaces* layout;
    CRect client;  // what the outer size leaves inside the frame
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.layout->name << " layout"; }

class LayoutFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(LayoutFrame, OuterSizeIsSetWithTheTopLeftKeptAndReadBack)
{
    const FrameCase& c = GetParam();
    winlayer::HeadlessBackend backend;
    MainTemplateDialog dialog;
    CRect before, after, client;
    RunShown(backend, dialog, [&] {
        CRect start(37, 21, 37 + 300, 21 + 200);  // any size, anywhere
        dialog.MoveWindow(&start, TRUE);
        dialog.GetWindowRect(&before);
        ApplyLayout(dialog, *c.layout);
        dialog.GetWindowRect(&after);
        dialog.GetClientRect(&client);
    });
    EXPECT_EQ(before, CRect(37, 21, 337, 221));
    EXPECT_EQ(after, CRect(37, 21, 37 + c.layout->windowWidth, 21 + c.layout->windowHeight));
    EXPECT_EQ(client, c.client);
}

TEST_P(LayoutFrame, EveryPlacedControlLiesInsideTheClientArea)
{
    const FrameCase& c = GetParam();
    winlayer::HeadlessBackend backend;
    MainTemplateDialog dialog;
    RunShown(backend, dialog, [&] {
        ApplyLayout(dialog, *c.layout);
        CRect window;
        dialog.GetWindowRect(&window);
        // The client area on the screen, from the nominal frame.
        CRect clientOnScreen(window.left + 5, window.top + 24, window.right - 5, window.bottom - 5);
        for (const Place& place : c.layout->places) {
            SCOPED_TRACE(place.id);
            CRect control;
            dialog.GetDlgItem(place.id)->GetWindowRect(&control);
            EXPECT_EQ(control, CRect(clientOnScreen.left + place.x, clientOnScreen.top + place.y,
                                     clientOnScreen.left + place.x + place.width,
                                     clientOnScreen.top + place.y + place.height));
            EXPECT_GE(control.left, clientOnScreen.left);
            EXPECT_GE(control.top, clientOnScreen.top);
            EXPECT_LE(control.right, clientOnScreen.right);
            EXPECT_LE(control.bottom, clientOnScreen.bottom);
        }
    });
}

// A layout moves every control but Mode, the processing label and the two
// backgrounds, each once.
TEST_P(LayoutFrame, PlacesEveryControlButModeTheProcessingLabelAndTheBackgrounds)
{
    winlayer::HeadlessBackend backend;
    MainTemplateDialog dialog;
    std::vector<int> unplaced;
    RunShown(backend, dialog, [&] {
        for (int id : ChildIds(dialog)) {
            auto count = std::count_if(GetParam().layout->places.begin(), GetParam().layout->places.end(),
                                       [id](const Place& place) { return place.id == id; });
            if (count == 0)
                unplaced.push_back(id);
            else
                EXPECT_EQ(count, 1) << id;
        }
    });
    EXPECT_EQ(unplaced, (std::vector<int>{kProcessing, kMode, kCompactBackground, kTableBackground}));
}

// Switching back and forth gives each layout the same window and places again.
TEST(LayoutFrameSwitch, SwitchingLayoutsKeepsTheCornerAndRestoresEachSize)
{
    winlayer::HeadlessBackend backend;
    MainTemplateDialog dialog;
    std::vector<CRect> windows;
    CRect strip;
    RunShown(backend, dialog, [&] {
        for (const LayoutPlaces* layout : {&TableLayout(), &CompactLayout(), &TableLayout(), &CompactLayout()}) {
            ApplyLayout(dialog, *layout);
            CRect window;
            dialog.GetWindowRect(&window);
            windows.push_back(window);
        }
        dialog.GetDlgItem(kCalculating)->GetWindowRect(&strip);
    });
    EXPECT_EQ(windows, (std::vector<CRect>{CRect(0, 0, 595, 455), CRect(0, 0, 240, 480), CRect(0, 0, 595, 455),
                                           CRect(0, 0, 240, 480)}));
    EXPECT_EQ(strip, CRect(5 + 3, 24 + 3, 5 + 3 + 121, 24 + 3 + 25));
}

INSTANTIATE_TEST_SUITE_P(
    BothLayouts, LayoutFrame,
    ::testing::Values(FrameCase{&TableLayout(), CRect(0, 0, 595 - 10, 455 - 29)},
                      FrameCase{&CompactLayout(), CRect(0, 0, 240 - 10, 480 - 29)}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.layout->name; });

}  // namespace
}  // namespace templates
