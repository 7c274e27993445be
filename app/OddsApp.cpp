#include "app/OddsApp.h"

#include "ui/main/OddsDlg.h"

BEGIN_MESSAGE_MAP(COddsApp, CWinApp)
    ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

// Null: message boxes are titled after the program file.
COddsApp::COddsApp()
    : CWinApp(nullptr)
{
}

BOOL COddsApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControls();
    // The dialog holds the hand-rank table by value, complete before any window exists.
    COddsDlg dialog(nullptr);
    m_pMainWnd = &dialog;
    dialog.DoModal();
    return FALSE;
}
