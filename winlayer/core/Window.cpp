/*
 * Implements the window tree node: parent links and owned children, visibility and enabling,
 * geometry in parent, top-level and screen coordinates, and message delivery. Changes that touch
 * the screen go through WindowHost. Top-level windows report through ShowTopLevel, HideTopLevel or
 * TopLevelChanged, while children invalidate their rectangle. Send hands each message to the
 * attached handler first. DestroySubtree runs once per window, from the destructor or earlier, and
 * tells the handler and the view only after the children are torn down.
 */
#include "winlayer/core/Window.h"

#include <algorithm>
#include <utility>

#include "winlayer/core/CaptionReach.h"
#include "winlayer/core/DeviceContext.h"
#include "winlayer/core/GdiObjects.h"
#include "winlayer/core/Placement.h"
#include "winlayer/core/WindowHost.h"
#include "winlayer/graphics/Painter.h"

namespace winlayer {

Window::Window(Kind kind, int id, std::uint32_t style, std::uint32_t exStyle, const PixelRect& rect, std::string text)
    : m_kind(kind)
    , m_id(id)
    , m_style(style)
    , m_exStyle(exStyle)
    , m_rect(rect)
    , m_text(std::move(text))
    , m_visible(style & WS_VISIBLE)
    , m_enabled(!(style & WS_DISABLED))
{
}

Window::~Window()
{
    // This tears down a window that was never destroyed explicitly; m_destroyed turns a repeat
    // call into a no-op.
    DestroySubtree();
}

Window& Window::TopLevel()
{
    return const_cast<Window&>(std::as_const(*this).TopLevel());
}

const Window& Window::TopLevel() const
{
    const Window* window = this;
    while (window->m_parent)
        window = window->m_parent;
    return *window;
}

Window& Window::AddChild(std::unique_ptr<Window> child)
{
    // Appended last, so a new child lies under its earlier siblings in z-order and follows them in
    // tab order.
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return *m_children.back();
}

// Only direct children are searched. The first match in z-order wins, and the result is null when
// there is none.
Window* Window::ChildById(int id) const
{
    for (const auto& child : m_children) {
        if (child->m_id == id)
            return child.get();
    }
    return nullptr;
}

bool Window::IsShown() const
{
    for (const Window* window = this; window; window = window->m_parent) {
        if (!window->m_visible)
            return false;
    }
    return true;
}

bool Window::IsLive() const
{
    for (const Window* window = this; window; window = window->m_parent) {
        if (!window->m_visible || !window->m_enabled)
            return false;
    }
    return true;
}

bool Window::SetVisible(bool visible)
{
    bool was = m_visible;
    // With no change, nothing is sent or invalidated and the unchanged state is returned.
    if (was == visible)
        return was;
    if (!visible)
        WindowHost::The().CancelCaptureWithin(*this);
    // A top-level window is shown or hidden by the host; it gets no WM_SHOWWINDOW and no
    // invalidation here.
    if (IsTopLevel()) {
        m_visible = visible;
        if (visible)
            WindowHost::The().ShowTopLevel(*this);
        else
            WindowHost::The().HideTopLevel(*this);
        return was;
    }
    // The area is invalidated before the flag changes, so the part the child covered is repainted.
    Invalidate();
    m_visible = visible;
    Send(*this, WM_SHOWWINDOW, visible ? TRUE : FALSE, 0);
    // The top-level window is told only after the flag is cleared, so its focus handling sees the
    // child as hidden.
    if (!visible)
        TopLevel().FocusLeaving(*this);
    return was;
}

bool Window::SetEnabled(bool enabled)
{
    bool was = m_enabled;
    if (was == enabled)
        return was;
    if (!enabled)
        WindowHost::The().CancelCaptureWithin(*this);
    m_enabled = enabled;
    Send(*this, WM_ENABLE, enabled ? TRUE : FALSE, 0);
    // Only children report FocusLeaving; a top-level window reports its new state to the host
    // instead.
    if (!enabled && !IsTopLevel())
        TopLevel().FocusLeaving(*this);
    if (IsTopLevel())
        WindowHost::The().TopLevelChanged(*this);
    Invalidate();
    return was;
}

void Window::SetRect(const PixelRect& rect)
{
    if (rect == m_rect)
        return;
    if (IsTopLevel()) {
        // A top-level window that only moves is not repainted, since its surface is measured from
        // its own corner.
        bool resized = rect.Width() != m_rect.Width() || rect.Height() != m_rect.Height();
        m_rect = rect;
        if (resized)
            Invalidate();
        WindowHost::The().TopLevelChanged(*this);
        return;
    }
    // The old area is invalidated before the move and the new one after it, so both the uncovered
    // and the newly covered parts repaint.
    Invalidate();
    m_rect = rect;
    Invalidate();
}

void Window::Place(const PixelRect& rect)
{
    // The frame is laid out for the new size, without an icon, to find the caption grip that must
    // stay reachable.
    FrameLayout frame = LayoutFrame(m_style, m_exStyle, rect.Width(), rect.Height(), false);
    SetRect(KeepGripInside(rect, CaptionGrip(frame), WindowHost::The().WorkArea()));
}

void Window::PlaceCentredOver(const PixelRect& over)
{
    // Only the size of the current rectangle matters to the centring.
    Place(CentredOver(m_rect, over, WindowHost::The().WorkArea()));
}

void Window::PlaceInsideWorkArea()
{
    Place(MovedInside(m_rect, WindowHost::The().WorkArea()));
}

FrameInsets Window::Insets() const
{
    return InsetsFor(IsTopLevel(), m_style, m_exStyle);
}

PixelRect Window::ClientRect() const
{
    if (m_iconic)
        return {0, 0, kIconSize, kIconSize};
    FrameInsets insets = Insets();
    // Clamped at zero: a 4-pixel-wide window with insets of 3 and 3 gets width 0, not -2.
    int width = std::max(0, m_rect.Width() - insets.left - insets.right);
    int height = std::max(0, m_rect.Height() - insets.top - insets.bottom);
    return {0, 0, width, height};
}

PixelRect Window::RectInTopLevel() const
{
    if (IsTopLevel())
        return ClientRect();
    PixelRect rect = m_rect;
    // Each ancestor below the top-level window adds its position and frame inset. A button at
    // (10,5) in a group at (20,30) with 1-pixel insets lands at (31,36).
    for (const Window* parent = m_parent; parent && !parent->IsTopLevel(); parent = parent->m_parent) {
        FrameInsets insets = parent->Insets();
        rect = rect.Offset(parent->m_rect.left + insets.left, parent->m_rect.top + insets.top);
    }
    return rect;
}

PixelRect Window::RectOnScreen() const
{
    if (IsTopLevel())
        return m_rect;
    const Window& top = TopLevel();
    FrameInsets insets = top.Insets();
    // The top-level window's screen position and frame insets turn top-level client coordinates
    // into screen coordinates.
    return RectInTopLevel().Offset(top.m_rect.left + insets.left, top.m_rect.top + insets.top);
}

PixelRect Window::SurfaceRect() const
{
    if (m_iconic)
        return {0, 0, kIconSize, kIconSize};
    return {0, 0, m_rect.Width(), m_rect.Height()};
}

PixelRect Window::ClientInSurface() const
{
    if (m_iconic)
        return SurfaceRect();
    FrameInsets insets = Insets();
    return ClientRect().Offset(insets.left, insets.top);
}

void Window::SetText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    // A top-level window's text is its caption, so the host and the frame both change.
    if (IsTopLevel()) {
        WindowHost::The().TopLevelChanged(*this);
        InvalidateFrame();
    } else {
        Invalidate();
    }
}

void Window::SetFont(HFONT font, bool redraw)
{
    m_font = font;
    if (redraw)
        Invalidate();
}

HICON Window::SetIcon(HICON icon, bool big)
{
    // The reference picks the slot, so one path serves both icon sizes.
    HICON& slot = big ? m_bigIcon : m_smallIcon;
    HICON previous = slot;
    slot = icon;
    if (IsTopLevel()) {
        WindowHost::The().TopLevelChanged(*this);
        InvalidateFrame();
    }
    return previous;
}

bool Window::HasFocus() const
{
    const Window& top = TopLevel();
    // Both must hold: this window is its top-level window's focus, and that window is the active
    // one.
    return top.Focus() == this && WindowHost::The().ActiveWindow() == &top;
}

void Window::Invalidate()
{
    WindowHost::The().Invalidate(*this);
}

void Window::InvalidateFrame()
{
    WindowHost::The().InvalidateFrame(*this);
}

bool Window::IsTabStop() const
{
    if (!(m_style & WS_TABSTOP))
        return false;
    // Within its dialog: the dialog itself may still be hidden, as during its initialisation.
    for (const Window* window = this; window && window->m_parent; window = window->m_parent) {
        if (!window->m_visible || !window->m_enabled)
            return false;
    }
    return true;
}

void Window::SetIconic(bool iconic)
{
    if (iconic == m_iconic)
        return;
    m_iconic = iconic;
    // The whole new surface is marked dirty, since the size changes between the icon and the full
    // window.
    m_dirty = PixelRegion(SurfaceRect());
    WindowHost::The().TopLevelChanged(*this);
}

void Window::SetPressedBox(FramePart box)
{
    if (box == m_pressedBox)
        return;
    m_pressedBox = box;
    InvalidateFrame();
}

LRESULT Window::DefaultProcedure(UINT message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_PAINT:
        // Without a paint context, a WM_PAINT sent outside a paint draws nothing.
        if (m_paintContext)
            PaintDefault(m_paintContext->painter);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_font);
    default:
        return 0;
    }
}

void Window::PaintDefault(Painter&) {}

void Window::NotifyParent(UINT code)
{
    // A top-level window has no parent to notify. The id and code are packed into wParam, and the
    // sender goes in lParam.
    if (m_parent)
        Send(*m_parent, WM_COMMAND, MAKEWPARAM(UINT(m_id), code), reinterpret_cast<LPARAM>(this));
}

void Window::DestroySubtree()
{
    if (m_destroyed)
        return;
    // The flag is set first, so calls made again from WM_DESTROY handlers return at once.
    m_destroyed = true;
    WindowHost::The().Forget(*this);
    Send(*this, WM_DESTROY);
    // A parent gets WM_DESTROY before its children.
    for (auto& child : m_children)
        child->DestroySubtree();
    // The handler is told after the children are gone, then detached, so a later Send falls
    // through to DefaultProcedure.
    if (m_attached)
        m_attached->WindowDestroyed();
    m_attached = nullptr;
    if (m_view)
        m_view->WindowDestroyed();
}

FrameLayout LayoutFrame(const Window& topLevel)
{
    // An icon counts only when a live one is set in either slot.
    bool hasIcon = LiveIcon(topLevel.Icon(false)) || LiveIcon(topLevel.Icon(true));
    return LayoutFrame(topLevel.Style(), topLevel.ExStyle(), topLevel.Rect().Width(), topLevel.Rect().Height(),
                       hasIcon);
}

LRESULT Send(Window& window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The handler gets the first say and decides for itself whether to pass the message on to
    // DefaultProcedure.
    if (MessageHandler* handler = window.Attached())
        return handler->DispatchMessage(message, wParam, lParam);
    return window.DefaultProcedure(message, wParam, lParam);
}

}  // namespace winlayer
