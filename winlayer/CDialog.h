#pragma once
// A modal dialog made from a dialog template of the resource bundle.

#include "winlayer/CWnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Makes the window (hidden), runs OnInitDialog, places and shows it, and
    // serves it until EndDialog or DestroyWindow; the owner is disabled
    // meanwhile. Returns the value given to EndDialog, or -1 when the window
    // cannot be made or is destroyed without one.
    virtual INT_PTR DoModal();
    // Binds and fills the controls (UpdateData(FALSE)); TRUE gives the focus
    // to the first tab stop.
    virtual BOOL OnInitDialog();
    void EndDialog(int result);

    BOOL OnCmdMsg(UINT id, UINT code) override;

protected:
    // OK: the controls' values back to the members, then the end with IDOK.
    virtual void OnOK();
    virtual void OnCancel();

    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The parent's window; without a parent, the active window.
    winlayer::Window* DefaultOwner() const;

    UINT m_templateId;
    CWnd* m_pParentWnd;
};
