/*
 * Connects CWnd objects to windows of the window tree. An object either binds to a window with
 * SubclassWindow and becomes its message handler, or is a view that FromHandle makes on demand and
 * stores on a window with no bound object. Messages arrive through DispatchMessage, reach the
 * message map via WindowProc and OnWndMsg, and fall through to the window's default procedure; the
 * window reports its end through WindowDestroyed.
 */
#include "winlayer/CWnd.h"

#include "winlayer/CButton.h"
#include "winlayer/CStatic.h"
#include "winlayer/CWinApp.h"
#include "winlayer/DataExchange.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/DialogWindow.h"
#include "winlayer/core/Window.h"

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd()
{
    // The font is borrowed from the window, so it is detached rather than released along with
    // m_fontView.
    m_fontView.Detach();
    // A bound object unbinds itself so the window keeps no pointer to it; a view never bound
    // itself and leaves the window alone.
    if (m_hWnd && !m_isView && m_hWnd->Attached() == this)
        m_hWnd->Attach(nullptr);
}

std::unique_ptr<CWnd> CWnd::MakeView(winlayer::Window& window)
{
    std::unique_ptr<CWnd> view;
    // The subclass follows the window's kind, so callers may cast a Button's wrapper to CButton
    // and a Static's to CStatic.
    switch (window.GetKind()) {
    case winlayer::Window::Kind::Button:
        view = std::make_unique<CButton>();
        break;
    case winlayer::Window::Kind::Static:
        view = std::make_unique<CStatic>();
        break;
    default:
        view = std::make_unique<CWnd>();
        break;
    }
    view->m_hWnd = &window;
    view->m_isView = true;
    return view;
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (!window)
        return nullptr;
    if (auto* attached = dynamic_cast<CWnd*>(window->Attached()))
        return attached;
    if (!window->View())
        window->SetView(MakeView(*window));
    return static_cast<CWnd*>(window->View());  // views are made here alone
}

void CWnd::WindowDestroyed()
{
    m_hWnd = nullptr;
    // Views stop once the handle is cleared: they neither clear the main window nor get
    // PostNcDestroy.
    if (m_isView)
        return;
    // Clearing the application's main window lets Run's loop and AfxGetMainWnd see that it is
    // gone.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    PostNcDestroy();
}

CWnd* CWnd::GetDlgItem(int id) const
{
    if (!m_hWnd)
        return nullptr;
    return FromHandle(m_hWnd->ChildById(id));
}

int CWnd::GetDlgCtrlID() const
{
    return m_hWnd ? m_hWnd->Id() : 0;
}

CWnd* CWnd::GetParent() const
{
    return m_hWnd ? FromHandle(m_hWnd->Parent()) : nullptr;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    if (!m_hWnd)
        return;
    // Width and height become right and bottom: MoveWindow(10, 20, 100, 50) gives {10, 20, 110,
    // 70}.
    winlayer::PixelRect rect{x, y, x + width, y + height};
    if (m_hWnd->IsTopLevel())
        m_hWnd->Place(rect);
    else
        m_hWnd->SetRect(rect);
    if (repaint)
        winlayer::Desktop::The().Invalidate(*m_hWnd);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    if (!rect)
        return;
    winlayer::PixelRect r = m_hWnd ? m_hWnd->RectOnScreen() : winlayer::PixelRect{};
    *rect = RECT{r.left, r.top, r.right, r.bottom};
}

void CWnd::GetClientRect(LPRECT rect) const
{
    if (!rect)
        return;
    winlayer::PixelRect r = m_hWnd ? m_hWnd->ClientRect() : winlayer::PixelRect{};
    *rect = RECT{r.left, r.top, r.right, r.bottom};
}

BOOL CWnd::ShowWindow(int showCommand)
{
    if (!m_hWnd)
        return FALSE;
    bool was = m_hWnd->IsVisible();
    switch (UINT(showCommand)) {
    case SW_HIDE:
        m_hWnd->SetVisible(false);
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        m_hWnd->SetVisible(true);
        if (m_hWnd->IsTopLevel())
            m_hWnd->SetIconic(true);
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        m_hWnd->SetVisible(true);
        m_hWnd->SetIconic(false);
        break;
    default:
        m_hWnd->SetVisible(true);
        break;
    }
    return was ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_hWnd)
        return FALSE;
    bool wasEnabled = m_hWnd->SetEnabled(enable != FALSE);
    // SetEnabled reports the old state, turned round here to say whether the window was disabled:
    // disabling an enabled window returns FALSE.
    return wasEnabled ? FALSE : TRUE;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_hWnd && m_hWnd->IsShown();
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_hWnd && m_hWnd->IsEnabled();
}

BOOL CWnd::IsIconic() const
{
    return m_hWnd && m_hWnd->IsIconic();
}

void CWnd::Invalidate(BOOL)
{
    // The erase flag is ignored; the area is painted at the next flush, while UpdateWindow draws
    // the top-level window's pending areas now.
    if (m_hWnd)
        winlayer::Desktop::The().Invalidate(*m_hWnd);
}

void CWnd::UpdateWindow()
{
    if (m_hWnd)
        winlayer::Desktop::The().Flush(m_hWnd->TopLevel());
}

CWnd* CWnd::SetFocus()
{
    if (!m_hWnd)
        return nullptr;
    // Focus is kept by the dialog the window belongs to; outside a dialog nothing changes and null
    // comes back, and a dialog asked to focus itself keeps its current focus.
    winlayer::DialogWindow* dialog = m_hWnd->TopLevel().AsDialog();
    if (!dialog)
        return nullptr;
    CWnd* previous = FromHandle(dialog->Focus());
    if (m_hWnd != dialog)
        dialog->SetFocus(m_hWnd);
    return previous;
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    if (m_hWnd)
        m_hWnd->SetFont(font ? HFONT(*font) : nullptr, redraw != FALSE);
}

CFont* CWnd::GetFont() const
{
    if (!m_hWnd || !m_hWnd->Font())
        return nullptr;
    // Detach comes first because Attach fails while a handle is held; the returned object reflects
    // the font at this call and is reused by the next one.
    m_fontView.Detach();
    m_fontView.Attach(m_hWnd->Font());
    return &m_fontView;
}

void CWnd::SetWindowText(LPCTSTR text)
{
    if (m_hWnd)
        m_hWnd->SetText(text ? text : "");
}

void CWnd::GetWindowText(CString& text) const
{
    text = m_hWnd ? CString(m_hWnd->Text()) : CString();
}

int CWnd::GetWindowText(LPTSTR buffer, int size) const
{
    if (!buffer || size <= 0)
        return 0;
    const std::string text = m_hWnd ? m_hWnd->Text() : std::string();
    // At most size - 1 characters are copied, leaving room for the terminator: "Hello" into a
    // buffer of 4 gives "Hel" and returns 3.
    int count = std::min(int(text.size()), size - 1);
    text.copy(buffer, std::size_t(count));
    buffer[count] = '\0';
    return count;
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    return m_hWnd ? m_hWnd->SetIcon(icon, bigIcon != FALSE) : nullptr;
}

HICON CWnd::GetIcon(BOOL bigIcon) const
{
    return m_hWnd ? m_hWnd->Icon(bigIcon != FALSE) : nullptr;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd ? winlayer::Send(*m_hWnd, message, wParam, lParam) : 0;
}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::SubclassWindow(HWND window)
{
    // Fails for a null window, an object already bound, or a window bound to another object.
    if (!window || m_hWnd || window->Attached())
        return FALSE;
    m_hWnd = window;
    window->Attach(this);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    if (!parent || !parent->m_hWnd)
        return FALSE;
    return SubclassWindow(parent->m_hWnd->ChildById(int(id)));
}

HWND CWnd::UnsubclassWindow()
{
    HWND window = m_hWnd;
    if (window && window->Attached() == this)
        window->Attach(nullptr);
    m_hWnd = nullptr;
    return window;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    winlayer::Window& window = *m_hWnd;
    // Only top-level windows are taken down; for a child the call changes nothing and returns
    // TRUE.
    if (window.IsTopLevel()) {
        // A modal dialog's run ends with its window; its owner then takes input again.
        if (winlayer::DialogWindow* dialog = window.AsDialog(); dialog && !dialog->EndRequested())
            dialog->RequestEnd(-1);
        window.SetVisible(false);
        window.DestroySubtree();
        winlayer::Desktop::The().RemoveTopLevel(window);
    }
    return TRUE;
}

LRESULT CWnd::DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Saving and restoring the current message lets a handler that sends another message to the
    // same object come back to a Default that still sees its own message.
    CurrentMessage saved = m_current;
    m_current = {message, wParam, lParam};
    LRESULT result = WindowProc(message, wParam, lParam);
    m_current = saved;
    return result;
}

bool CWnd::LeavesPaintingToWindow() const
{
    return !winlayer::FindMessageEntry(GetMessageMap(), WM_PAINT, 0, 0);
}

LRESULT CWnd::Default()
{
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // WM_COMMAND goes to command routing ahead of the map, and *result is left as the caller set
    // it.
    if (message == WM_COMMAND)
        return OnCommand(wParam, lParam);
    if (const auto* entry = winlayer::FindMessageEntry(GetMessageMap(), message, 0, 0)) {
        *result = entry->invoke(this, wParam, lParam);
        return TRUE;
    }
    // Reached only when the map has no WM_DRAWITEM entry; the item goes back to its control's
    // bound object, while a control with only a view gets nothing.
    if (message == WM_DRAWITEM) {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        CWnd* control = item && item->hwndItem ? dynamic_cast<CWnd*>(item->hwndItem->Attached()) : nullptr;
        if (control)
            return control->OnChildNotify(message, wParam, lParam, result);
    }
    return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd ? m_hWnd->DefaultProcedure(message, wParam, lParam) : 0;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    // The low word is the command id and the high word the notification code: wParam 0x00010005
    // gives id 5, code 1.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

void CWnd::OnPaint()
{
    // Default replays m_current, so these handlers forward the message being dispatched; outside
    // any dispatch it passes message 0.
    Default();
}

void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}

void CWnd::OnGetMinMaxInfo(MINMAXINFO*)
{
    Default();
}

HCURSOR CWnd::OnQueryDragIcon()
{
    return reinterpret_cast<HCURSOR>(Default());
}
