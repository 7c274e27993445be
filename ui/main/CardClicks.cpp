// Card clicks: each of the 52 buttons of the card panel deals its own card
// into the next free seat slot.

#include "ui/main/OddsDlg.h"

// Clicks are ignored while m_locked is set by Calculate and once every slot is filled. m_nextSlot
// counts from 1, so seat button m_nextSlot - 1 is the next free slot. For example, after three
// cards m_nextSlot is 4 and the card lands on seat button 3, the second card of player 2.
void COddsDlg::OnCardClicked(int cardNumber)
{
    if (m_locked)
        return;
    if (m_nextSlot > kSlotCount)
        return;
    // DealCard disables the card's button, records the card and advances m_nextSlot, so the same
    // card cannot be dealt twice.
    DealCard(GetSeatButton(m_nextSlot - 1), cardNumber);
}

// Card numbers are the suit (spades 0, diamonds 1, clubs 2, hearts 3) times 13, plus 1 for the ace
// and 2..13 for two to king.
void COddsDlg::OnCardAceSpades() { OnCardClicked(1); }
void COddsDlg::OnCardTwoSpades() { OnCardClicked(2); }
void COddsDlg::OnCardThreeSpades() { OnCardClicked(3); }
void COddsDlg::OnCardFourSpades() { OnCardClicked(4); }
void COddsDlg::OnCardFiveSpades() { OnCardClicked(5); }
void COddsDlg::OnCardSixSpades() { OnCardClicked(6); }
void COddsDlg::OnCardSevenSpades() { OnCardClicked(7); }
void COddsDlg::OnCardEightSpades() { OnCardClicked(8); }
void COddsDlg::OnCardNineSpades() { OnCardClicked(9); }
void COddsDlg::OnCardTenSpades() { OnCardClicked(10); }
void COddsDlg::OnCardJackSpades() { OnCardClicked(11); }
void COddsDlg::OnCardQueenSpades() { OnCardClicked(12); }
void COddsDlg::OnCardKingSpades() { OnCardClicked(13); }
// Diamonds start at 14 (13 × 1 + 1), so the king of diamonds is 26.
void COddsDlg::OnCardAceDiamonds() { OnCardClicked(14); }
void COddsDlg::OnCardTwoDiamonds() { OnCardClicked(15); }
void COddsDlg::OnCardThreeDiamonds() { OnCardClicked(16); }
void COddsDlg::OnCardFourDiamonds() { OnCardClicked(17); }
void COddsDlg::OnCardFiveDiamonds() { OnCardClicked(18); }
void COddsDlg::OnCardSixDiamonds() { OnCardClicked(19); }
void COddsDlg::OnCardSevenDiamonds() { OnCardClicked(20); }
void COddsDlg::OnCardEightDiamonds() { OnCardClicked(21); }
void COddsDlg::OnCardNineDiamonds() { OnCardClicked(22); }
void COddsDlg::OnCardTenDiamonds() { OnCardClicked(23); }
void COddsDlg::OnCardJackDiamonds() { OnCardClicked(24); }
void COddsDlg::OnCardQueenDiamonds() { OnCardClicked(25); }
void COddsDlg::OnCardKingDiamonds() { OnCardClicked(26); }
// The ace of clubs is 2 × 13 + 1 = 27; CardRank turns 27 % 13 = 1 into rank 14.
void COddsDlg::OnCardAceClubs() { OnCardClicked(27); }
void COddsDlg::OnCardTwoClubs() { OnCardClicked(28); }
void COddsDlg::OnCardThreeClubs() { OnCardClicked(29); }
void COddsDlg::OnCardFourClubs() { OnCardClicked(30); }
void COddsDlg::OnCardFiveClubs() { OnCardClicked(31); }
void COddsDlg::OnCardSixClubs() { OnCardClicked(32); }
void COddsDlg::OnCardSevenClubs() { OnCardClicked(33); }
void COddsDlg::OnCardEightClubs() { OnCardClicked(34); }
void COddsDlg::OnCardNineClubs() { OnCardClicked(35); }
void COddsDlg::OnCardTenClubs() { OnCardClicked(36); }
void COddsDlg::OnCardJackClubs() { OnCardClicked(37); }
void COddsDlg::OnCardQueenClubs() { OnCardClicked(38); }
void COddsDlg::OnCardKingClubs() { OnCardClicked(39); }
// Hearts, suit 3, take 40..52.
void COddsDlg::OnCardAceHearts() { OnCardClicked(40); }
void COddsDlg::OnCardTwoHearts() { OnCardClicked(41); }
void COddsDlg::OnCardThreeHearts() { OnCardClicked(42); }
void COddsDlg::OnCardFourHearts() { OnCardClicked(43); }
void COddsDlg::OnCardFiveHearts() { OnCardClicked(44); }
void COddsDlg::OnCardSixHearts() { OnCardClicked(45); }
void COddsDlg::OnCardSevenHearts() { OnCardClicked(46); }
void COddsDlg::OnCardEightHearts() { OnCardClicked(47); }
void COddsDlg::OnCardNineHearts() { OnCardClicked(48); }
void COddsDlg::OnCardTenHearts() { OnCardClicked(49); }
void COddsDlg::OnCardJackHearts() { OnCardClicked(50); }
void COddsDlg::OnCardQueenHearts() { OnCardClicked(51); }
void COddsDlg::OnCardKingHearts() { OnCardClicked(52); }
