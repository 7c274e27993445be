/*
 * Moves data between a dialog's members and its controls, found by id among the dialog window's
 * children; without a dialog window or a matching control every exchange does nothing.
 */
#include "winlayer/DataExchange.h"

#include "winlayer/CWnd.h"
#include "winlayer/core/Window.h"

HWND CDataExchange::PrepareCtrl(int id) const
{
    if (!m_pDlgWnd || !m_pDlgWnd->m_hWnd)
        return nullptr;
    return m_pDlgWnd->m_hWnd->ChildById(id);
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    if (!exchange || control.m_hWnd)
        return;
    control.SubclassWindow(exchange->PrepareCtrl(id));
}

void DDX_Text(CDataExchange* exchange, int id, CString& value)
{
    HWND window = exchange ? exchange->PrepareCtrl(id) : nullptr;
    if (!window)
        return;
    if (exchange->m_bSaveAndValidate)
        value = CString(window->Text());
    else
        CWnd::FromHandle(window)->SetWindowText(value);
}
