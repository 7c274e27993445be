// The main window's template made into a window: every control with its id,
// class, styles, caption, state, order and the pixel rectangle that its
// dialog units give.

#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "TemplateDialogs.h"
#include "winlayer/core/DialogWindow.h"

namespace templates {
namespace {

using winlayer::PixelRect;
using winlayer::Window;

// Dialog units to pixels at base units 6 x 13, halves up, worked in floating point.
int Across(int units) { return int(std::floor(units * 6.0 / 4.0 + 0.5)); }
// Across divides by 4 and Down by 8 before scaling by the base unit, so 22 units down give 35.75,
// rounded to 36, and 277 units give 450.125, rounded to 450.
int Down(int units) { return int(std::floor(units * 13.0 / 8.0 + 0.5)); }
// Right and bottom are the rounded origin plus the rounded size, not the rounded far edge: x 1, cx
// 1 gives 2 + 2 = 4, where rounding the far edge 3 would give 5 for 1.5 + 1.5 = 3, i.e. 3.
PixelRect FromUnits(int x, int y, int cx, int cy)
{
    return {Across(x), Down(y), Across(x) + Across(cx), Down(y) + Down(cy)};
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// The 17 ids 1053 to 1069, then 1075, 1076 and 1071 in the order the template creates them; 20
// seats in all.
std::vector<int> SeatButtonIds()
{
    std::vector<int> ids = Range(1053, 1069);
    ids.insert(ids.end(), {1075, 1076, 1071});
    return ids;
}

// Kept in creation order because TemplateOrder splices this list in as it stands.
const std::vector<int> kResultLabels = {1077, 1083, 1078, 1079, 1080, 1074, 1081, 1082, 1072, 1073};

// Must match the window's child order exactly, with the compact background created before the
// strip and Help, and the table background last of all 92.
std::vector<int> TemplateOrder()
{
    std::vector<int> ids = {kCalculate};
    for (int id : Range(1001, 1052))
        ids.push_back(id);
    for (int id : SeatButtonIds())
        ids.push_back(id);
    ids.insert(ids.end(), kResultLabels.begin(), kResultLabels.end());
    ids.insert(ids.end(), {kUndo, kProcessing, kNew, kMode, kHome, kCompactBackground, kCalculating, kHelp,
                           kTableBackground});
    return ids;
}

// Captions: ranks on the card panel, seat and card on the seats, names on the commands.
std::map<int, std::string> ExpectedCaptions()
{
    const char* ranks[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    std::map<int, std::string> captions;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 13; ++row)
            captions[1001 + 13 * column + row] = ranks[row];
    }
    // Row s - 1 holds seat s's first and second card buttons, so seat 10 puts "101" on 1069 and
    // "102" on 1076.
    const int seatIds[10][2] = {{1053, 1054}, {1063, 1064}, {1055, 1056}, {1059, 1060}, {1057, 1058},
                                {1061, 1062}, {1065, 1066}, {1067, 1068}, {1075, 1071}, {1069, 1076}};
    for (int seat = 1; seat <= 10; ++seat) {
        captions[seatIds[seat - 1][0]] = std::to_string(seat) + "1";
        captions[seatIds[seat - 1][1]] = std::to_string(seat) + "2";
    }
    // The result labels start with empty captions.
    for (int id : kResultLabels)
        captions[id] = "";
    captions[kCalculate] = "Calculate_Corvex";
    captions[kUndo] = "Undo";
    captions[kNew] = "New";
    captions[kMode] = "Mode";
    captions[kHome] = "Home";
    captions[kHelp] = "Help";
    captions[kCalculating] = "lableCalculating";
    captions[kProcessing] = "proccesing...";
    captions[kCompactBackground] = "";  // the template names a picture, not a text
    captions[kTableBackground] = "";
    return captions;
}

// Kind stands in for the template's class name, since here the created window is checked rather
// than the resource.
struct Family {
    const char* name;
    std::vector<int> ids;
    Window::Kind kind;
    std::uint32_t style;
    std::uint32_t exStyle;
};

// Returned by value, so every call builds the id lists afresh.
std::vector<Family> Families()
{
    return {
        {"Calculate", {kCalculate}, Window::Kind::Button, 0x5001000B, 0x20},
        {"card buttons", Range(1001, 1052), Window::Kind::Button, 0x5001800B, 0x20},
        {"seat buttons", SeatButtonIds(), Window::Kind::Button, 0x5801000B, 0x20},
        {"result labels", kResultLabels, Window::Kind::Static, 0x50820001, 0x21},
        {"commands", {kUndo, kNew, kMode, kHome, kHelp}, Window::Kind::Button, 0x5001800B, 0x20},
        {"Calculating strip", {kCalculating}, Window::Kind::Button, 0x5001800B, 0x20},
        {"processing label", {kProcessing}, Window::Kind::Static, 0x40820001, 0x21},
        {"backgrounds", {kCompactBackground, kTableBackground}, Window::Kind::Static, 0x5000000E, 0},
    };
}

TEST(MainTemplateWindow, CreatesAllControlsInTemplateOrder)
{
    winlayer::HeadlessBackend backend;
    MainTemplateDialog dialog;
    std::vector<int> created;
    // The ids are copied out while the dialog is shown and compared once RunShown has returned.
    RunShown(backend, dialog, [&] { created = ChildIds(dialog); });
    EXPECT_EQ(created, TemplateOrder());
    EXPECT_EQ(created.size(), 92u);
}

TEST(MainTemplateWindow, EveryControlHasItsClassStylesAndCaption)
{
    winlayer::HeadlessBackend backend;
    MainTemplateDialog dialog;
    std::map<int, std::string> captions = ExpectedCaptions();
    RunShown(backend, dialog, [&] {
        for (const Family& family : Families()) {
            for (int id : family.ids) {
                SCOPED_TRACE(std::string(family.name) + " " + std::to_string(id));
                // ChildById gives the backend's window for the style and text checks; GetDlgItem
                // below gives the wrapper the program sees.
                Window* control = dialog.GetSafeHwnd()->ChildById(id);
                ASSERT_NE(control, nullptr);
                EXPECT_EQ(control->GetKind(), family.kind);
                EXPECT_EQ(control->Style(), family.style);
                EXPECT_EQ(control->ExStyle(), family.exStyle);
                // at throws std::out_of_range for an id with no expected caption, rather than
                // comparing against an empty string.
                EXPECT_EQ(control->Text(), captions.at(id));
                // What the program gets for the control when it looks it up by id.
                CWnd* wrapper = dialog.GetDlgItem(id);
                // The wrapper must be of the class matching the window's kind, so a button looked
                // up by id can be used as a CButton.
                if (family.kind == Window::Kind::Button)
                    EXPECT_NE(dynamic_cast<CButton*>(wrapper), nullptr);
                else
                    EXPECT_NE(dynamic_cast<CStatic*>(wrapper), nullptr);
            }
        }
    });
}

TEST(MainTemplateWindow, OnlyTheProcessingLabelIsHiddenAndOnlySeatsAreDisabled)
{
    winlayer::HeadlessBackend backend;
    MainTemplateDialog dialog;
    std::vector<int> seats = SeatButtonIds();
    RunShown(backend, dialog, [&] {
        for (int id : TemplateOrder()) {
            SCOPED_TRACE(id);
            CWnd* control = dialog.GetDlgItem(id);
            // Compared as bool so any nonzero result counts as true; every control but the
            // processing label is visible.
            EXPECT_EQ(bool(control->IsWindowVisible()), id != kProcessing);
            // Seat buttons are the only controls created disabled.
            bool seat = std::find(seats.begin(), seats.end(), id) != seats.end();
            EXPECT_EQ(bool(control->IsWindowEnabled()), !seat);
        }
    });
}

TEST(MainTemplateWindow, ControlsTakeThePixelRectanglesOfTheirDialogUnits)
{
    winlayer::HeadlessBackend backend;
    MainTemplateDialog dialog;
    std::map<int, PixelRect> expected;
    // The card panel: suit columns at x 327, 343, 359, 376, two to ace at y 80 + 15 per rank, 14 x 14.
    const int columnX[4] = {327, 343, 359, 376};
    // Same formula as the template test: row 0 is the two, row 12 the ace, 15 units apart.
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 13; ++row)
            expected[1001 + 13 * column + row] = FromUnits(columnX[column], 80 + 15 * row, 14, 14);
    }
    // The result labels by player 1 to 10, 49 x 29.
    const int labels[10][3] = {{1077, 135, 1}, {1083, 135, 231}, {1074, 79, 10},  {1081, 192, 227}, {1078, 192, 10},
                               {1082, 79, 227}, {1072, 2, 96},    {1079, 267, 96}, {1073, 2, 139},   {1080, 267, 138}};
    // Each entry is id, x, y in units; the size is 49 x 29 for all ten.
    for (const auto& label : labels)
        expected[label[0]] = FromUnits(label[1], label[2], 49, 29);
    // Mode and the processing label are never moved by the layouts, so their full rectangles are
    // checked.
    expected[kMode] = FromUnits(265, 22, 31, 10);
    expected[kProcessing] = FromUnits(3, 231, 57, 25);

    // Where only the size is fixed.
    std::map<int, std::pair<int, int>> sizes;
    // Controls the layouts move later: only width and height are compared, each rounded on its
    // own, e.g. 102 x 85 units give 153 x 138 pixels.
    sizes[kCalculate] = {102, 85};
    for (int id : SeatButtonIds())
        sizes[id] = {33, 42};
    for (int id : {kUndo, kNew, kHome, kHelp})
        sizes[id] = {31, 10};
    sizes[kCalculating] = {50, 14};

    RunShown(backend, dialog, [&] {
        // Compared inside RunShown because the child windows exist only while the dialog is shown.
        for (const auto& [id, rect] : expected)
            EXPECT_EQ(dialog.GetSafeHwnd()->ChildById(id)->Rect(), rect) << id;
        for (const auto& [id, size] : sizes) {
            PixelRect rect = dialog.GetSafeHwnd()->ChildById(id)->Rect();
            EXPECT_EQ(rect.Width(), Across(size.first)) << id;
            EXPECT_EQ(rect.Height(), Down(size.second)) << id;
        }
    });
    // Spot checks worked by hand: 327 units is 490.5 pixels, 14 x 14 units are 21 x 22.75.
    EXPECT_EQ(expected[1001], (PixelRect{491, 130, 512, 153}));
    // 3 and 231 units give 4.5, rounded to 5, and 375.375, rounded to 375; the 57 x 25 size adds
    // 86 and 41, giving right 91 and bottom 416.
    EXPECT_EQ(expected[kProcessing], (PixelRect{5, 375, 91, 416}));
}

TEST(MainTemplateWindow, ClientAreaIsTheTemplateSizeInsideTheNominalFrame)
{
    winlayer::HeadlessBackend backend;
    MainTemplateDialog dialog;
    CRect window, client;
    CString caption;
    RunShown(backend, dialog, [&] {
        dialog.GetWindowRect(&window);
        dialog.GetClientRect(&client);
        dialog.GetWindowText(caption);
    });
    // 393 x 277 units are 589.5 x 450.125 pixels; the frame adds 2 x (3 + 2) across and 19 + 2 x (3 + 2) down.
    EXPECT_EQ(client, CRect(0, 0, 590, 450));
    // The outer size is 590 + 10 = 600 by 450 + 29 = 479, with the top-left at the origin.
    EXPECT_EQ(window, CRect(0, 0, 600, 479));
    EXPECT_EQ(std::string(caption), "       Corvex");
}

TEST(MainTemplateWindow, TabVisitsTheEnabledVisibleButtonsInTemplateOrderFromCalculate)
{
    winlayer::HeadlessBackend backend;
    MainTemplateDialog dialog;
    std::vector<int> expected = {kCalculate};
    for (int id : Range(1001, 1052))
        expected.push_back(id);
    expected.insert(expected.end(), {kUndo, kNew, kMode, kHome, kCalculating, kHelp, kCalculate});
    std::vector<int> visited;
    // The list holds the start at Calculate plus one entry per press, so one press fewer than its
    // length is asked for; the last press wraps round to Calculate, passing over the disabled
    // seats, the static labels and the backgrounds.
    RunShown(backend, dialog, [&] { visited = TabWalk(backend, dialog, expected.size() - 1); });
    EXPECT_EQ(visited, expected);
}

TEST(MainTemplateWindow, BackgroundsTakeTheirPicturesSizes)
{
    winlayer::HeadlessBackend backend;
    MainTemplateDialog dialog;
    bool painted = false;
    PixelRect compact, table;
    RunShown(backend, dialog, [&] {
        // painted is true only when the backend holds a screen for the dialog once it is shown.
        painted = backend.Screen(*dialog.GetSafeHwnd()) != nullptr;
        compact = dialog.GetSafeHwnd()->ChildById(kCompactBackground)->Rect();
        table = dialog.GetSafeHwnd()->ChildById(kTableBackground)->Rect();
    });
    EXPECT_TRUE(painted);
    EXPECT_EQ(compact, (PixelRect{0, 0, 240, 460}));  // picture 251
    EXPECT_EQ(table, (PixelRect{0, 0, 588, 433}));    // picture 426
}

TEST(MainTemplateWindow, ABackgroundTakesTheSizeOfAPictureSetOnItAndHandsBackThePreviousOne)
{
    winlayer::HeadlessBackend backend;
    MainTemplateDialog dialog;
    CBitmap felt, other;
    MakePicture(felt, 240, 460, {0, 128, 0});
    MakePicture(other, 588, 433, {0, 100, 0});
    HBITMAP first = nullptr, second = nullptr;
    PixelRect sized, resized;
    RunShown(backend, dialog, [&] {
        // SetBitmap hands back the previous picture: the first call returns the template's own,
        // the second returns felt.
        HBITMAP original = dialog.m_compactBackground.GetBitmap();
        first = dialog.m_compactBackground.SetBitmap(felt);
        EXPECT_EQ(first, original);
        sized = dialog.GetSafeHwnd()->ChildById(kCompactBackground)->Rect();
        second = dialog.m_compactBackground.SetBitmap(other);
        resized = dialog.GetSafeHwnd()->ChildById(kCompactBackground)->Rect();
        dialog.m_compactBackground.SetBitmap(original);  // the control only borrows; give it back its own
    });
    EXPECT_EQ(second, HBITMAP(felt));
    // The control takes each picture's size as it is set: 240 x 460 for felt, then 588 x 433 for
    // other.
    EXPECT_EQ(sized, (PixelRect{0, 0, 240, 460}));
    EXPECT_EQ(resized, (PixelRect{0, 0, 588, 433}));
    EXPECT_NE(felt.GetSafeHandle(), nullptr);  // still ours
}

}  // namespace
}  // namespace templates
