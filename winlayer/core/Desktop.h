#pragma once
// The set of top-level windows and the backend that shows them. Decides when
// pixels are drawn: a change only marks what it affects, and a window is
// painted and presented once, with every change together, when the modal
// loop goes idle or the program asks for it (UpdateWindow). So a handler that
// rearranges a window reaches the screen as one frame, never half done.

#include <functional>
#include <memory>
#include <vector>

#include "winlayer/core/Backend.h"

namespace winlayer {

class Window;

class Desktop {
public:
    static Desktop& The();

    // The backend in use; the headless one is made when none was installed.
    Backend& GetBackend();
    void SetBackend(Backend* backend);
    // How GetBackend makes a backend when none was installed.
    void SetDefaultBackendFactory(std::function<std::unique_ptr<Backend>()> factory);
    bool HasBackend() const { return m_backend != nullptr; }

    void AddTopLevel(Window& window);
    void RemoveTopLevel(Window& window);
    // The top-level window that takes input: the last shown one that is enabled.
    Window* ActiveWindow() const;
    // Whether the program has the keyboard at all, as the backend reports it;
    // its active window's caption is drawn active only then.
    void SetApplicationActive(bool active);
    bool IsCaptionActive(const Window& topLevel) const;
    const std::vector<Window*>& TopLevels() const { return m_topLevels; }

    // Marks the window's area for painting at the next flush: a control's
    // rectangle, or a top-level window's client area.
    void Invalidate(Window& window);
    // Marks a top-level window's whole surface, frame included.
    void InvalidateFrame(Window& topLevel);
    // Draws and presents what is pending in one top-level window, or in all,
    // and hands the backend the window's changed place, caption or state just
    // before its new pixels. While the window is being painted, a change that
    // a paint handler makes only widens the pending area, which one more pass
    // then draws; a handler that changes something on every paint leaves the
    // rest to the next flush.
    void Flush(Window& topLevel);
    void FlushAll();

    // Showing and hiding reach the backend at once; the pixels follow at the next flush.
    void ShowTopLevel(Window& topLevel);
    void HideTopLevel(Window& topLevel);
    // The outer rectangle, caption, icons or minimized state changed: the
    // backend is told at the next flush.
    void TopLevelChanged(Window& topLevel);

private:
    Backend* m_backend = nullptr;
    std::unique_ptr<Backend> m_defaultBackend;
    std::function<std::unique_ptr<Backend>()> m_defaultFactory;
    bool IsRegistered(const Window& topLevel) const;
    // A caption drawn active that should no longer be, or the reverse, is marked for painting.
    void FollowActivation();

    std::vector<Window*> m_topLevels;  // in the order they were shown, last on top
    std::vector<const Window*> m_painting;  // top-level windows with a paint under way
    bool m_applicationActive = true;
    const Window* m_drawnActive = nullptr;  // the window whose caption was last marked active
};

}  // namespace winlayer
