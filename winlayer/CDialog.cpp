#include "winlayer/CDialog.h"

#include "winlayer/CWinApp.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/DialogBuilder.h"
#include "winlayer/core/DialogWindow.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

// Centres rect over the owner's outer rectangle, then shifts it to lie inside
// the work area, the left and top edges winning when it does not fit.
winlayer::PixelRect CentredOver(const winlayer::PixelRect& rect, const winlayer::PixelRect& owner,
                                const winlayer::PixelRect& workArea)
{
    int width = rect.Width();
    int height = rect.Height();
    int left = (owner.left + owner.right) / 2 - width / 2;
    int top = (owner.top + owner.bottom) / 2 - height / 2;
    if (left + width > workArea.right)
        left = workArea.right - width;
    if (left < workArea.left)
        left = workArea.left;
    if (top + height > workArea.bottom)
        top = workArea.bottom - height;
    if (top < workArea.top)
        top = workArea.top;
    return {left, top, left + width, top + height};
}

// Undoes what a modal run did to the windows, also when it is left by an exception.
class ModalRun {
public:
    ModalRun(CWnd& dialog, std::unique_ptr<winlayer::DialogWindow> window, winlayer::Window* owner)
        : m_dialog(dialog)
        , m_window(std::move(window))
        , m_owner(owner)
    {
        if (m_owner && m_owner->IsEnabled()) {
            m_owner->SetEnabled(false);
            m_reenableOwner = true;
        }
        m_window->SetOwner(m_owner);
        winlayer::Desktop::The().AddTopLevel(*m_window);
        m_dialog.SubclassWindow(m_window.get());
    }

    ~ModalRun()
    {
        // The owner comes back before the dialog goes, so it takes the activation.
        if (m_reenableOwner)
            m_owner->SetEnabled(true);
        m_window->SetVisible(false);
        m_window->DestroySubtree();
        winlayer::Desktop::The().RemoveTopLevel(*m_window);
    }

    winlayer::DialogWindow& Window() { return *m_window; }

private:
    CWnd& m_dialog;
    std::unique_ptr<winlayer::DialogWindow> m_window;
    winlayer::Window* m_owner;
    bool m_reenableOwner = false;
};

}  // namespace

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

    ModalRun run(*this, winlayer::BuildDialog(*dialogTemplate), owner);
    winlayer::DialogWindow& window = run.Window();

    winlayer::PixelRect placed = window.Rect();
    winlayer::Send(window, WM_INITDIALOG, 0, 0);
    if (window.EndRequested())
        return window.Result();

    if (owner && window.Rect() == placed)
        window.Place(CentredOver(window.Rect(), owner->Rect(), winlayer::Desktop::The().GetBackend().WorkArea()));
    else
        window.Place(window.Rect());  // where the template or the dialog itself put it
    window.SetVisible(true);

    while (!window.EndRequested()) {
        winlayer::Desktop::The().FlushAll();
        winlayer::Desktop::The().GetBackend().WaitForInput();
    }
    return window.Result();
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
