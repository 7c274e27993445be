#pragma once
// The dialog the display tests drive. It reports what reaches it on standard
// output, one line per event, for the driving script to wait for.

#include "winlayer/Afx.h"

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp(nullptr) {}
    BOOL InitInstance() override;
};

class CTestDlg : public CDialog {
public:
    CTestDlg();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnMessage();
    afx_msg void OnResize();
    afx_msg void OnMove();
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void ReportPlace(const char* what);

    HICON m_hIcon = nullptr;
    bool m_enlarged = false;
};
