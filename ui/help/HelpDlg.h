#pragma once
// The help window: one help page at a time over the whole client area, the
// flag row along the top edge (one flag button per language) and OK near the
// bottom. A flag click shows that flag's language; the window opens on the
// English page every time, since nothing of it outlives one opening.
//
// OK and Enter end it with IDOK, Esc and the close box with IDCANCEL, both
// through CDialog: the class handles neither itself.

#include "winlayer/Afx.h"

class CHelpDlg : public CDialog {
public:
    // The parent may be null: the application's main window then owns the
    // help window while it runs.
    explicit CHelpDlg(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

    // One handler per flag button, in the order of the flag row.
    afx_msg void OnSweden();
    afx_msg void OnUnitedKingdom();
    afx_msg void OnFinland();
    afx_msg void OnFrance();
    afx_msg void OnRussia();
    afx_msg void OnHungary();
    afx_msg void OnEgypt();
    afx_msg void OnItaly();
    afx_msg void OnGermany();
    afx_msg void OnJapan();
    afx_msg void OnIsrael();
    afx_msg void OnChina();
    afx_msg void OnSKorea();
    afx_msg void OnSpain();

    // Has the fifteen buttons drawn again over the page just shown.
    void RedrawButtons();

    DECLARE_MESSAGE_MAP()

    CStatic m_picture;  // the page control: shows m_pageBitmap's page, owns nothing
    CBitmapButton m_btnOK;
    CBitmapButton m_flagChina;
    CBitmapButton m_flagEgypt;
    CBitmapButton m_flagFinland;
    CBitmapButton m_flagIsrael;
    CBitmapButton m_flagItaly;
    CBitmapButton m_flagJapan;
    CBitmapButton m_flagHungary;
    CBitmapButton m_flagRussia;
    CBitmapButton m_flagUnitedKingdom;
    CBitmapButton m_flagSKorea;
    CBitmapButton m_flagSpain;
    CBitmapButton m_flagSweden;
    CBitmapButton m_flagFrance;
    CBitmapButton m_flagGermany;
    CBitmap m_pageBitmap;  // the page shown, the only one held; empty after a failed load

private:
    // Replaces the page shown by help page `page`.
    void ShowPage(int page);
};
