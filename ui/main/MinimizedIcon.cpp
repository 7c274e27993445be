// The picture of the minimized window: the program's icon, centred.

#include "ui/main/OddsDlg.h"

#include "ui/main/IconPlacement.h"

void COddsDlg::OnPaint()
{
    // Only a minimized window draws the icon; otherwise the dialog paints as usual.
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    int iconWidth = GetSystemMetrics(SM_CXICON);
    int iconHeight = GetSystemMetrics(SM_CYICON);
    CRect client;
    GetClientRect(&client);
    // A client 37 wide and an icon 32 wide give x = (37 - 32 + 1) / 2 = 3.
    POINT corner = corvex::CentredIconCorner(client.Width(), client.Height(), iconWidth, iconHeight);
    dc.DrawIcon(corner.x, corner.y, m_hIcon);
}

HCURSOR COddsDlg::OnQueryDragIcon()
{
    return m_hIcon;
}
