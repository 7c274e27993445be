#pragma once
// One node of the window tree: a dialog or a control, what a HWND names.
// Children are kept in z-order, the first on top, which is also template order,
// creation order and tab order. A window may have a message handler attached
// (the program's CWnd, bound to it); messages then pass through the handler
// before they reach the window's own default processing.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "winlayer/core/Constants.h"
#include "winlayer/core/MessageHandler.h"
#include "winlayer/core/Types.h"
#include "winlayer/core/WindowFrame.h"
#include "winlayer/graphics/Image.h"
#include "winlayer/graphics/PixelRegion.h"

namespace winlayer {

class Painter;
class DialogWindow;

inline constexpr int kIconSize = 32;

class Window {
public:
    enum class Kind { Dialog, Button, Static, Other };

    Window(Kind kind, int id, std::uint32_t style, std::uint32_t exStyle, const PixelRect& rect, std::string text);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Kind GetKind() const { return m_kind; }
    int Id() const { return m_id; }
    std::uint32_t Style() const { return m_style; }
    std::uint32_t ExStyle() const { return m_exStyle; }
    bool IsTopLevel() const { return !m_parent; }

    // Tree.
    Window* Parent() const { return m_parent; }
    Window& TopLevel();
    const Window& TopLevel() const;
    const std::vector<std::unique_ptr<Window>>& Children() const { return m_children; }
    Window& AddChild(std::unique_ptr<Window> child);
    Window* ChildById(int id) const;
    virtual DialogWindow* AsDialog() { return nullptr; }

    // Top-level only: the control that has the keyboard focus, giving it to
    // one, and a control that is being disabled or hidden, which the focus
    // leaves. A window that keeps no focus (only dialogs do) has none.
    virtual Window* Focus() const { return nullptr; }
    virtual void SetFocus(Window*) {}
    virtual void FocusLeaving(Window&) {}

    // State.
    bool IsVisible() const { return m_visible; }
    bool IsEnabled() const { return m_enabled; }
    // Visible itself and through every ancestor.
    bool IsShown() const;
    // Visible and enabled through every ancestor: can take input.
    bool IsLive() const;
    bool SetVisible(bool visible);  // returns the previous state
    bool SetEnabled(bool enabled);  // returns the previous state

    // Children: the window rectangle in the parent's client coordinates.
    // Top-level windows: the outer rectangle on the screen.
    const PixelRect& Rect() const { return m_rect; }
    void SetRect(const PixelRect& rect);
    // Top-level only: the program puts the window at `rect`, moved by the least
    // amount that leaves enough of its caption in the work area to take hold
    // of it (CaptionReach.h). A place given from outside goes to SetRect.
    void Place(const PixelRect& rect);
    // Top-level only: where a window opens over its owner. It is centred over
    // `over` (the owner's outer rectangle, or the work area), inside the work
    // area (Placement.h), and placed there as Place does.
    void PlaceCentredOver(const PixelRect& over);
    // Top-level only: where a window opens at its own place (a dialog at its
    // template's). It is moved by the least amount that puts the whole outer
    // window, frame included, inside the work area (Placement.h), and placed
    // there as Place does.
    void PlaceInsideWorkArea();
    FrameInsets Insets() const;
    // The client area in the window's own client coordinates, (0, 0) at its top-left.
    PixelRect ClientRect() const;
    // The window rectangle in the client coordinates of its top-level window.
    PixelRect RectInTopLevel() const;
    // The window rectangle in screen coordinates.
    PixelRect RectOnScreen() const;
    // Top-level only: what the backend shows, (0, 0) at its top-left corner:
    // the outer window with the frame, or the icon while minimized; and the
    // client area within it.
    PixelRect SurfaceRect() const;
    PixelRect ClientInSurface() const;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    HFONT Font() const { return m_font; }
    void SetFont(HFONT font, bool redraw);
    HICON Icon(bool big) const { return big ? m_bigIcon : m_smallIcon; }
    HICON SetIcon(HICON icon, bool big);

    MessageHandler* Attached() const { return m_attached; }
    void Attach(MessageHandler* handler) { m_attached = handler; }
    // What the public face hands out for a control that the program has not
    // bound: it lives as long as the window and is told of its destruction.
    MessageHandler* View() const { return m_view.get(); }
    void SetView(std::unique_ptr<MessageHandler> view) { m_view = std::move(view); }

    bool HasFocus() const;

    // Marks the window's area for painting at the next flush: a control's
    // rectangle, or a top-level window's client area; and a top-level
    // window's whole surface, frame included.
    void Invalidate();
    void InvalidateFrame();

    // The window's own handling of a message: what a handler leaves reaches it.
    virtual LRESULT DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam);
    // Whether a mouse press over the window stops here (false lets it pass to
    // what lies below, as static controls without SS_NOTIFY do).
    virtual bool TakesClicks() const { return true; }
    virtual bool IsTabStop() const;

    // The device context of the paint in progress, for CPaintDC.
    DeviceContext* PaintContext() const { return m_paintContext; }
    void SetPaintContext(DeviceContext* context) { m_paintContext = context; }

    // Tears the subtree down: WM_DESTROY to every window, wrappers detached.
    void DestroySubtree();

    // Top-level only: the surface as last painted, and what of it needs painting.
    Image& Frame() { return m_frame; }
    PixelRegion& DirtyRegion() { return m_dirty; }
    // Whether the backend has yet to be told of a change of place, caption or state.
    void MarkBackendChange() { m_backendChange = true; }
    bool TakeBackendChange() { return std::exchange(m_backendChange, false); }
    bool IsIconic() const { return m_iconic; }
    void SetIconic(bool iconic);
    virtual bool IsZoomed() const { return false; }
    // The caption box held down by the pointer, drawn sunk.
    FramePart PressedBox() const { return m_pressedBox; }
    void SetPressedBox(FramePart box);
    Window* Owner() const { return m_owner; }
    void SetOwner(Window* owner) { m_owner = owner; }

    // Whether PaintDefault covers every pixel of the client area.
    virtual bool PaintsWholeClientArea() const { return false; }

protected:
    virtual void PaintDefault(Painter& painter);
    // Before the window is part of a tree: nothing to repaint.
    void SetRectQuietly(const PixelRect& rect) { m_rect = rect; }
    void NotifyParent(UINT code);

private:
    Kind m_kind;
    int m_id;
    std::uint32_t m_style;
    std::uint32_t m_exStyle;
    PixelRect m_rect;
    std::string m_text;
    bool m_visible;
    bool m_enabled;
    bool m_iconic = false;
    bool m_destroyed = false;
    HFONT m_font = nullptr;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
    Window* m_parent = nullptr;
    Window* m_owner = nullptr;
    std::vector<std::unique_ptr<Window>> m_children;
    MessageHandler* m_attached = nullptr;
    std::unique_ptr<MessageHandler> m_view;
    DeviceContext* m_paintContext = nullptr;
    Image m_frame;
    PixelRegion m_dirty;
    bool m_backendChange = false;
    FramePart m_pressedBox = FramePart::Nowhere;
};

// Delivers a message to a window: through its attached handler when it has one,
// else straight to its default processing.
LRESULT Send(Window& window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// The frame of a top-level window as its style, size and icons lay it out.
FrameLayout LayoutFrame(const Window& topLevel);

}  // namespace winlayer
