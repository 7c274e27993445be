#pragma once
// Data exchange between a dialog's members and its controls.

#include "winlayer/CString.h"
#include "winlayer/Types.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    // The control with this id; null when the dialog has none.
    HWND PrepareCtrl(int id) const;

    BOOL m_bSaveAndValidate;  // TRUE: from the controls to the members
    CWnd* m_pDlgWnd;
};

// Binds the member to the control once; later exchanges leave it bound.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
// The control's text to the string (saving) or the string to the control.
void DDX_Text(CDataExchange* exchange, int id, CString& value);
