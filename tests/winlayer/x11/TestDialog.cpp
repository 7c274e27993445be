#include "TestDialog.h"

#include <cstdio>

#include "fixtures/ids.h"

CTestApp theApp;

namespace {

void Report(const char* format, auto... values)
{
    std::printf(format, values...);
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

BOOL CTestApp::InitInstance()
{
    CTestDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    return FALSE;
}

BEGIN_MESSAGE_MAP(CTestDlg, CDialog)
    ON_BN_CLICKED(IDC_MESSAGE, OnMessage)
    ON_BN_CLICKED(IDC_RESIZE, OnResize)
    ON_BN_CLICKED(IDC_MOVE, OnMove)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

CTestDlg::CTestDlg()
    : CDialog(IDD_X11_TEST)
{
    m_hIcon = AfxGetApp()->LoadIcon(IDI_APP);
}

BOOL CTestDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    return TRUE;
}

void CTestDlg::OnOK()
{
    Report("ok");  // like the program's main window, Enter does not end it
}

void CTestDlg::OnCancel()
{
    Report("cancel");
    CDialog::OnCancel();
}

void CTestDlg::OnMessage()
{
    int result = AfxMessageBox("Hello from the display test.");
    Report("message box closed %d", result);
}

// Changes the outer size with the top-left corner kept, as the program's
// layouts do.
void CTestDlg::OnResize()
{
    CRect rect;
    GetWindowRect(&rect);
    m_enlarged = !m_enlarged;
    int width = m_enlarged ? 420 : 310;
    int height = m_enlarged ? 260 : 185;
    MoveWindow(rect.left, rect.top, width, height);
    ReportPlace("resize");
}

// Moves the window right and down by a few pixels, its size kept.
void CTestDlg::OnMove()
{
    CRect rect;
    GetWindowRect(&rect);
    MoveWindow(rect.left + 7, rect.top + 5, rect.Width(), rect.Height());
    ReportPlace("move");
}

void CTestDlg::ReportPlace(const char* what)
{
    CRect rect;
    GetWindowRect(&rect);
    Report("%s %dx%d at %d,%d", what, int(rect.Width()), int(rect.Height()), int(rect.left), int(rect.top));
}

void CTestDlg::OnSysCommand(UINT id, LPARAM lParam)
{
    // Maximize is refused, as the program's main window turns it into a layout switch.
    if ((id & 0xFFF0u) != SC_MAXIMIZE)
        CDialog::OnSysCommand(id, lParam);
    Report("syscommand 0x%X iconic %d", id, IsIconic() ? 1 : 0);
}
