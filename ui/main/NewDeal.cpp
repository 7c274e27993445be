// A new deal: New, the layout switch and start-up all begin one. It drops the
// old deal and its results whole and lays the window out again.

#include "ui/main/OddsDlg.h"

void COddsDlg::ResetDeal()
{
    CRect windowRect;
    GetWindowRect(&windowRect);
    m_locked = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        m_dealtCardNumbers[slot] = 0;
        // A placeholder that equals no real card and no other slot's.
        m_slotCards[slot] = CCard(-(2 * slot + 1), -(2 * slot + 1));
    }
    m_nextSlot = 1;
    if (m_layoutMode == kCompactLayout)
        ApplyCompactLayout(windowRect);
    else if (m_layoutMode == kTableLayout)
        ApplyTableLayout(windowRect);
    ClearResults();
    m_btnUndo.EnableWindow(TRUE);
    m_btnCalculate.EnableWindow(TRUE);
    m_btnCalculating.EnableWindow(TRUE);
    EnableCardButtons();
}

void COddsDlg::ClearResults()
{
    for (int player = 1; player <= kPlayerCount; ++player)
        GetResultLabel(player)->ShowWindow(SW_HIDE);
    // No exchange: a hidden label keeps its old text until the next count writes all ten.
    for (CString& text : m_resultTexts)
        text.Empty();
}

void COddsDlg::EnableCardButtons()
{
    for (CBitmapButton& button : m_cardButtons)
        button.EnableWindow(TRUE);
}

void COddsDlg::OnNew()
{
    ResetDeal();
}

void COddsDlg::OnMode()
{
    m_layoutMode = m_layoutMode == kCompactLayout ? kTableLayout : kCompactLayout;
    ResetDeal();
}

void COddsDlg::OnSysCommand(UINT id, LPARAM lParam)
{
    // Maximize, from the box, the menu or a double click on the caption
    // (SC_MAXIMIZE + HTCAPTION), switches the layout; the window never maximizes.
    // The id is compared whole: other low bits are other commands.
    if (id == SC_MAXIMIZE || id == (SC_MAXIMIZE | HTCAPTION)) {
        OnMode();
        return;
    }
    CDialog::OnSysCommand(id, lParam);
}

void COddsDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
}
