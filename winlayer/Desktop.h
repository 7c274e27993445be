#pragma once
// The set of top-level windows and the backend that shows them. Decides when
// pixels are drawn: invalidated areas wait for the modal loop to go idle,
// while a change of state that a user must see at once (enabled, shown,
// pictures, text) is drawn and presented before the caller goes on.

#include <functional>
#include <memory>
#include <vector>

#include "winlayer/Backend.h"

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
    const std::vector<Window*>& TopLevels() const { return m_topLevels; }

    // Marks the window's area for painting at the next flush.
    void Invalidate(Window& window);
    // Marks it and draws its top-level window's pending areas now.
    void RepaintNow(Window& window);
    // Draws and presents what is pending in one top-level window, or in all.
    // While the window is being painted, a change that a paint handler makes
    // only widens the pending area, which one more pass then draws; a handler
    // that changes something on every paint leaves the rest to the next flush.
    void Flush(Window& topLevel);
    void FlushAll();

    void ShowTopLevel(Window& topLevel);
    void HideTopLevel(Window& topLevel);
    void TopLevelChanged(Window& topLevel);

private:
    Backend* m_backend = nullptr;
    std::unique_ptr<Backend> m_defaultBackend;
    std::function<std::unique_ptr<Backend>()> m_defaultFactory;
    bool IsRegistered(const Window& topLevel) const;
    std::vector<Window*> m_topLevels;  // in the order they were shown, last on top
    std::vector<const Window*> m_painting;  // top-level windows with a paint under way
};

}  // namespace winlayer
