// The main window's construction, control binding and start-up.

#include "ui/main/OddsDlg.h"

#include "PictureNumbers.h"
#include "ui/main/CardNumbers.h"
#include "ui/main/SeatControls.h"

namespace pictures = corvex::pictures;

COddsDlg::COddsDlg(CWnd* parent)
    : CDialog(IDD_MAIN_DIALOG, parent)
{
    // Every result text starts empty, so the first exchange writes blank labels.
    for (CString& text : m_resultTexts)
        text = "";
    // This one icon serves as the caption's large and small icons, the minimized picture and the
    // drag cursor.
    m_hIcon = AfxGetApp()->LoadIcon(pictures::kIcon);
    // Start-up takes the table layout, which ResetDeal applies from OnInitDialog.
    m_layoutMode = kTableLayout;
    // Seats show the card back from the start; a button takes pictures before it has a window.
    for (CBitmapButton& seat : m_seatButtons)
        seat.LoadBitmaps(pictures::kCardBackLarge, pictures::kCardBackLarge, pictures::kCardBackLarge,
                         pictures::kCardBackLarge);
}

// Binds each control member to its template id and exchanges the ten result texts. Seat and label
// ids come from the seat tables, and the arrays by player and by card are indexed by number - 1.
void COddsDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_HELP_BUTTON, m_btnHelp);
    DDX_Control(exchange, IDC_CALCULATING, m_btnCalculating);
    DDX_Control(exchange, IDC_HOME, m_btnHome);
    DDX_Control(exchange, IDC_MODE, m_btnMode);
    DDX_Control(exchange, IDC_NEW, m_btnNew);
    DDX_Control(exchange, IDC_UNDO, m_btnUndo);
    DDX_Control(exchange, IDC_CALCULATE, m_btnCalculate);
    for (int player = 1; player <= kPlayerCount; ++player)
        DDX_Control(exchange, corvex::kResultLabelIds[player - 1], m_resultLabels[player - 1]);
    for (int slot = 0; slot < kSlotCount; ++slot)
        DDX_Control(exchange, corvex::kSeatButtonIds[slot], m_seatButtons[slot]);
    for (int card = 1; card <= kCardCount; ++card)
        DDX_Control(exchange, corvex::CardButtonId(card), m_cardButtons[card - 1]);
    // UpdateData(FALSE) writes m_resultTexts into the labels, and UpdateData(TRUE) reads the
    // labels back.
    for (int player = 1; player <= kPlayerCount; ++player)
        DDX_Text(exchange, corvex::kResultLabelIds[player - 1], m_resultTexts[player - 1]);
}

BOOL COddsDlg::OnInitDialog()
{
    // The card pictures load before the base call binds the buttons, which LoadBitmaps allows.
    LoadCardPanelBitmaps();
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    // The table must be filled before CreateFonts and ResetDeal, because both reach the card
    // buttons through it.
    BuildCardButtonTable();
    CreateFonts();
    ResetDeal();

    struct CommandPictures {
        CBitmapButton& button;
        int up, down;
    };
    const CommandPictures commands[] = {
        {m_btnHelp, pictures::kHelpUp, pictures::kHelpDown},
        {m_btnNew, pictures::kNewUp, pictures::kNewDown},
        {m_btnUndo, pictures::kUndoUp, pictures::kUndoDown},
        {m_btnHome, pictures::kHomeUp, pictures::kHomeDown},
        {m_btnMode, pictures::kModeUp, pictures::kModeDown},
        {m_btnCalculating, pictures::kCalculatingIdle, pictures::kCalculatingBusy},
    };
    // The focus picture is the up picture and the disabled one the pressed one:
    // focus never shows, and a disabled button looks pressed.
    for (const CommandPictures& command : commands)
        command.button.LoadBitmaps(command.up, command.down, command.up, command.down);

    m_btnMode.ShowWindow(SW_HIDE);  // the layout switch is the maximize box
    return TRUE;
}

void COddsDlg::LoadCardPanelBitmaps()
{
    // Walks every id from IDC_SPADES_2 to IDC_HEARTS_A and turns it into its card number, which
    // picks both the button and its two faces.
    for (int id = IDC_SPADES_2; id <= IDC_HEARTS_A; ++id) {
        int card = corvex::CardNumberOfButton(id);
        int white = pictures::FaceOf(pictures::kPanelWhiteFaces, card);
        int grey = pictures::FaceOf(pictures::kPanelGreyFaces, card);
        // White is the up and focus picture and grey the pressed and disabled one, so a disabled
        // card button shows grey.
        m_cardButtons[card - 1].LoadBitmaps(white, grey, white, grey);
    }
}

void COddsDlg::BuildCardButtonTable()
{
    for (int card = 1; card <= kCardCount; ++card)
        m_cardButtonTable[card] = &m_cardButtons[card - 1];
}

void COddsDlg::CreateFonts()
{
    // A CFont that already holds a font refuses a new one, so these fonts are made once. Later
    // result font changes go through RecreateResultFont, which deletes the old font first.
    m_fontCards.CreatePointFont(128, "Tahoma");
    m_fontResults.CreatePointFont(140, "Times");
    m_fontProcessing.CreatePointFont(200, "Monotype Corsiva");
    for (int card = 1; card <= kCardCount; ++card)
        m_cardButtonTable[card]->SetFont(&m_fontCards, TRUE);
    GetDlgItem(IDC_PROCESSING)->SetFont(&m_fontProcessing, TRUE);
    for (int player = 1; player <= kPlayerCount; ++player)
        GetResultLabel(player)->SetFont(&m_fontResults, TRUE);
}
