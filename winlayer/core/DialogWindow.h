#pragma once
// A dialog: a top-level window that keeps the keyboard focus among its
// controls, answers the dialog keys and ends its modal run on request.

#include "winlayer/core/Window.h"

namespace winlayer {

class DialogWindow final : public Window {
public:
    DialogWindow(int templateId, std::uint32_t style, std::uint32_t exStyle, const PixelRect& rect, std::string caption);

    int TemplateId() const { return m_templateId; }
    DialogWindow* AsDialog() override { return this; }

    Window* Focus() const override { return m_focus; }
    void SetFocus(Window* control) override;
    // The first control that can take the focus, in tab order.
    Window* FirstTabStop() const;
    void MoveFocus(bool backwards);
    // The control is being disabled or hidden: the focus moves on.
    void FocusLeaving(Window& control) override;

    // Enter, Esc, Tab, Shift+Tab, Space and F1, as a dialog answers them.
    void HandleKey(UINT virtualKey, bool shift);

    void RequestEnd(INT_PTR result);
    bool EndRequested() const { return m_endRequested; }
    INT_PTR Result() const { return m_result; }

    LRESULT DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool IsZoomed() const override { return m_zoomed; }

protected:
    void PaintDefault(Painter& painter) override;

private:
    void SendCommand(UINT id);
    LRESULT SystemCommand(UINT command);

    int m_templateId;
    Window* m_focus = nullptr;
    bool m_endRequested = false;
    INT_PTR m_result = 0;
    PixelRect m_restoreRect;
    bool m_zoomed = false;
};

}  // namespace winlayer
