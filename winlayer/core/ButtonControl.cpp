/*
 * Tracks a press from button down to button up and paints the button. m_tracking records that the
 * press began on this button, and m_pressed draws it sunken. A release inside the client area
 * clicks, which sends BN_CLICKED to the parent, while a capture change cancels the press. Painting
 * either hands a DRAWITEMSTRUCT to the parent or draws the face, edge, centred text and focus
 * frame itself.
 */
#include "winlayer/core/ButtonControl.h"

#include <utility>

#include "winlayer/core/DeviceContext.h"
#include "winlayer/core/GdiObjects.h"
#include "winlayer/graphics/ClassicColours.h"
#include "winlayer/graphics/Painter.h"

namespace winlayer {

ButtonControl::ButtonControl(int id, std::uint32_t style, std::uint32_t exStyle, const PixelRect& rect, std::string text)
    : Window(Kind::Button, id, style, exStyle, rect, std::move(text))
{
}

// The check is repeated here because Click can be reached without a release, and a button that is
// not live notifies nothing.
void ButtonControl::Click()
{
    if (!IsLive())
        return;
    NotifyParent(BN_CLICKED);
}

void ButtonControl::CancelPress()
{
    m_tracking = false;
    // Repaints only if the button was drawn down, so a cancel without a press marks nothing.
    if (!std::exchange(m_pressed, false))
        return;
    Invalidate();
}

LRESULT ButtonControl::DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CAPTURECHANGED:
        CancelPress();
        return 0;
    case WM_LBUTTONDOWN:
        PressEvent();
        return 0;
    case WM_LBUTTONUP:
        // The position is two signed 16-bit halves of lParam, so a release left of or above the
        // button gives negative coordinates that fail the Contains test.
        ReleaseEvent(static_cast<std::int16_t>(LOWORD(std::uintptr_t(lParam))),
                     static_cast<std::int16_t>(HIWORD(std::uintptr_t(lParam))));
        return 0;
    default:
        return Window::DefaultProcedure(message, wParam, lParam);
    }
}

void ButtonControl::PressEvent()
{
    if (!IsLive())
        return;
    // Only a tab stop takes the focus when pressed.
    if (Style() & WS_TABSTOP)
        TopLevel().SetFocus(this);
    m_tracking = true;
    m_pressed = true;
    Invalidate();
}

void ButtonControl::ReleaseEvent(int x, int y)
{
    // A release whose press was never seen here, or was cancelled, does not click.
    if (!m_tracking)
        return;
    m_tracking = false;
    m_pressed = false;
    Invalidate();
    // Dragging off the button before releasing draws it up again without a click.
    if (ClientRect().Contains(x, y))
        Click();
}

void ButtonControl::PaintDefault(Painter& painter)
{
    PixelRect area = ClientRect();
    if (IsOwnerDrawn()) {
        DRAWITEMSTRUCT item;
        item.CtlType = ODT_BUTTON;
        item.CtlID = UINT(Id());
        item.itemAction = ODA_DRAWENTIRE;
        // For example, a button that is pressed, focused and enabled gets ODS_SELECTED |
        // ODS_FOCUS.
        item.itemState = (m_pressed ? ODS_SELECTED : 0) | (HasFocus() ? ODS_FOCUS : 0) | (IsEnabled() ? 0 : ODS_DISABLED);
        item.hwndItem = this;
        item.hDC = PaintContext();
        item.rcItem = RECT{area.left, area.top, area.right, area.bottom};
        // An owner-drawn button with no parent is left unpainted.
        if (Parent())
            Send(*Parent(), WM_DRAWITEM, WPARAM(Id()), reinterpret_cast<LPARAM>(&item));
        return;
    }
    painter.FillRect(area, classic::kFace);
    painter.DrawEdge(area, m_pressed);
    const GdiFont* font = LiveFont(Font());
    auto system = Font::System();
    const winlayer::Font& face = font ? *font->font : *system;
    // Centres the text vertically by hand: a 40-pixel area with a 16-pixel line starts the text 12
    // pixels down.
    PixelRect textArea{area.left, area.top + (area.Height() - face.LineHeight()) / 2, area.right, area.bottom};
    painter.DrawTextCentred(face, textArea, Text(), IsEnabled() ? classic::kText : classic::kGrayText);
    // The focus frame is inset 3 pixels from each edge.
    if (HasFocus())
        painter.DrawFrame({area.left + 3, area.top + 3, area.right - 3, area.bottom - 3}, classic::kText);
}

}  // namespace winlayer
