#include "ui/help/HelpDlg.h"

#include "resources/PictureNumbers.h"
#include "resources/resource.h"
#include "ui/help/HelpFlags.h"

namespace {

using corvex::help::Flag;
namespace pictures = corvex::pictures;

// Up for the normal and focus states, down for the pressed and disabled ones:
// a focused button looks like the others.
void LoadButtonPictures(CBitmapButton& button, int up, int down)
{
    button.LoadBitmaps(UINT(up), UINT(down), UINT(up), UINT(down));
}

void LoadFlagPictures(CBitmapButton& flag, const pictures::HelpLanguage& language)
{
    LoadButtonPictures(flag, language.flagUp, language.flagDown);
}

}  // namespace

CHelpDlg::CHelpDlg(CWnd* parent)
    : CDialog(IDD_HELP_DIALOG, parent)
{
}

void CHelpDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_HELP_PAGE, m_picture);
    DDX_Control(exchange, IDOK, m_btnOK);
    DDX_Control(exchange, IDC_FLAG_CHINA, m_flagChina);
    DDX_Control(exchange, IDC_FLAG_EGYPT, m_flagEgypt);
    DDX_Control(exchange, IDC_FLAG_FINLAND, m_flagFinland);
    DDX_Control(exchange, IDC_FLAG_ISRAEL, m_flagIsrael);
    DDX_Control(exchange, IDC_FLAG_ITALY, m_flagItaly);
    DDX_Control(exchange, IDC_FLAG_JAPAN, m_flagJapan);
    DDX_Control(exchange, IDC_FLAG_HUNGARY, m_flagHungary);
    DDX_Control(exchange, IDC_FLAG_RUSSIA, m_flagRussia);
    DDX_Control(exchange, IDC_FLAG_UNITED_KINGDOM, m_flagUnitedKingdom);
    DDX_Control(exchange, IDC_FLAG_SOUTH_KOREA, m_flagSKorea);
    DDX_Control(exchange, IDC_FLAG_SPAIN, m_flagSpain);
    DDX_Control(exchange, IDC_FLAG_SWEDEN, m_flagSweden);
    DDX_Control(exchange, IDC_FLAG_FRANCE, m_flagFrance);
    DDX_Control(exchange, IDC_FLAG_GERMANY, m_flagGermany);
}

BOOL CHelpDlg::OnInitDialog()
{
    CDialog::OnInitDialog();  // binds the controls first: everything below works on them

    LoadFlagPictures(m_flagSpain, Flag("Spain"));
    LoadFlagPictures(m_flagSKorea, Flag("South Korea"));
    LoadFlagPictures(m_flagHungary, Flag("Hungary"));
    LoadFlagPictures(m_flagSweden, Flag("Sweden"));
    LoadFlagPictures(m_flagUnitedKingdom, Flag("United Kingdom"));
    LoadFlagPictures(m_flagRussia, Flag("Russia"));
    LoadFlagPictures(m_flagJapan, Flag("Japan"));
    LoadFlagPictures(m_flagItaly, Flag("Italy"));
    LoadFlagPictures(m_flagIsrael, Flag("Israel"));
    LoadFlagPictures(m_flagGermany, Flag("Germany"));
    LoadFlagPictures(m_flagFrance, Flag("France"));
    LoadFlagPictures(m_flagFinland, Flag("Finland"));
    LoadFlagPictures(m_flagEgypt, Flag("Egypt"));
    LoadFlagPictures(m_flagChina, Flag("China"));
    LoadButtonPictures(m_btnOK, pictures::kOkUp, pictures::kOkDown);

    // Every opening starts on the English page. The picture the page control
    // loaded from the template stays the control's own: it releases it with
    // the window.
    m_pageBitmap.LoadBitmap(IDB_HELP_PAGE_ENGLISH);
    m_picture.SetBitmap(HBITMAP(m_pageBitmap.GetSafeHandle()));
    return TRUE;  // the focus goes to OK, the first tab stop
}
