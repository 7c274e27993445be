#pragma once
// A push button. A click is a press and a release inside the button while it
// is enabled and visible; it tells the parent with BN_CLICKED. Owner-drawn
// buttons ask their parent to draw them (WM_DRAWITEM), which hands the
// drawing to the bound CButton.

#include "winlayer/core/Window.h"

namespace winlayer {

class ButtonControl final : public Window {
public:
    ButtonControl(int id, std::uint32_t style, std::uint32_t exStyle, const PixelRect& rect, std::string text);

    bool IsOwnerDrawn() const { return (Style() & 0x0Fu) == BS_OWNERDRAW; }
    bool IsBeingPressed() const { return m_pressed; }
    // The click itself, as a press and release or Space produce it.
    void Click();
    // The press ends without a click: the button is drawn up again.
    void CancelPress();

    LRESULT DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void PaintDefault(Painter& painter) override;

private:
    void PressEvent();
    void ReleaseEvent(int x, int y);

    bool m_pressed = false;
    bool m_tracking = false;
};

}  // namespace winlayer
