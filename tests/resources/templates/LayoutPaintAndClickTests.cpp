// Over the felt in both layouts: the background pictures are painted first,
// every other control after them, and a press goes through a background to
// the button below it. In the compact layout the Calculating strip and Help
// lie below background 1091 in creation order and must still show and click.

#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "LayoutPlaces.h"
#include "TemplateDialogs.h"

namespace templates {
namespace {

using winlayer::Rgb;

constexpr Rgb kCompactFelt{20, 110, 40};
constexpr Rgb kTableFelt{10, 80, 20};
constexpr Rgb kStripColour{230, 230, 90};
constexpr Rgb kHelpColour{200, 30, 30};
constexpr Rgb kNewColour{30, 30, 200};
constexpr Rgb kCalculateColour{240, 240, 240};

struct PaintCase {
    const LayoutPlaces* layout;
    const LayoutPlaces* before;  // the layout switched from
    Rgb felt;                    // the shown background's
    CPoint feltOnly;             // a client point where only the background lies
};

void PrintTo(const PaintCase& c, std::ostream* out) { *out << c.layout->name << " layout"; }

class LayoutPaintAndClick : public ::testing::TestWithParam<PaintCase> {
protected:
    // Made-up pictures, each of one known colour, so that every control's pixels can be told apart.
    void GivePictures(MainTemplateDialog& dialog)
    {
        MakePicture(m_compactFelt, 240, 460, kCompactFelt);
        MakePicture(m_tableFelt, 588, 433, kTableFelt);
        dialog.m_compactBackground.SetBitmap(m_compactFelt);
        dialog.m_tableBackground.SetBitmap(m_tableFelt);
        dialog.m_calculating.UsePicture(122, 26, kStripColour);
        dialog.m_help.UsePicture(92, 16, kHelpColour);
        dialog.m_new.UsePicture(92, 16, kNewColour);
        dialog.m_calculate.UsePicture(140, 140, kCalculateColour);
    }

    // A control's centre in client coordinates, worked from screen positions
    // and the nominal frame (dialog frame 3 + client edge 2, caption 19).
    static CPoint ClientCentre(const CWnd& dialog, int id)
    {
        CRect window, control;
        dialog.GetWindowRect(&window);
        dialog.GetDlgItem(id)->GetWindowRect(&control);
        CPoint centre = control.CenterPoint();
        return {centre.x - (window.left + 5), centre.y - (window.top + 24)};
    }

    CBitmap m_compactFelt, m_tableFelt;
};

TEST_P(LayoutPaintAndClick, ButtonsShowOverTheFeltAndTheHiddenBackgroundNowhere)
{
    const PaintCase& c = GetParam();
    winlayer::HeadlessBackend backend;
    MainTemplateDialog dialog;
    dialog.onInit = [&](MainTemplateDialog& d) { GivePictures(d); };
    struct Seen {
        int id;
        Rgb expected;
        std::optional<Rgb> actual;
    };
    std::vector<Seen> seen;
    std::optional<Rgb> felt;
    RunShown(backend, dialog, [&] {
        ApplyLayout(dialog, *c.before);
        ApplyLayout(dialog, *c.layout);
        HideResultLabels(dialog);
        dialog.UpdateWindow();
        for (auto [id, colour] : {std::pair{kCalculating, kStripColour}, std::pair{kHelp, kHelpColour},
                                  std::pair{kNew, kNewColour}, std::pair{kCalculate, kCalculateColour}}) {
            CPoint centre = ClientCentre(dialog, id);
            seen.push_back({id, colour, backend.PresentedPixel(*dialog.GetSafeHwnd(), centre.x, centre.y)});
        }
        felt = backend.PresentedPixel(*dialog.GetSafeHwnd(), c.feltOnly.x, c.feltOnly.y);
    });
    for (const Seen& s : seen) {
        EXPECT_EQ(s.actual, s.expected) << "control " << s.id;
        EXPECT_NE(s.actual, c.felt) << "control " << s.id;
    }
    EXPECT_EQ(felt, c.felt);
}

TEST_P(LayoutPaintAndClick, PressesGoThroughTheBackgroundToTheStripAndHelp)
{
    const PaintCase& c = GetParam();
    winlayer::HeadlessBackend backend;
    MainTemplateDialog dialog;
    dialog.onInit = [&](MainTemplateDialog& d) { GivePictures(d); };
    std::vector<int> expected = {kCalculating, kHelp, kNew, kCalculate};
    RunShown(backend, dialog, [&] {
        ApplyLayout(dialog, *c.before);
        ApplyLayout(dialog, *c.layout);
        HideResultLabels(dialog);
        for (int id : expected) {
            CPoint centre = ClientCentre(dialog, id);
            backend.ClickAt(centre.x, centre.y);
        }
        backend.ClickAt(c.feltOnly.x, c.feltOnly.y);  // the felt alone: no handler
    });
    EXPECT_EQ(dialog.clicks, expected);
}

// The strip's corner cell: a press one pixel inside its edges still reaches it,
// one pixel outside reaches the felt and no handler.
TEST_P(LayoutPaintAndClick, TheStripTakesPressesUpToItsEdgesOnly)
{
    const PaintCase& c = GetParam();
    const Place* strip = nullptr;
    for (const Place& place : c.layout->places) {
        if (place.id == kCalculating)
            strip = &place;
    }
    ASSERT_NE(strip, nullptr);
    winlayer::HeadlessBackend backend;
    MainTemplateDialog dialog;
    dialog.onInit = [&](MainTemplateDialog& d) { GivePictures(d); };
    RunShown(backend, dialog, [&] {
        ApplyLayout(dialog, *c.before);
        ApplyLayout(dialog, *c.layout);
        HideResultLabels(dialog);
        backend.ClickAt(strip->x, strip->y);
        backend.ClickAt(strip->x + strip->width - 1, strip->y + strip->height - 1);
        backend.ClickAt(strip->x + strip->width, strip->y + strip->height);
    });
    EXPECT_EQ(dialog.clicks, (std::vector<int>{kCalculating, kCalculating}));
}

INSTANTIATE_TEST_SUITE_P(
    BothLayouts, LayoutPaintAndClick,
    ::testing::Values(PaintCase{&TableLayout(), &CompactLayout(), kTableFelt, CPoint(50, 100)},
                      PaintCase{&CompactLayout(), &TableLayout(), kCompactFelt, CPoint(226, 100)}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return info.param.layout->name; });

}  // namespace
}  // namespace templates
