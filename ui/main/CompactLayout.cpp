// The compact layout: a narrow window with the ten seats in one column of
// small cards, each with its result label beside it, and the command buttons,
// Calculate and the card panel to their right.

#include "ui/main/OddsDlg.h"

#include "PictureNumbers.h"

namespace {

constexpr int kWindowWidth = 240;
constexpr int kWindowHeight = 480;
constexpr int kSeatPitch = 42;
constexpr int kFirstCardX = 7;
constexpr int kSecondCardX = 17;
constexpr int kFirstSeatY = 31;
constexpr int kCardWidth = 29;
constexpr int kCardHeight = 37;
constexpr int kLabelX = 50;
constexpr int kFirstLabelY = 32;  // one pixel below its seat's cards
constexpr int kLabelWidth = 64;
constexpr int kLabelHeight = 36;
constexpr int kPanelLeft = 130;
constexpr int kPanelTop = 134;

}  // namespace

void COddsDlg::ApplyCompactLayout(CRect windowRect)
{
    namespace pictures = corvex::pictures;

    SizeWindow(windowRect, kWindowWidth, kWindowHeight);

    // Card backs and places in one pass over the seats.
    for (int seat = 1; seat <= kPlayerCount; ++seat) {
        CBitmapButton* first = GetSeatButton(2 * seat - 2);
        CBitmapButton* second = GetSeatButton(2 * seat - 1);
        for (CBitmapButton* button : {first, second})
            button->LoadBitmaps(pictures::kCardBackSmall, pictures::kCardBackSmall, pictures::kCardBackSmall,
                                pictures::kCardBackSmall);
        int y = kFirstSeatY + kSeatPitch * (seat - 1);
        first->MoveWindow(kFirstCardX, y, kCardWidth, kCardHeight, FALSE);
        first->Invalidate(TRUE);
        second->MoveWindow(kSecondCardX, y, kCardWidth, kCardHeight, FALSE);
        second->Invalidate(TRUE);
    }
    for (int player = 1; player <= kPlayerCount; ++player)
        GetResultLabel(player)->MoveWindow(kLabelX, kFirstLabelY + kSeatPitch * (player - 1), kLabelWidth,
                                           kLabelHeight, FALSE);

    RecreateResultFont(90, "Tahoma");
    PlaceCardPanel(kPanelLeft, kPanelTop);
    PlaceCommandButtons(kPanelLeft);
    GetDlgItem(IDC_TABLE_BACKGROUND)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_COMPACT_BACKGROUND)->ShowWindow(SW_SHOWNORMAL);
    PlaceCalculate(128, 78, 95, 48, FALSE, pictures::kCalculateSmallUp, pictures::kCalculateSmallDown);
    PlaceCalculatingStrip(3, 3);
    Invalidate(TRUE);
}
