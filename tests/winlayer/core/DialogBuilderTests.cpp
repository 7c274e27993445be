// Dialogs made from templates: dialog units to pixels, and the windows of a
// template with their places, styles and states.

#include <gtest/gtest.h>

#include "StandInBackend.h"
#include "tests/winlayer/TestResources.h"
#include "winlayer/core/DialogBuilder.h"
#include "winlayer/core/DialogUnits.h"
#include "winlayer/core/DialogWindow.h"

namespace {

using winlayer::PixelRect;

TEST(DialogUnits, ConvertWithBaseUnitsSixAndThirteenRoundingHalvesUp)
{
    struct Case {
        int units;
        int x, y;
    } cases[] = {
        {0, 0, 0},       {1, 2, 2},        // 1.5 -> 2, 1.625 -> 2
        {32, 48, 52},    {18, 27, 29},     // 29.25 -> 29
        {447, 671, 726}, {370, 555, 601},  // 670.5 -> 671, 601.25 -> 601
        {415, 623, 674}, {14, 21, 23},     // 622.5 -> 623, 22.75 -> 23
        {211, 317, 343}, {350, 525, 569},  // 316.5 -> 317, 568.75 -> 569
        {-1, -1, -2},                      // -1.5 -> -1, -1.625 -> -2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(winlayer::DialogUnitsToPixelsX(c.units), c.x) << c.units;
        EXPECT_EQ(winlayer::DialogUnitsToPixelsY(c.units), c.y) << c.units;
    }
}

TEST(DialogTemplate, ControlsAreCreatedInTemplateOrderWithPixelRectangles)
{
    StandInBackend backend;
    auto dialog = winlayer::BuildDialog(*winlayer::FindDialogTemplate(fixture::kMainDialog));
    std::vector<int> ids;
    for (const auto& child : dialog->Children())
        ids.push_back(child->Id());
    EXPECT_EQ(ids, (std::vector<int>{IDOK, fixture::kButtonA, fixture::kButtonB, fixture::kButtonC, fixture::kLabel,
                                      fixture::kBackground, fixture::kButtonUnder, fixture::kPushButton,
                                      fixture::kHiddenButton, fixture::kNoticeStatic}));
    // OK: 140, 120, 40 x 14 dialog units.
    EXPECT_EQ(dialog->ChildById(IDOK)->Rect(), (PixelRect{210, 195, 270, 218}));
    // A picture static takes its picture's size, whatever the template says.
    EXPECT_EQ(dialog->ChildById(fixture::kBackground)->Rect(), (PixelRect{0, 0, 100, 120}));
    EXPECT_FALSE(dialog->ChildById(fixture::kHiddenButton)->IsVisible());
    EXPECT_FALSE(dialog->ChildById(fixture::kButtonC)->IsEnabled());
    EXPECT_EQ(dialog->ChildById(fixture::kLabel)->Style(), WS_CHILD | WS_VISIBLE | WS_BORDER | WS_GROUP | SS_CENTER);
    // 200 x 150 units of client area inside caption 19, dialog frame 3 and client edge 2.
    EXPECT_EQ(dialog->Rect(), (PixelRect{0, 0, 300 + 10, 244 + 19 + 10}));
    EXPECT_EQ(dialog->ClientRect(), (PixelRect{0, 0, 300, 244}));
}

}  // namespace
