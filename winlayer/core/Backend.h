#pragma once
// What the layer needs of a display: it shows the top-level windows of the
// window tree with the pixels the renderer draws, feeds input back through
// Input.h, and provides message boxes, the browser and the screen's
// geometry. The headless backend keeps everything in memory for tests; a
// display backend shows real windows.

#include <string_view>

#include "winlayer/core/ShellLaunch.h"
#include "winlayer/core/Types.h"
#include "winlayer/graphics/Image.h"
#include "winlayer/graphics/PixelRegion.h"

namespace winlayer {

class Window;

class Backend {
public:
    virtual ~Backend() = default;

    virtual PixelRect ScreenRect() const = 0;
    // The screen less the panels that windows should not cover.
    virtual PixelRect WorkArea() const = 0;

    // A top-level window appears, changes (outer rectangle, caption, icons,
    // minimized or enabled state), disappears, is destroyed.
    virtual void WindowShown(Window& topLevel) = 0;
    virtual void WindowChanged(Window& topLevel) = 0;
    virtual void WindowHidden(Window& topLevel) = 0;
    virtual void WindowDestroyed(Window& topLevel) = 0;

    // The window's surface (the outer window with the frame the layer draws,
    // or its icon while minimized) as now drawn; only
    // `changed` differs from what was presented before. Must reach the screen
    // before returning: handlers may go on to compute for a long time.
    virtual void Present(Window& topLevel, const Image& frame, const PixelRegion& changed) = 0;

    // The pointer went down on the window's caption: the user moves the window
    // with it until the button comes up.
    virtual void BeginMove(Window& topLevel) = 0;

    // Called by a modal loop with nothing left to do: waits until input has
    // been delivered (or the loop's window has been ended by other means).
    virtual void WaitForInput() = 0;

    // A modal message box with the text and an OK button; the owner is already
    // disabled. Returns the id of the button that closed it. A display shows
    // the layer's own box (MessageBoxWindow.h).
    virtual int ShowMessageBox(Window* owner, std::string_view title, std::string_view text, UINT type) = 0;

    // Opens a document or web address in the user's viewer; false on failure.
    virtual bool OpenDocument(std::string_view address) = 0;

    // A ShellExecuteA call; returns what the call returns. By default it is
    // checked as the shell checks it (the verb "open" or none, a file named)
    // and the file is opened with OpenDocument; a launch that fails opens nothing.
    virtual INT_PTR Launch(const ShellLaunch& launch);
};

}  // namespace winlayer
