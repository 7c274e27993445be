// Choosing a language: each flag button shows its language's help page.

#include "ui/help/HelpDlg.h"

#include "resources/resource.h"
#include "ui/help/HelpFlags.h"

using corvex::help::Flag;

// In the order of the flag row, left to right.
BEGIN_MESSAGE_MAP(CHelpDlg, CDialog)
    ON_BN_CLICKED(IDC_FLAG_SWEDEN, OnSweden)
    ON_BN_CLICKED(IDC_FLAG_UNITED_KINGDOM, OnUnitedKingdom)
    ON_BN_CLICKED(IDC_FLAG_FINLAND, OnFinland)
    ON_BN_CLICKED(IDC_FLAG_FRANCE, OnFrance)
    ON_BN_CLICKED(IDC_FLAG_RUSSIA, OnRussia)
    ON_BN_CLICKED(IDC_FLAG_HUNGARY, OnHungary)
    ON_BN_CLICKED(IDC_FLAG_EGYPT, OnEgypt)
    ON_BN_CLICKED(IDC_FLAG_ITALY, OnItaly)
    ON_BN_CLICKED(IDC_FLAG_GERMANY, OnGermany)
    ON_BN_CLICKED(IDC_FLAG_JAPAN, OnJapan)
    ON_BN_CLICKED(IDC_FLAG_ISRAEL, OnIsrael)
    ON_BN_CLICKED(IDC_FLAG_CHINA, OnChina)
    ON_BN_CLICKED(IDC_FLAG_SOUTH_KOREA, OnSKorea)
    ON_BN_CLICKED(IDC_FLAG_SPAIN, OnSpain)
END_MESSAGE_MAP()

void CHelpDlg::OnSweden() { ShowPage(Flag("Sweden").page); }
void CHelpDlg::OnUnitedKingdom() { ShowPage(Flag("United Kingdom").page); }
void CHelpDlg::OnFinland() { ShowPage(Flag("Finland").page); }
void CHelpDlg::OnFrance() { ShowPage(Flag("France").page); }
void CHelpDlg::OnRussia() { ShowPage(Flag("Russia").page); }
void CHelpDlg::OnHungary() { ShowPage(Flag("Hungary").page); }
void CHelpDlg::OnEgypt() { ShowPage(Flag("Egypt").page); }
void CHelpDlg::OnItaly() { ShowPage(Flag("Italy").page); }
void CHelpDlg::OnGermany() { ShowPage(Flag("Germany").page); }
void CHelpDlg::OnJapan() { ShowPage(Flag("Japan").page); }
void CHelpDlg::OnIsrael() { ShowPage(Flag("Israel").page); }
void CHelpDlg::OnChina() { ShowPage(Flag("China").page); }
void CHelpDlg::OnSKorea() { ShowPage(Flag("South Korea").page); }
void CHelpDlg::OnSpain() { ShowPage(Flag("Spain").page); }

// The page shown goes before the next is loaded, so the window never holds
// two. Until SetBitmap the page control still names the deleted page; the
// layer draws a deleted picture as no picture, and nothing paints here anyway.
// A page that fails to load leaves the control empty and the buttons usable.
void CHelpDlg::ShowPage(int page)
{
    m_pageBitmap.DeleteObject();
    m_pageBitmap.LoadBitmap(UINT(page));
    m_picture.SetBitmap(HBITMAP(m_pageBitmap.GetSafeHandle()));
    RedrawButtons();
}

// The page control lies under every button and its new page covers them.
void CHelpDlg::RedrawButtons()
{
    m_flagUnitedKingdom.Invalidate(TRUE);
    m_flagSweden.Invalidate(TRUE);
    m_flagSpain.Invalidate(TRUE);
    m_flagSKorea.Invalidate(TRUE);
    m_flagRussia.Invalidate(TRUE);
    m_flagJapan.Invalidate(TRUE);
    m_flagItaly.Invalidate(TRUE);
    m_flagIsrael.Invalidate(TRUE);
    m_flagHungary.Invalidate(TRUE);
    m_flagGermany.Invalidate(TRUE);
    m_flagFrance.Invalidate(TRUE);
    m_flagFinland.Invalidate(TRUE);
    m_flagEgypt.Invalidate(TRUE);
    m_flagChina.Invalidate(TRUE);
    m_btnOK.Invalidate(TRUE);
}
