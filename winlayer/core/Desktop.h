#pragma once
// The set of top-level windows and the backend that shows them. Decides when
// pixels are drawn: a change only marks what it affects, and a window is
// painted and presented once, with every change together, when the modal
// loop goes idle or the program asks for it (UpdateWindow). So a handler that
// rearranges a window reaches the screen as one frame, never half done.

#include <stdexcept>
#include <vector>

#include "winlayer/core/Backend.h"
#include "winlayer/core/WindowHost.h"

namespace winlayer {

class Window;

// Windows were used before a backend was installed to show them.
struct NoBackend : std::logic_error {
    NoBackend();
};

class Desktop final : public WindowHost {
public:
    static Desktop& The();

    // The backend installed; without one, NoBackend is thrown, which says
    // how to install one. Only what hides or removes a window goes on
    // without one: then nothing was ever shown.
    Backend& GetBackend();
    void SetBackend(Backend* backend);
    bool HasBackend() const { return m_backend != nullptr; }

    void AddTopLevel(Window& window);
    void RemoveTopLevel(Window& window);
    // The top-level window that takes input: the last shown one that is enabled.
    Window* ActiveWindow() const override;
    // Whether the program has the keyboard at all, as the backend reports it;
    // its active window's caption is drawn active only then.
    void SetApplicationActive(bool active);
    bool IsCaptionActive(const Window& topLevel) const;
    const std::vector<Window*>& TopLevels() const { return m_topLevels; }

    // Marks the window's area for painting at the next flush: a control's
    // rectangle, or a top-level window's client area.
    void Invalidate(Window& window) override;
    // Marks a top-level window's whole surface, frame included.
    void InvalidateFrame(Window& topLevel) override;
    // Draws and presents what is pending in one top-level window, or in all,
    // and hands the backend the window's changed place, caption or state just
    // before its new pixels. While the window is being painted, a change that
    // a paint handler makes only widens the pending area, which one more pass
    // then draws; a handler that changes something on every paint leaves the
    // rest to the next flush.
    void Flush(Window& topLevel);
    void FlushAll();

    // Showing and hiding reach the backend at once; the pixels follow at the next flush.
    void ShowTopLevel(Window& topLevel) override;
    void HideTopLevel(Window& topLevel) override;
    // The outer rectangle, caption, icons or minimized state changed: the
    // backend is told at the next flush.
    void TopLevelChanged(Window& topLevel) override;

    // The backend's work area; a move by the pointer is the backend's; a
    // window that is disabled, hidden or going away loses the pointer (Input).
    PixelRect WorkArea() override;
    void BeginMove(Window& topLevel) override;
    void CancelCaptureWithin(Window& window) override;
    void Forget(Window& window) override;

private:
    Backend* m_backend = nullptr;
    bool IsRegistered(const Window& topLevel) const;
    // A caption drawn active that should no longer be, or the reverse, is marked for painting.
    void FollowActivation();

    std::vector<Window*> m_topLevels;  // in the order they were shown, last on top
    std::vector<const Window*> m_painting;  // top-level windows with a paint under way
    bool m_applicationActive = true;
    const Window* m_drawnActive = nullptr;  // the window whose caption was last marked active
};

}  // namespace winlayer
