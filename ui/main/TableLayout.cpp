// The table layout, the one at start: the ten seats round a card table with
// large cards, Calculate in the middle, the card panel and the command
// buttons at the right.

#include "ui/main/OddsDlg.h"

#include "PictureNumbers.h"

namespace {

constexpr int kWindowWidth = 595;
constexpr int kWindowHeight = 455;
constexpr int kCardWidth = 50;
constexpr int kCardHeight = 68;
constexpr int kSecondCardOffset = 23;  // the second card overlaps the first
constexpr int kLabelWidth = 73;
constexpr int kLabelHeight = 47;
constexpr int kPanelLeft = 488;
constexpr int kPanelTop = 109;

// Seat k (1..10): the first card's place and the result label's place.
struct SeatPlace {
    int cardX, cardY, labelX, labelY;
};
constexpr SeatPlace kSeats[COddsDlg::kPlayerCount] = {
    {205, 53, 205, 4},    // top centre, label above
    {205, 303, 205, 376}, // bottom centre, label below
    {121, 65, 121, 16},   // top left
    {289, 290, 289, 362}, // bottom right
    {289, 65, 289, 16},   // top right
    {121, 290, 121, 362}, // bottom left
    {83, 140, 7, 151},    // left, upper, label to its left
    {327, 140, 403, 151}, // right, upper, label to its right
    {83, 215, 7, 228},    // left, lower
    {327, 215, 403, 228}, // right, lower
};

}  // namespace

void COddsDlg::ApplyTableLayout(CRect windowRect)
{
    namespace pictures = corvex::pictures;

    SizeWindow(windowRect, kWindowWidth, kWindowHeight);

    for (int slot = 0; slot < kSlotCount; ++slot)
        ShowOnSeat(GetSeatButton(slot), pictures::kCardBackLarge);

    for (int seat = 1; seat <= kPlayerCount; ++seat) {
        const SeatPlace& place = kSeats[seat - 1];
        GetSeatButton(2 * seat - 2)->MoveWindow(place.cardX, place.cardY, kCardWidth, kCardHeight, FALSE);
        GetSeatButton(2 * seat - 1)->MoveWindow(place.cardX + kSecondCardOffset, place.cardY, kCardWidth, kCardHeight,
                                                FALSE);
        GetResultLabel(seat)->MoveWindow(place.labelX, place.labelY, kLabelWidth, kLabelHeight, FALSE);
    }

    RecreateResultFont(140, "Times");
    PlaceCardPanel(kPanelLeft, kPanelTop);
    PlaceCommandButtons(kPanelLeft);
    GetDlgItem(IDC_TABLE_BACKGROUND)->ShowWindow(SW_SHOWNORMAL);
    GetDlgItem(IDC_COMPACT_BACKGROUND)->ShowWindow(SW_HIDE);
    PlaceCalculate(172, 144, 137, 137, TRUE, pictures::kCalculateLargeUp, pictures::kCalculateLargeDown);
    PlaceCalculatingStrip(196, 10);
    Invalidate(TRUE);
}
