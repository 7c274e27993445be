#pragma once
// The main window: the card panel, the ten seats with their twenty card
// places, the result labels and the command buttons. It owns everything a run
// works with: the hand-rank table, the deal (which card sits in which seat
// slot, the next free slot, the lock set by a count) and the layout in force.
//
// Seat k (1..10) holds seat slots 2k - 1 and 2k; arrays by slot are indexed
// by slot - 1, arrays by player by player - 1, and m_cardButtonTable by the
// card number itself (entry 0 belongs to no card).

#include "equity/Card.h"
#include "evaluation/HandRankTable.h"
#include "resource.h"
#include "winlayer/Afx.h"

class COddsDlg : public CDialog {
public:
    static constexpr int kPlayerCount = 10;
    static constexpr int kSlotCount = 2 * kPlayerCount;
    static constexpr int kCardCount = 52;
    // m_layoutMode
    static constexpr int kCompactLayout = 0;
    static constexpr int kTableLayout = 1;

    explicit COddsDlg(CWnd* parent = nullptr);

    // The seat button of seat slot index 0..19; null for any other index.
    CBitmapButton* GetSeatButton(int slotIndex);
    // The result label of player 1..10; null for any other number.
    CStatic* GetResultLabel(int player);
    // The card panel's button of card number 1..52; null for any other number.
    CBitmapButton* GetCardButton(int cardNumber);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // Enter neither ends the main window nor changes anything.
    void OnOK() override {}

    // Start-up.
    void LoadCardPanelBitmaps();
    void BuildCardButtonTable();
    void CreateFonts();

    // A new deal, in the layout of m_layoutMode.
    void ResetDeal();
    void ClearResults();
    void EnableCardButtons();
    void ApplyTableLayout(CRect windowRect);
    void ApplyCompactLayout(CRect windowRect);

    // Dealing.
    void DealCard(CBitmapButton* seatButton, int cardNumber);
    void SetSeatFaceLarge(CBitmapButton* seatButton, int cardNumber);
    void SetSeatFaceSmall(CBitmapButton* seatButton, int cardNumber);

    // Commands and window messages.
    afx_msg void OnCalculate();
    afx_msg void OnUndo();
    afx_msg void OnNew();
    afx_msg void OnMode();
    afx_msg void OnHelpButton();
    afx_msg void OnHome();
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);

    // One click handler per card of the panel; each deals its own card number.
    afx_msg void OnCardAceSpades();
    afx_msg void OnCardTwoSpades();
    afx_msg void OnCardThreeSpades();
    afx_msg void OnCardFourSpades();
    afx_msg void OnCardFiveSpades();
    afx_msg void OnCardSixSpades();
    afx_msg void OnCardSevenSpades();
    afx_msg void OnCardEightSpades();
    afx_msg void OnCardNineSpades();
    afx_msg void OnCardTenSpades();
    afx_msg void OnCardJackSpades();
    afx_msg void OnCardQueenSpades();
    afx_msg void OnCardKingSpades();
    afx_msg void OnCardAceDiamonds();
    afx_msg void OnCardTwoDiamonds();
    afx_msg void OnCardThreeDiamonds();
    afx_msg void OnCardFourDiamonds();
    afx_msg void OnCardFiveDiamonds();
    afx_msg void OnCardSixDiamonds();
    afx_msg void OnCardSevenDiamonds();
    afx_msg void OnCardEightDiamonds();
    afx_msg void OnCardNineDiamonds();
    afx_msg void OnCardTenDiamonds();
    afx_msg void OnCardJackDiamonds();
    afx_msg void OnCardQueenDiamonds();
    afx_msg void OnCardKingDiamonds();
    afx_msg void OnCardAceClubs();
    afx_msg void OnCardTwoClubs();
    afx_msg void OnCardThreeClubs();
    afx_msg void OnCardFourClubs();
    afx_msg void OnCardFiveClubs();
    afx_msg void OnCardSixClubs();
    afx_msg void OnCardSevenClubs();
    afx_msg void OnCardEightClubs();
    afx_msg void OnCardNineClubs();
    afx_msg void OnCardTenClubs();
    afx_msg void OnCardJackClubs();
    afx_msg void OnCardQueenClubs();
    afx_msg void OnCardKingClubs();
    afx_msg void OnCardAceHearts();
    afx_msg void OnCardTwoHearts();
    afx_msg void OnCardThreeHearts();
    afx_msg void OnCardFourHearts();
    afx_msg void OnCardFiveHearts();
    afx_msg void OnCardSixHearts();
    afx_msg void OnCardSevenHearts();
    afx_msg void OnCardEightHearts();
    afx_msg void OnCardNineHearts();
    afx_msg void OnCardTenHearts();
    afx_msg void OnCardJackHearts();
    afx_msg void OnCardQueenHearts();
    afx_msg void OnCardKingHearts();

    DECLARE_MESSAGE_MAP()

    CBitmapButton m_btnHelp;
    CBitmapButton m_btnCalculating;  // the Calculating strip: a picture, no command
    CBitmapButton m_btnHome;
    CBitmapButton m_btnMode;         // hidden for the whole run
    CBitmapButton m_btnNew;
    CBitmapButton m_btnUndo;
    CBitmapButton m_btnCalculate;
    CStatic m_resultLabels[kPlayerCount];
    CBitmapButton m_seatButtons[kSlotCount];
    CBitmapButton m_cardButtons[kCardCount];
    CString m_resultTexts[kPlayerCount];
    CHandRankTable m_handRankTable;
    bool m_locked{};      // a count was accepted: no card is dealt until the next new deal
    int m_layoutMode;
    HICON m_hIcon;
    int m_nextSlot{};     // 1..21; the number of dealt cards is m_nextSlot - 1
    int m_dealtCardNumbers[kSlotCount]{};  // 0 marks an empty slot
    CCard m_slotCards[kSlotCount];
    CFont m_fontCards;
    CFont m_fontResults;
    CFont m_fontProcessing;
    CBitmapButton* m_cardButtonTable[kCardCount + 1]{};

private:
    // Every picture a seat shows is all four of its button's pictures: the
    // seat is disabled for good, so any one of them may be the one drawn.
    // Picture 0 keeps what the seat showed. The seat is repainted either way.
    void ShowOnSeat(CBitmapButton* seatButton, int picture);

    // Steps that both layouts take with their own values.
    void SizeWindow(CRect windowRect, int width, int height);
    void RecreateResultFont(int tenthsOfPoint, LPCTSTR faceName);
    void PlaceCardPanel(int left, int top);
    void PlaceCommandButtons(int left);
    void PlaceCalculate(int x, int y, int width, int height, BOOL repaint, int up, int down);
    void PlaceCalculatingStrip(int x, int y);

    // The body every card handler shares: deal the card unless the deal is
    // locked or all twenty slots are full.
    void OnCardClicked(int cardNumber);
};
