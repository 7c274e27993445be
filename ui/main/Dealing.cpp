// Dealing a card into the next free seat slot, and Undo, which takes the card
// dealt last back. The deal is a stack: slots fill in seat order and empty
// from the last one.

#include "ui/main/OddsDlg.h"

#include "PictureNumbers.h"
#include "ui/main/CardNumbers.h"

namespace pictures = corvex::pictures;

void COddsDlg::ShowOnSeat(CBitmapButton* seatButton, int picture)
{
    if (picture)
        seatButton->LoadBitmaps(picture, picture, picture, picture);
    seatButton->Invalidate(TRUE);
}

void COddsDlg::SetSeatFaceLarge(CBitmapButton* seatButton, int cardNumber)
{
    ShowOnSeat(seatButton, pictures::FaceOf(pictures::kTableFaces, cardNumber));
}

void COddsDlg::SetSeatFaceSmall(CBitmapButton* seatButton, int cardNumber)
{
    ShowOnSeat(seatButton, pictures::FaceOf(pictures::kCompactFaces, cardNumber));
}

void COddsDlg::DealCard(CBitmapButton* seatButton, int cardNumber)
{
    if (m_layoutMode == kTableLayout)
        SetSeatFaceLarge(seatButton, cardNumber);
    else
        SetSeatFaceSmall(seatButton, cardNumber);
    seatButton->Invalidate(TRUE);
    // A disabled button takes no click: this alone keeps a card from being dealt twice.
    GetCardButton(cardNumber)->EnableWindow(FALSE);
    m_slotCards[m_nextSlot - 1] = CCard(corvex::CardRank(cardNumber), corvex::CardSuit(cardNumber));
    m_dealtCardNumbers[m_nextSlot - 1] = cardNumber;
    ++m_nextSlot;
}

void COddsDlg::OnUndo()
{
    if (m_nextSlot < 2)
        return;
    --m_nextSlot;
    int slot = m_nextSlot - 1;
    int back = m_layoutMode == kTableLayout ? pictures::kCardBackLarge : pictures::kCardBackSmall;
    ShowOnSeat(GetSeatButton(slot), back);
    CBitmapButton* cardButton = GetCardButton(m_dealtCardNumbers[slot]);
    cardButton->EnableWindow(TRUE);
    cardButton->Invalidate(TRUE);
    m_dealtCardNumbers[slot] = 0;
}
