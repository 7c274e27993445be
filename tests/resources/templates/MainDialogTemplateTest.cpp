// The main window's template (dialog 102): header, the 92 controls in their
// order, each control's class, styles and caption, and the places that the
// program relies on.

#include <array>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TemplateLookup.h"

namespace corvex::testing {
namespace {

// Resource id of the main window's dialog template, the only template these tests read.
constexpr int kMainDialog = 102;

// Returns a reference to the template found by DialogById, looked up again on every call.
const winlayer::DialogTemplate& Main() { return DialogById(kMainDialog); }

// Both ends are included, so Range(1053, 1069) gives 17 ids; a first above last gives an empty
// list.
std::vector<int> Range(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

TEST(MainDialogTemplate, HeaderMakesACaptionedWindowWithMinimizeAndMaximizeBoxes)
{
    const winlayer::DialogTemplate& dialog = Main();
    // The whole style words are compared, so any style bit added to or removed from the header
    // fails the test.
    EXPECT_EQ(dialog.style, 0x10CB00C0u);
    EXPECT_EQ(dialog.exStyle, 0x00040200u);
    // Position and size are in dialog units, not pixels; 393 x 277 units only become a pixel size
    // once a window is made from the template.
    EXPECT_EQ((std::array{dialog.x, dialog.y, dialog.cx, dialog.cy}), (std::array{0, 0, 393, 277}));
    // The seven leading spaces belong to the caption and are compared as they stand.
    EXPECT_EQ(dialog.caption, "       Corvex");
    EXPECT_EQ(dialog.fontPointSize, 8);
    EXPECT_EQ(dialog.fontFace, "MS Sans Serif");
}

// Creation, tab and stacking order.
TEST(MainDialogTemplate, ControlsStandInTemplateOrder)
{
    // Built block by block: Calculate, 52 card buttons, 17 seat buttons, three more seats out of
    // numeric order, ten result labels in template order, then nine named controls; 1 + 52 + 17 +
    // 3 + 10 + 9 = 92.
    std::vector<int> expected = {1000};
    for (int id : Range(1001, 1052)) expected.push_back(id);
    for (int id : Range(1053, 1069)) expected.push_back(id);
    for (int id : {1075, 1076, 1071}) expected.push_back(id);
    for (int id : {1077, 1083, 1078, 1079, 1080, 1074, 1081, 1082, 1072, 1073}) expected.push_back(id);
    for (int id : {1084, 1085, 1086, 1088, 1089, 1091, 1101, 1090, 1092}) expected.push_back(id);

    std::vector<int> actual;
    for (const winlayer::ControlTemplate& control : Main().controls) actual.push_back(control.id);
    EXPECT_EQ(actual, expected);
    // The count follows from the blocks above; ids 1070 and 1087 never appear.
    EXPECT_EQ(actual.size(), 92u);
}

// Controls that share one class name, style and extended style; the name only labels the trace
// messages.
struct Family {
    const char* name;
    std::vector<int> ids;
    const char* className;
    std::uint32_t style;
    std::uint32_t exStyle;
};

// Built once, on first call, in a function-local static; the seat lambda appends 1071, 1075 and
// 1076 to the 17-id range, giving 20 seats.
const std::vector<Family>& Families()
{
    static const std::vector<Family> families = {
        {"Calculate button", {1000}, "Button", 0x5001000B, 0x20},
        {"card buttons", Range(1001, 1052), "Button", 0x5001800B, 0x20},
        {"seat buttons", [] { auto ids = Range(1053, 1069); ids.insert(ids.end(), {1071, 1075, 1076}); return ids; }(),
         "Button", 0x5801000B, 0x20},
        {"result labels", {1072, 1073, 1074, 1077, 1078, 1079, 1080, 1081, 1082, 1083}, "Static", 0x50820001, 0x21},
        {"Undo, New, Mode, Home, Help", {1084, 1086, 1088, 1089, 1090}, "Button", 0x5001800B, 0x20},
        {"Calculating strip", {1101}, "Button", 0x5001800B, 0x20},
        {"processing label", {1085}, "Static", 0x40820001, 0x21},
        {"compact background", {1091}, "Static", 0x5000000E, 0},
        {"table background", {1092}, "Static", 0x5000000E, 0},
    };
    return families;
}

TEST(MainDialogTemplate, EveryControlHasItsFamilysClassAndStyles)
{
    // Ids already checked; a second insert of the same id returns false, which marks a control
    // listed in two families.
    std::set<int> covered;
    for (const Family& family : Families()) {
        for (int id : family.ids) {
            SCOPED_TRACE(std::string(family.name) + ", control " + std::to_string(id));
            const winlayer::ControlTemplate* control = ControlById(Main(), id);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->className, family.className);
            EXPECT_EQ(control->style, family.style);
            EXPECT_EQ(control->exStyle, family.exStyle);
            EXPECT_TRUE(covered.insert(id).second) << "in two families";
        }
    }
    // With no duplicates and every id found in the template, equal sizes mean the families name
    // all 92 controls exactly once.
    EXPECT_EQ(covered.size(), Main().controls.size()) << "a control outside every family";
}

struct Caption {
    int id;
    std::string text;
};

// The card panel's captions are the ranks, two to ace, in every suit column.
std::vector<Caption> CardCaptions()
{
    // Row 0 is the two and row 12 the ace; the id is 1001 + 13 * column + row, so column 1 row 0
    // is 1014 and column 3 row 12 is 1052.
    static const std::array<const char*, 13> ranks = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    std::vector<Caption> captions;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 13; ++row) captions.push_back({1001 + 13 * column + row, ranks[row]});
    return captions;
}

TEST(MainDialogTemplate, CaptionsAreTheTemplatesOwn)
{
    // Seat captions are the seat number then 1 or 2, so seat 10 gives "101" and "102"; seat ids do
    // not follow seat order, e.g. seat 9 uses 1075 and 1071.
    std::vector<Caption> captions = {
        {1000, "Calculate_Corvex"}, {1084, "Undo"}, {1086, "New"}, {1088, "Mode"}, {1089, "Home"},
        {1090, "Help"}, {1101, "lableCalculating"}, {1085, "proccesing..."},
        // seat buttons: the seat number followed by its first or second card
        {1053, "11"}, {1054, "12"}, {1063, "21"}, {1064, "22"}, {1055, "31"}, {1056, "32"}, {1059, "41"},
        {1060, "42"}, {1057, "51"}, {1058, "52"}, {1061, "61"}, {1062, "62"}, {1065, "71"}, {1066, "72"},
        {1067, "81"}, {1068, "82"}, {1075, "91"}, {1071, "92"}, {1069, "101"}, {1076, "102"},
        // result labels start empty
        {1077, ""}, {1083, ""}, {1074, ""}, {1081, ""}, {1078, ""}, {1082, ""}, {1072, ""}, {1079, ""},
        {1073, ""}, {1080, ""}};
    for (const Caption& card : CardCaptions()) captions.push_back(card);

    for (const Caption& caption : captions) {
        SCOPED_TRACE("control " + std::to_string(caption.id));
        const winlayer::ControlTemplate* control = ControlById(Main(), caption.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->text, caption.text);
        // textResource stays 0 here, unlike the backgrounds below, whose template gives a picture
        // number in place of text.
        EXPECT_EQ(control->textResource, 0);
    }
}

TEST(MainDialogTemplate, BackgroundsNamePicturesByNumber)
{
    struct Background {
        int id;
        int picture;
    };
    // Each background's picture number is compared as it stands, with an empty text beside it.
    for (Background background : {Background{1091, 251}, Background{1092, 426}}) {
        const winlayer::ControlTemplate* control = ControlById(Main(), background.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->textResource, background.picture) << "control " << background.id;
        EXPECT_EQ(control->text, "");
    }
}

// A rectangle in dialog units: x, y is the top-left corner and cx, cy the size.
struct Place {
    int id;
    int x, y, cx, cy;
};

// ASSERT_NE in a void helper returns from the helper only, so a missing control ends this one
// check while the calling test goes on with the next place.
void ExpectPlace(const Place& place)
{
    SCOPED_TRACE("control " + std::to_string(place.id));
    const winlayer::ControlTemplate* control = ControlById(Main(), place.id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ((std::array{control->x, control->y, control->cx, control->cy}),
              (std::array{place.x, place.y, place.cx, place.cy}));
}

// Column s at x 327, 343, 359, 376; the two at y 80, each next rank 15 lower.
TEST(MainDialogTemplate, CardButtonsStandInSuitColumnsTwoAtTheTop)
{
    // Rank r sits at row r - 2, so its y is 80 + 15 * (r - 2); the ace gives 80 + 15 * 12 = 260,
    // which the spot check below repeats.
    const std::array<int, 4> columnX = {327, 343, 359, 376};
    for (int column = 0; column < 4; ++column)
        for (int rank = 2; rank <= 14; ++rank)
            ExpectPlace({1001 + 13 * column + rank - 2, columnX[column], 80 + 15 * (rank - 2), 14, 14});
    ExpectPlace({1013, 327, 260, 14, 14});  // ace of spades at the bottom of the first column
    ExpectPlace({1040, 376, 80, 14, 14});   // two of hearts at the top of the last
}

TEST(MainDialogTemplate, ResultLabelsStandAtTheirTemplateRectangles)
{
    // Every label is 49 x 29 units; the list follows the same id order as the captions test above.
    for (const Place& label : {Place{1077, 135, 1, 49, 29}, Place{1083, 135, 231, 49, 29},
                               Place{1074, 79, 10, 49, 29}, Place{1081, 192, 227, 49, 29},
                               Place{1078, 192, 10, 49, 29}, Place{1082, 79, 227, 49, 29},
                               Place{1072, 2, 96, 49, 29}, Place{1079, 267, 96, 49, 29},
                               Place{1073, 2, 139, 49, 29}, Place{1080, 267, 138, 49, 29}})
        ExpectPlace(label);
}

TEST(MainDialogTemplate, NeverShownControlsAndBackgroundsKeepTheirTemplatePlaces)
{
    ExpectPlace({1088, 265, 22, 31, 10});   // Mode
    ExpectPlace({1085, 3, 231, 57, 25});    // processing label
    ExpectPlace({1091, 0, 0, 181, 283});    // compact background, resized to its picture
    ExpectPlace({1092, 0, 0, 392, 266});    // table background, resized to its picture
}

// The layouts place these again in pixels; the template fixes only their sizes.
TEST(MainDialogTemplate, ControlsPlacedByTheLayoutsHaveTheirTemplateSizesInsideTheDialog)
{
    struct Size {
        std::vector<int> ids;
        int cx, cy;
    };
    std::vector<int> seats = Range(1053, 1069);
    seats.insert(seats.end(), {1071, 1075, 1076});
    const std::vector<Size> sizes = {
        {{1000}, 102, 85}, {seats, 33, 42}, {{1084, 1086, 1089, 1090}, 31, 10}, {{1101}, 50, 14}};
    for (const Size& size : sizes) {
        for (int id : size.ids) {
            SCOPED_TRACE("control " + std::to_string(id));
            const winlayer::ControlTemplate* control = ControlById(Main(), id);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->cx, size.cx);
            EXPECT_EQ(control->cy, size.cy);
            // Only the template coordinates are bounded here, by the dialog's 393 x 277 units;
            // where these controls end up on screen comes from the layouts.
            EXPECT_GE(control->x, 0);
            EXPECT_GE(control->y, 0);
            EXPECT_LE(control->x + control->cx, Main().cx);
            EXPECT_LE(control->y + control->cy, Main().cy);
        }
    }
}

}  // namespace
}  // namespace corvex::testing
