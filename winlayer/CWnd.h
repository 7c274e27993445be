#pragma once
// The program's side of a window. A CWnd is attached to a window of the
// window tree (its m_hWnd) as the window's message handler when it creates it
// (dialogs) or binds it (DDX_Control); its message map then sees the window's
// messages first, and whatever it leaves goes to the window's default
// processing (Default).

#include <memory>

#include "winlayer/CCmdTarget.h"
#include "winlayer/CGdiObject.h"
#include "winlayer/CString.h"
#include "winlayer/Types.h"
#include "winlayer/core/MessageHandler.h"

class CDataExchange;

class CWnd : public CCmdTarget, public winlayer::MessageHandler {
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }
    // The object for a window: the one bound to it, else a wrapper that lives
    // as long as the window.
    static CWnd* FromHandle(HWND window);

    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;

    // Children: in the parent's client coordinates. Top-level windows: the
    // outer rectangle on the screen, caption and frame included, moved as
    // little as keeps the caption within reach (Window::Place).
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    void GetWindowRect(LPRECT rect) const;  // on the screen
    void GetClientRect(LPRECT rect) const;  // (0, 0) at the client area's corner

    BOOL ShowWindow(int showCommand);       // whether it was visible
    BOOL EnableWindow(BOOL enable = TRUE);  // whether it was disabled
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    BOOL IsIconic() const;
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    CWnd* SetFocus();

    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;  // null while the window uses the system font
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowText(LPTSTR buffer, int size) const;
    HICON SetIcon(HICON icon, BOOL bigIcon);
    HICON GetIcon(BOOL bigIcon) const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    BOOL DestroyWindow();

    HWND m_hWnd = nullptr;

    // The window's messages, and its end (winlayer::MessageHandler).
    LRESULT DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void WindowDestroyed() override;
    // True unless the message map handles WM_PAINT; a class that paints from
    // an overridden WindowProc instead says so by overriding this too.
    bool LeavesPaintingToWindow() const override;

protected:
    friend class CDataExchange;

    virtual void DoDataExchange(CDataExchange* exchange);
    // The default processing of the message being handled.
    LRESULT Default();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // A message the parent passes back to the control it concerns (WM_DRAWITEM).
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual void PostNcDestroy() {}

    afx_msg void OnPaint();
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg HCURSOR OnQueryDragIcon();

    DECLARE_MESSAGE_MAP()

private:
    // The wrapper FromHandle hands out for a window that has no CWnd of its own.
    static std::unique_ptr<CWnd> MakeView(winlayer::Window& window);

    struct CurrentMessage {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };
    CurrentMessage m_current;
    bool m_isView = false;
    mutable CFont m_fontView;  // borrows the window's font for GetFont
};
