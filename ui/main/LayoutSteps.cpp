// The steps of the layout procedure that both layouts share, each taken with
// the layout's own values. Controls move without repaint; each layout
// invalidates the whole window once at its end.

#include "ui/main/OddsDlg.h"

#include "ui/main/CardNumbers.h"

namespace {

constexpr int kCardButtonWidth = 21;
constexpr int kCardButtonHeight = 23;
constexpr int kCardPanelPitch = 24;
constexpr int kCommandWidth = 92;
constexpr int kCommandHeight = 16;
constexpr int kStripWidth = 121;
constexpr int kStripHeight = 25;

}  // namespace

void COddsDlg::SizeWindow(CRect windowRect, int width, int height)
{
    // The corner stays where it is on the screen, off it included.
    windowRect.right = windowRect.left + width;
    windowRect.bottom = windowRect.top + height;
    MoveWindow(&windowRect, TRUE);
}

void COddsDlg::RecreateResultFont(int tenthsOfPoint, LPCTSTR faceName)
{
    // The labels still name the old font until SetFont; the layer never draws a deleted one.
    m_fontResults.DeleteObject();
    m_fontResults.CreatePointFont(tenthsOfPoint, faceName);
    for (int player = 1; player <= kPlayerCount; ++player)
        GetResultLabel(player)->SetFont(&m_fontResults, TRUE);
}

void COddsDlg::PlaceCardPanel(int left, int top)
{
    for (int card = 1; card <= kCardCount; ++card) {
        int x = left + kCardPanelPitch * corvex::CardSuit(card);
        int y = top + kCardPanelPitch * corvex::CardRow(card);
        m_cardButtonTable[card]->MoveWindow(x, y, kCardButtonWidth, kCardButtonHeight, FALSE);
    }
}

void COddsDlg::PlaceCommandButtons(int left)
{
    const struct {
        int id, y;
    } commands[] = {{IDC_NEW, 2}, {IDC_UNDO, 19}, {IDC_HOME, 36}, {IDC_HELP_BUTTON, 53}};
    for (const auto& command : commands)
        GetDlgItem(command.id)->MoveWindow(left, command.y, kCommandWidth, kCommandHeight, FALSE);
}

void COddsDlg::PlaceCalculate(int x, int y, int width, int height, BOOL repaint, int up, int down)
{
    GetDlgItem(IDC_CALCULATE)->MoveWindow(x, y, width, height, repaint);
    m_btnCalculate.LoadBitmaps(up, down, up, down);
}

void COddsDlg::PlaceCalculatingStrip(int x, int y)
{
    m_btnCalculating.MoveWindow(x, y, kStripWidth, kStripHeight, TRUE);
    m_btnCalculating.ShowWindow(SW_SHOW);
}
