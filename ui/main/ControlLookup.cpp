// From a seat slot, a player or a card number to the control that shows it.

#include "ui/main/OddsDlg.h"

#include "ui/main/CardNumbers.h"

CBitmapButton* COddsDlg::GetSeatButton(int slotIndex)
{
    if (slotIndex < 0 || slotIndex >= kSlotCount)
        return nullptr;
    return &m_seatButtons[slotIndex];
}

CStatic* COddsDlg::GetResultLabel(int player)
{
    if (player < 1 || player > kPlayerCount)
        return nullptr;
    return &m_resultLabels[player - 1];
}

CBitmapButton* COddsDlg::GetCardButton(int cardNumber)
{
    if (!corvex::IsCardNumber(cardNumber))
        return nullptr;
    return &m_cardButtons[cardNumber - 1];
}
