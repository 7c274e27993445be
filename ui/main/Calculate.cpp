// Calculate: checks the deal, counts every board left in the deck and shows
// each player's share of outright wins and of ties beside the seat.

#include "ui/main/OddsDlg.h"

#include "equity/BoardEnumeration.h"

namespace {

// The boards that can come from the cards not dealt, C(52 - 2n, 5), by the
// slot counter of a deal of n players (2n cards dealt).
double BoardCount(int nextSlot)
{
    switch (nextSlot) {
    case 5: return 1712304;
    case 7: return 1370754;
    case 9: return 1086008;
    case 11: return 850668;
    case 13: return 658008;
    case 15: return 501942;
    case 17: return 376992;
    case 19: return 278256;
    case 21: return 201376;
    default: return 0;
    }
}

}  // namespace

void COddsDlg::OnCalculate()
{
    const char* refusal = nullptr;
    if (m_nextSlot == 1)
        refusal = "Please select cards first.";
    else if (m_nextSlot == 3)
        refusal = "Single player always wins! :)";
    else if ((m_nextSlot - 1) % 2 != 0)
        refusal = "One more card,please!";

    if (refusal) {
        AfxMessageBox(refusal, MB_OK, 0);
    } else {
        m_locked = true;
        m_btnCalculate.EnableWindow(FALSE);
        m_btnUndo.EnableWindow(FALSE);
        m_btnCalculating.EnableWindow(FALSE);
        // The count holds the window: the busy strip goes up while the helper
        // threads have already started on it, so drawing it adds no wait.
        BoardEnumeration count(m_slotCards, m_nextSlot - 1);
        UpdateWindow();

        double tallies[kSlotCount] = {};
        count.Finish(tallies);

        double percentages[kSlotCount];
        double boards = BoardCount(m_nextSlot);
        for (int i = 0; i < kSlotCount; ++i)
            percentages[i] = tallies[i] / boards * 100;

        int players = (m_nextSlot - 1) / 2;
        auto format = [&](int player) {
            m_resultTexts[player - 1].Format("%.2lf%%\r\n%.2lf%%", percentages[2 * player - 2],
                                             percentages[2 * player - 1]);
        };
        for (int player = players; player >= 3; --player) {
            format(player);
            GetResultLabel(player)->ShowWindow(SW_SHOW);
        }
        format(1);
        format(2);
        GetResultLabel(1)->ShowWindow(SW_SHOW);
        GetResultLabel(2)->ShowWindow(SW_SHOW);
        UpdateData(FALSE);
    }

    m_btnCalculating.EnableWindow(TRUE);
    m_btnCalculating.ShowWindow(SW_HIDE);
}
