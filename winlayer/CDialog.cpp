#include "winlayer/CDialog.h"

#include "winlayer/CWinApp.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/DialogBuilder.h"
#include "winlayer/core/DialogWindow.h"
#include "winlayer/core/ModalRun.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_templateId(templateId)
    , m_pParentWnd(parent)
{
}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal()
{
    const winlayer::DialogTemplate* dialogTemplate = winlayer::FindDialogTemplate(int(m_templateId));
    if (!dialogTemplate || m_hWnd)
        return -1;

    winlayer::Window* owner = DefaultOwner();

    winlayer::ModalRun run(winlayer::BuildDialog(*dialogTemplate), owner);
    winlayer::DialogWindow& window = run.Dialog();
    SubclassWindow(&window);
    // At the template's place, whole inside the work area, before the dialog
    // lays itself out: a layout keeps the window's corner, and on its own
    // would keep only the caption clear of a panel along the top.
    window.PlaceInsideWorkArea();

    winlayer::PixelRect placed = window.Rect();
    winlayer::Send(window, WM_INITDIALOG, 0, 0);
    if (window.EndRequested())
        return window.Result();

    if (owner && window.Rect() == placed)
        window.PlaceCentredOver(owner->Rect());
    else
        window.Place(window.Rect());  // where the template or the dialog itself put it
    return run.ShowAndServe();
}

winlayer::Window* CDialog::DefaultOwner() const
{
    if (m_pParentWnd)
        return m_pParentWnd->m_hWnd ? &m_pParentWnd->m_hWnd->TopLevel() : nullptr;
    CWnd* mainWnd = AfxGetMainWnd();
    if (mainWnd == this)
        return nullptr;  // the main dialog itself has no owner
    // Modal to the window the user works in (the main window, or a dialog
    // above it); the main window while nothing is shown yet.
    if (winlayer::Window* active = winlayer::Desktop::The().ActiveWindow())
        return active;
    return mainWnd && mainWnd->m_hWnd ? &mainWnd->m_hWnd->TopLevel() : nullptr;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    BOOL focusDefault = OnInitDialog();
    if (focusDefault && m_hWnd) {
        if (winlayer::DialogWindow* dialog = m_hWnd->AsDialog())
            dialog->SetFocus(dialog->FirstTabStop());
    }
    return focusDefault;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result)
{
    if (!m_hWnd)
        return;
    if (winlayer::DialogWindow* dialog = m_hWnd->AsDialog())
        dialog->RequestEnd(result);
}

BOOL CDialog::OnCmdMsg(UINT id, UINT code)
{
    if (CWnd::OnCmdMsg(id, code))
        return TRUE;
    // Commands the dialog does not handle go on to the application (F1's ID_HELP).
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, code);
}
