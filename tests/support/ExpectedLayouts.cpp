/*
 * Builds the expected rectangles of the table and compact layouts from fixed coordinate tables,
 * each layout only once, on its first request. Both layouts take seat ids from kSeats, put 52 card
 * buttons through AddCardPanel and the four command buttons through AddCommandButtons. They differ
 * only in the coordinates and sizes they pass, the window size and which background is shown.
 */
#include "tests/support/ExpectedLayouts.h"

#include "resource.h"

namespace expected {

namespace {

// Seat k's two seat buttons and its player's result label.
struct SeatIds {
    // Listed in seat order, not id order, so the ids within a seat are not always consecutive.
    int firstCard, secondCard, label;
};
// Indexed by seat 0..9; both layouts read ids from here, so a seat's ids live in one place.
constexpr SeatIds kSeats[10] = {
    {1053, 1054, 1077}, {1063, 1064, 1083}, {1055, 1056, 1074}, {1059, 1060, 1081}, {1057, 1058, 1078},
    {1061, 1062, 1082}, {1065, 1066, 1072}, {1067, 1068, 1079}, {1075, 1071, 1073}, {1069, 1076, 1080},
};

// The card panel's button of a suit column (0..3) and a row (0 two .. 12 ace).
int CardButtonId(int column, int row)
{
    // Ids run column by column, 13 to a suit: column 1 row 0 is 1001 + 13 = 1014, and column 3 row
    // 12 is 1001 + 39 + 12 = 1052.
    return 1001 + 13 * column + row;
}

// Adds 52 places in column order, each 21 by 23, at that column's x and that row's y.
void AddCardPanel(std::vector<Place>& places, const int (&columnX)[4], const int (&rowY)[13])
{
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 13; ++row)
            places.push_back({CardButtonId(column, row), columnX[column], rowY[row], 21, 23});
    }
}

void AddCommandButtons(std::vector<Place>& places, int x)
{
    // The buttons stack at one x, 17 apart: 16 high with a one-pixel gap, starting at y 2.
    places.push_back({IDC_NEW, x, 2, 92, 16});
    places.push_back({IDC_UNDO, x, 19, 92, 16});
    places.push_back({IDC_HOME, x, 36, 92, 16});
    places.push_back({IDC_HELP_BUTTON, x, 53, 92, 16});
}

LayoutPlaces MakeTableLayout()
{
    // 595 by 455, showing the table background and hiding the compact one; the places start empty.
    LayoutPlaces layout{"table", 595, 455, IDC_TABLE_BACKGROUND, IDC_COMPACT_BACKGROUND, {}};
    struct SeatPlace {
        int firstX, firstY, secondX, secondY, labelX, labelY;
    };
    // Per seat, in kSeats order, the top-left corners of both cards and of the label; the second
    // card always sits 23 pixels right of the first.
    constexpr SeatPlace seats[10] = {
        {205, 53, 228, 53, 205, 4},     {205, 303, 228, 303, 205, 376}, {121, 65, 144, 65, 121, 16},
        {289, 290, 312, 290, 289, 362}, {289, 65, 312, 65, 289, 16},    {121, 290, 144, 290, 121, 362},
        {83, 140, 106, 140, 7, 151},    {327, 140, 350, 140, 403, 151}, {83, 215, 106, 215, 7, 228},
        {327, 215, 350, 215, 403, 228},
    };
    // Three places per seat, so 30 entries come before the card panel.
    for (int k = 0; k < 10; ++k) {
        layout.places.push_back({kSeats[k].firstCard, seats[k].firstX, seats[k].firstY, 50, 68});
        layout.places.push_back({kSeats[k].secondCard, seats[k].secondX, seats[k].secondY, 50, 68});
        layout.places.push_back({kSeats[k].label, seats[k].labelX, seats[k].labelY, 73, 47});
    }
    constexpr int columnX[4] = {488, 512, 536, 560};
    constexpr int rowY[13] = {109, 133, 157, 181, 205, 229, 253, 277, 301, 325, 349, 373, 397};
    AddCardPanel(layout.places, columnX, rowY);
    AddCommandButtons(layout.places, 488);
    layout.places.push_back({IDC_CALCULATE, 172, 144, 137, 137});
    layout.places.push_back({IDC_CALCULATING, 196, 10, 121, 25});
    return layout;
}

LayoutPlaces MakeCompactLayout()
{
    // Window size and backgrounds are the reverse of the table's choice: compact shown, table
    // hidden.
    LayoutPlaces layout{"compact", 240, 480, IDC_COMPACT_BACKGROUND, IDC_TABLE_BACKGROUND, {}};
    // Seats are 42 pixels apart, and each label sits one pixel below its seat's cards.
    constexpr int seatY[10] = {31, 73, 115, 157, 199, 241, 283, 325, 367, 409};
    constexpr int labelY[10] = {32, 74, 116, 158, 200, 242, 284, 326, 368, 410};
    for (int k = 0; k < 10; ++k) {
        layout.places.push_back({kSeats[k].firstCard, 7, seatY[k], 29, 37});
        // The second card starts 10 pixels right of the first and overlaps it, since each card is
        // 29 wide.
        layout.places.push_back({kSeats[k].secondCard, 17, seatY[k], 29, 37});
        layout.places.push_back({kSeats[k].label, 50, labelY[k], 64, 36});
    }
    constexpr int columnX[4] = {130, 154, 178, 202};
    constexpr int rowY[13] = {134, 158, 182, 206, 230, 254, 278, 302, 326, 350, 374, 398, 422};
    AddCardPanel(layout.places, columnX, rowY);
    AddCommandButtons(layout.places, 130);
    layout.places.push_back({IDC_CALCULATE, 128, 78, 95, 48});
    layout.places.push_back({IDC_CALCULATING, 3, 3, 121, 25});
    return layout;
}

}  // namespace

const LayoutPlaces& TableLayout()
{
    // Built on the first call; later calls return the same object.
    static const LayoutPlaces layout = MakeTableLayout();
    return layout;
}

const LayoutPlaces& CompactLayout()
{
    static const LayoutPlaces layout = MakeCompactLayout();
    return layout;
}

}  // namespace expected
