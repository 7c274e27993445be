#pragma once
// What the windows of the tree tell the desktop that shows them, and ask of
// it. The windows know the desktop only through this, so that they stand
// below it; Desktop implements it.

#include "winlayer/graphics/Image.h"

namespace winlayer {

class Window;

class WindowHost {
public:
    // The desktop (defined with Desktop).
    static WindowHost& The();

    // A top-level window is shown or hidden (Window::SetVisible).
    virtual void ShowTopLevel(Window& topLevel) = 0;
    virtual void HideTopLevel(Window& topLevel) = 0;
    // A top-level window's outer rectangle, caption, icons or minimized state changed.
    virtual void TopLevelChanged(Window& topLevel) = 0;
    // Marks a window's area, or a top-level window's whole surface, for painting.
    virtual void Invalidate(Window& window) = 0;
    virtual void InvalidateFrame(Window& topLevel) = 0;

    // The top-level window that takes input; null when none does.
    virtual Window* ActiveWindow() const = 0;
    // The screen less the panels that windows should not cover.
    virtual PixelRect WorkArea() = 0;

    // The pointer went down on a top-level window's caption: the user moves
    // the window with it until the button comes up.
    virtual void BeginMove(Window& topLevel) = 0;
    // The window is being disabled or hidden: a press captured inside it ends
    // without a click. The window is going away: nothing keeps hold of it.
    virtual void CancelCaptureWithin(Window& window) = 0;
    virtual void Forget(Window& window) = 0;

protected:
    ~WindowHost() = default;
};

}  // namespace winlayer
