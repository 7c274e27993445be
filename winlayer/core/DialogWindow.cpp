/*
 * Builds dialog behaviour on top of Window. It tracks which child has the focus and steps the
 * focus through tab stops in child order. It turns dialog keys and WM_CLOSE into WM_COMMAND
 * messages sent to itself, and it carries out minimize, maximize and restore. It never ends a
 * modal run by itself: RequestEnd only records the flag and result, which the caller reads back
 * through EndRequested and Result.
 */
#include "winlayer/core/DialogWindow.h"

#include "winlayer/core/ButtonControl.h"
#include "winlayer/core/DeviceContext.h"
#include "winlayer/core/GdiObjects.h"
#include "winlayer/core/WindowHost.h"
#include "winlayer/graphics/ClassicColours.h"
#include "winlayer/graphics/Painter.h"

namespace winlayer {

DialogWindow::DialogWindow(int templateId, std::uint32_t style, std::uint32_t exStyle, const PixelRect& rect, std::string caption)
    : Window(Kind::Dialog, 0, style & ~WS_VISIBLE, exStyle, rect, std::move(caption))
    , m_templateId(templateId)
{
}

void DialogWindow::SetFocus(Window* control)
{
    if (control == m_focus)
        return;
    Window* previous = m_focus;
    // The focus changes before either message goes out, so a handler that asks Focus() already
    // sees the new control. The losing control hears first, and each message names the other
    // window.
    m_focus = control;
    if (previous) {
        Send(*previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(control), 0);
        previous->Invalidate();
    }
    if (control) {
        Send(*control, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
        control->Invalidate();
    }
}

Window* DialogWindow::FirstTabStop() const
{
    for (const auto& child : Children()) {
        if (child->IsTabStop())
            return child.get();
    }
    return nullptr;
}

void DialogWindow::MoveFocus(bool backwards)
{
    const auto& children = Children();
    int count = int(children.size());
    if (count == 0)
        return;
    int start = -1;
    for (int i = 0; i < count; ++i) {
        if (children[i].get() == m_focus)
            start = i;
    }
    int step = backwards ? -1 : 1;
    // With no focus the walk starts just outside the list, so going forwards its first step lands
    // on child 0 and going backwards on the last child. With four children and the focus on child
    // 1, Shift+Tab tries child 0, then 3, then 2 and finally 1 itself.
    int index = start < 0 ? (backwards ? count : -1) : start;
    for (int tries = 0; tries < count; ++tries) {
        index = (index + step + count) % count;
        if (children[index]->IsTabStop()) {
            SetFocus(children[index].get());
            return;
        }
    }
}

void DialogWindow::FocusLeaving(Window& control)
{
    if (m_focus != &control)
        return;
    MoveFocus(false);
    if (m_focus == &control)
        SetFocus(nullptr);  // nothing else can take it
}

void DialogWindow::HandleKey(UINT virtualKey, bool shift)
{
    switch (virtualKey) {
    case VK_TAB:
        MoveFocus(shift);
        break;
    case VK_RETURN:
        // No control here is a default push button: Enter always means OK.
        SendCommand(IDOK);
        break;
    case VK_ESCAPE:
        SendCommand(IDCANCEL);
        break;
    case VK_SPACE:
        // Only a live ButtonControl is clicked; Space on any other focused control does nothing.
        if (auto* button = dynamic_cast<ButtonControl*>(m_focus); button && button->IsLive())
            button->Click();
        break;
    case VK_F1:
        Send(*this, WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
        break;
    default:
        break;
    }
}

void DialogWindow::SendCommand(UINT id)
{
    // lParam is the child with that id, or null when the dialog has none.
    Window* control = ChildById(int(id));
    Send(*this, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

void DialogWindow::RequestEnd(INT_PTR result)
{
    m_endRequested = true;
    m_result = result;
}

LRESULT DialogWindow::DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        SendCommand(IDCANCEL);
        return 0;
    case WM_SYSCOMMAND:
        return SystemCommand(UINT(wParam));
    case WM_ICONERASEBKGND:
        if (auto* context = reinterpret_cast<DeviceContext*>(wParam))
            context->painter.FillRect(context->painter.Clip(), classic::kFace);
        return 1;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LRESULT>(Icon(true));
    case WM_GETMINMAXINFO:
        return 0;
    default:
        return Window::DefaultProcedure(message, wParam, lParam);
    }
}

LRESULT DialogWindow::SystemCommand(UINT command)
{
    // The low four bits are masked off, so SC_MAXIMIZE | HTCAPTION from a caption double click
    // acts as SC_MAXIMIZE.
    switch (command & 0xFFF0u) {
    case SC_CLOSE:
        Send(*this, WM_CLOSE);
        break;
    case SC_MINIMIZE:
        if (Style() & WS_MINIMIZEBOX)
            SetIconic(true);
        break;
    case SC_MAXIMIZE:
        if ((Style() & WS_MAXIMIZEBOX) && !m_zoomed) {
            SetIconic(false);
            // The rectangle is saved before the resize so that SC_RESTORE can put the window back.
            m_restoreRect = Rect();
            m_zoomed = true;
            InvalidateFrame();  // the box turns into the restore box
            SetRect(WindowHost::The().WorkArea());
        }
        break;
    case SC_RESTORE:
        SetIconic(false);
        if (m_zoomed) {
            m_zoomed = false;
            InvalidateFrame();
            Place(m_restoreRect);
        }
        break;
    default:
        break;
    }
    return 0;
}

void DialogWindow::PaintDefault(Painter& painter)
{
    if (!IsIconic())
        return;  // the face was erased before the paint; controls paint themselves
    painter.FillRect(painter.Clip(), classic::kFace);
    if (const GdiIcon* icon = LiveIcon(Icon(true)))
        painter.DrawIcon(icon->icon, 0, 0);
}

}  // namespace winlayer
