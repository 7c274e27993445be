// The help window's template made into a window: the OK button, the fourteen
// flags and the help page, with their ids, styles, order and the pixel
// rectangles that base units of 6 x 13 give them.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TemplateDialogs.h"
#include "winlayer/core/DialogWindow.h"
#include "winlayer/core/Input.h"
#include "winlayer/graphics/ClassicColours.h"

namespace templates {
namespace {

using winlayer::PixelRect;
using winlayer::Window;

constexpr int kPage = 1112;

struct Expected {
    int id;
    const char* caption;
    PixelRect rect;  // in client pixels
};

// Template order. Flags at places 1 to 13 stand 48 pixels apart; Spain, at place 14, at 623.
const Expected kControls[] = {
    {IDOK, "OK", {317, 569, 383, 592}},
    {1102, "Spain", {623, 0, 671, 29}},
    {1103, "Russia", {192, 0, 240, 29}},
    {1104, "Sweden", {0, 0, 48, 29}},
    {1105, "Egypt", {288, 0, 336, 29}},
    {1106, "Israel", {480, 0, 528, 29}},
    {1107, "France", {144, 0, 192, 29}},
    {1108, "Italy", {336, 0, 384, 29}},
    {1109, "Hungary", {240, 0, 288, 29}},
    {1110, "Finland", {96, 0, 144, 29}},
    {1111, "UnitedKingdom", {48, 0, 96, 29}},
    {1113, "Germany", {384, 0, 432, 29}},
    {1114, "Japan", {432, 0, 480, 29}},
    {1115, "China", {528, 0, 576, 29}},
    {1116, "SKorea", {576, 0, 624, 29}},
};

TEST(HelpTemplateWindow, CreatesOkTheFlagsAndThePageInTemplateOrder)
{
    winlayer::HeadlessBackend backend;
    HelpTemplateDialog dialog;
    std::vector<int> created;
    RunShown(backend, dialog, [&] { created = ChildIds(dialog); });
    std::vector<int> expected;
    for (const Expected& control : kControls)
        expected.push_back(control.id);
    expected.push_back(kPage);
    EXPECT_EQ(created, expected);
}

TEST(HelpTemplateWindow, ButtonsHaveTheirStylesCaptionsAndPictureSizedRectangles)
{
    winlayer::HeadlessBackend backend;
    HelpTemplateDialog dialog;
    RunShown(backend, dialog, [&] {
        for (const Expected& expected : kControls) {
            SCOPED_TRACE(expected.id);
            Window* control = dialog.GetSafeHwnd()->ChildById(expected.id);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->GetKind(), Window::Kind::Button);
            EXPECT_EQ(control->Style(), expected.id == IDOK ? 0x5001000Bu : 0x5001800Bu);
            EXPECT_EQ(control->ExStyle(), 0x20u);
            EXPECT_EQ(control->Text(), expected.caption);
            EXPECT_EQ(control->Rect(), expected.rect);
            EXPECT_NE(dynamic_cast<CButton*>(dialog.GetDlgItem(expected.id)), nullptr);
        }
    });
}

TEST(HelpTemplateWindow, ThePageIsAPictureStaticSizedByItsPicture)
{
    winlayer::HeadlessBackend backend;
    HelpTemplateDialog dialog;
    RunShown(backend, dialog, [&] {
        Window* page = dialog.GetSafeHwnd()->ChildById(kPage);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetKind(), Window::Kind::Static);
        EXPECT_EQ(page->Style(), 0x5000000Eu);
        EXPECT_EQ(page->ExStyle(), 0u);
        EXPECT_FALSE(page->IsTabStop());
        EXPECT_NE(dynamic_cast<CStatic*>(dialog.GetDlgItem(kPage)), nullptr);
        EXPECT_EQ(page->Rect(), (PixelRect{0, 0, 680, 605}));  // picture 553, not the template's 15 x 13 units
    });
}

TEST(HelpTemplateWindow, ClientAreaIsTheTemplateSizeInsideTheNominalFrame)
{
    winlayer::HeadlessBackend backend;
    HelpTemplateDialog dialog;
    CRect window, client;
    CString caption;
    RunShown(backend, dialog, [&] {
        dialog.GetWindowRect(&window);
        dialog.GetClientRect(&client);
        dialog.GetWindowText(caption);
    });
    // 447 x 370 units are 670.5 x 601.25 pixels.
    EXPECT_EQ(client, CRect(0, 0, 671, 601));
    EXPECT_EQ(window.Width(), 671 + 2 * (3 + 2));
    EXPECT_EQ(window.Height(), 601 + 19 + 2 * (3 + 2));
    EXPECT_EQ(std::string(caption), std::string(108, ' ') + "Help");
}

TEST(HelpTemplateWindow, FocusStartsOnOkAndTabRunsByIdNeverToThePage)
{
    winlayer::HeadlessBackend backend;
    HelpTemplateDialog dialog;
    const std::vector<int> expected = {IDOK, 1102, 1103, 1104, 1105, 1106, 1107, 1108,
                                       1109, 1110, 1111, 1113, 1114, 1115, 1116, IDOK};
    std::vector<int> visited;
    RunShown(backend, dialog, [&] { visited = TabWalk(backend, dialog, expected.size() - 1); });
    EXPECT_EQ(visited, expected);
}

// A page that cannot be loaded leaves an empty CBitmap, whose null handle the
// page control is given: it then shows no picture, only the dialog's face.
TEST(HelpTemplateWindow, APageControlGivenNoPictureShowsTheFaceAndKeepsItsPlace)
{
    winlayer::HeadlessBackend backend;
    HelpTemplateDialog dialog;
    CBitmap notLoaded;
    EXPECT_FALSE(notLoaded.LoadBitmap(99999));
    PixelRect before, after;
    HBITMAP shown = reinterpret_cast<HBITMAP>(1);
    dialog.onInit = [&](HelpTemplateDialog& d) {
        auto* page = static_cast<CStatic*>(d.GetDlgItem(kPage));
        before = d.GetSafeHwnd()->ChildById(kPage)->Rect();
        page->SetBitmap(notLoaded);
        after = d.GetSafeHwnd()->ChildById(kPage)->Rect();
        shown = page->GetBitmap();
    };
    std::optional<winlayer::Rgb> face;
    RunShown(backend, dialog, [&] { face = backend.PresentedPixel(*dialog.GetSafeHwnd(), 10, 40); });
    EXPECT_EQ(shown, nullptr);
    EXPECT_EQ(after, before);
    EXPECT_EQ(face, winlayer::classic::kFace);
}

// The page lies under every button: a press on a flag or on OK reaches the
// button, and where Spain overlaps South Korea, Spain, the earlier, is on top.
TEST(HelpTemplateWindow, PressesOverThePageReachTheButtons)
{
    winlayer::HeadlessBackend backend;
    HelpTemplateDialog dialog;
    CBitmap page;
    MakePicture(page, 680, 605, {230, 230, 210});
    dialog.onInit = [&](HelpTemplateDialog& d) { static_cast<CStatic*>(d.GetDlgItem(kPage))->SetBitmap(page); };
    auto idAt = [&](int x, int y) {
        winlayer::Window* hit = winlayer::Input::HitTest(*dialog.GetSafeHwnd(), x, y);
        return hit ? hit->Id() : 0;
    };
    backend.Queue([&] {
        for (const Expected& control : kControls) {
            int x = (control.rect.left + control.rect.right) / 2;
            int y = (control.rect.top + control.rect.bottom) / 2;
            EXPECT_EQ(idAt(x, y), control.id);
        }
        EXPECT_EQ(idAt(623, 10), 1102);
        EXPECT_EQ(idAt(622, 10), 1116);
        EXPECT_EQ(idAt(300, 300), 0);  // only the page lies here, and it takes no press
        backend.ClickAt(350, 580);     // OK
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace
}  // namespace templates
