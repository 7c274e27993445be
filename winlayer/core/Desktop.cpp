/*
 * Keeps the top-level windows in show order and turns marked areas into presented frames.
 * Invalidate and InvalidateFrame only add to a window's dirty region. Flush paints that region
 * through the renderer, hands the backend any pending change and then presents the pixels. Each
 * flush first runs FollowActivation, which marks captions whose active look must change.
 * m_painting stops a flush from re-entering a window that is already being painted.
 */
#include "winlayer/core/Desktop.h"

#include <algorithm>

#include "winlayer/core/Input.h"
#include "winlayer/core/Renderer.h"
#include "winlayer/core/Window.h"

namespace winlayer {

NoBackend::NoBackend()
    : std::logic_error("winlayer: no backend is installed to show the windows; install one first with "
                       "Desktop::SetBackend (a display backend in a program, a HeadlessBackend in a test)")
{
}

// There is one desktop for the process, built on first use, and WindowHost::The returns that same
// object.
Desktop& Desktop::The()
{
    static Desktop desktop;
    return desktop;
}

WindowHost& WindowHost::The()
{
    return Desktop::The();
}

Backend& Desktop::GetBackend()
{
    if (!m_backend)
        throw NoBackend();
    return *m_backend;
}

void Desktop::SetBackend(Backend* backend)
{
    m_backend = backend;
}

bool Desktop::IsRegistered(const Window& topLevel) const
{
    return std::find(m_topLevels.begin(), m_topLevels.end(), &topLevel) != m_topLevels.end();
}

// Adding a window twice keeps a single entry.
void Desktop::AddTopLevel(Window& window)
{
    if (!IsRegistered(window))
        m_topLevels.push_back(&window);
}

// An unregistered window is ignored. Otherwise the backend is told that the window is hidden (if
// visible) and then destroyed, before the entry goes.
void Desktop::RemoveTopLevel(Window& window)
{
    if (!IsRegistered(window))
        return;
    if (m_backend) {  // without one, nothing was ever shown
        if (window.IsVisible())
            m_backend->WindowHidden(window);
        m_backend->WindowDestroyed(window);
    }
    std::erase(m_topLevels, &window);
    // After this, the next FollowActivation treats no caption as drawn active.
    if (m_drawnActive == &window)
        m_drawnActive = nullptr;
}

Window* Desktop::ActiveWindow() const
{
    // Scanning from the last shown window finds a modal box before its disabled owner.
    for (auto it = m_topLevels.rbegin(); it != m_topLevels.rend(); ++it) {
        if ((*it)->IsVisible() && (*it)->IsEnabled())
            return *it;
    }
    return nullptr;
}

void Desktop::SetApplicationActive(bool active)
{
    m_applicationActive = active;
}

bool Desktop::IsCaptionActive(const Window& topLevel) const
{
    return m_applicationActive && ActiveWindow() == &topLevel;
}

void Desktop::FollowActivation()
{
    // While the program lacks the keyboard, no caption is active.
    const Window* active = m_applicationActive ? ActiveWindow() : nullptr;
    if (active == m_drawnActive)
        return;
    for (Window* window : m_topLevels) {
        // Both the caption losing the active look and the one gaining it are marked in full, frame
        // included.
        if (window == active || window == m_drawnActive)
            InvalidateFrame(*window);
    }
    m_drawnActive = active;
}

void Desktop::Invalidate(Window& window)
{
    Window& top = window.TopLevel();
    if (!IsRegistered(top))
        return;
    // A top-level window's own rectangle in its client coordinates is its client area.
    PixelRect client = top.ClientInSurface();
    // For example, a control at (10,10)-(50,30) in a client area starting at (4,24) of the surface
    // marks (14,34)-(54,54), clipped to the client area.
    PixelRect area = window.RectInTopLevel().Offset(client.left, client.top).Intersect(client);
    top.DirtyRegion().Add(area);
}

void Desktop::InvalidateFrame(Window& topLevel)
{
    if (IsRegistered(topLevel))
        topLevel.DirtyRegion() = PixelRegion(topLevel.SurfaceRect());
}

void Desktop::Flush(Window& topLevel)
{
    // A flush requested from this window's own paint handlers returns at once; the outer flush's
    // second pass draws what they changed.
    if (!IsRegistered(topLevel) || !topLevel.IsVisible()
        || std::ranges::find(m_painting, &topLevel) != m_painting.end())
        return;
    FollowActivation();
    constexpr int kPasses = 2;  // the second draws what the first one's handlers changed
    for (int pass = 0; pass < kPasses; ++pass) {
        PixelRect surface = topLevel.SurfaceRect();
        Image& frame = topLevel.Frame();
        // A resized surface gets a new frame, and the whole surface is dirty because the old
        // pixels no longer fit.
        if (frame.Width() != surface.Width() || frame.Height() != surface.Height()) {
            frame.Reset(surface.Width(), surface.Height());
            topLevel.DirtyRegion() = PixelRegion(surface);
        }
        PixelRegion region = topLevel.DirtyRegion().Intersect(surface);
        // Cleared before painting, so invalidations made by handlers during this pass collect for
        // the next one.
        topLevel.DirtyRegion().Clear();
        // Taken once per pass, so a change made by a handler while painting is reported on the
        // second pass.
        bool changed = topLevel.TakeBackendChange();
        // With nothing to draw the flush ends, after reporting any pending change on its own.
        if (region.IsEmpty()) {
            if (changed)
                GetBackend().WindowChanged(topLevel);
            return;
        }
        {
            m_painting.push_back(&topLevel);
            // The guard removes the entry even when a handler throws, so the window can be flushed
            // again.
            struct Done {
                std::vector<const Window*>& painting;
                ~Done() { painting.pop_back(); }
            } done{m_painting};
            for (const PixelRect& rect : region.Rects())
                Renderer::Paint(topLevel, frame, rect, IsCaptionActive(topLevel));
        }
        // The new place and the new pixels reach the backend back to back.
        if (changed)
            GetBackend().WindowChanged(topLevel);
        GetBackend().Present(topLevel, frame, region);
    }
}

void Desktop::FlushAll()
{
    // Iterates over a copy of the list rather than m_topLevels itself.
    std::vector<Window*> windows = m_topLevels;  // painting may not add or remove, but be safe
    for (Window* window : windows)
        Flush(*window);
}

// Registers the window if needed and moves it to the end, which makes it first in line for
// ActiveWindow.
void Desktop::ShowTopLevel(Window& topLevel)
{
    AddTopLevel(topLevel);
    // Move to the top of the activation order.
    std::erase(m_topLevels, &topLevel);
    m_topLevels.push_back(&topLevel);
    // The pending change is dropped because WindowShown already carries the current state, and the
    // whole surface is then marked so the next flush presents a full frame.
    topLevel.TakeBackendChange();  // showing brings the backend up to date
    GetBackend().WindowShown(topLevel);
    topLevel.DirtyRegion() = PixelRegion(topLevel.SurfaceRect());
}

// The window stays registered; only the backend is told.
void Desktop::HideTopLevel(Window& topLevel)
{
    if (IsRegistered(topLevel) && m_backend)  // without one, nothing was ever shown
        m_backend->WindowHidden(topLevel);
}

// An unregistered window records nothing, since ShowTopLevel hands the backend its full state
// anyway.
void Desktop::TopLevelChanged(Window& topLevel)
{
    if (IsRegistered(topLevel))
        topLevel.MarkBackendChange();
}

PixelRect Desktop::WorkArea()
{
    return GetBackend().WorkArea();
}

void Desktop::BeginMove(Window& topLevel)
{
    GetBackend().BeginMove(topLevel);
}

// Pointer capture and input state belong to Input; the desktop only forwards these calls.
void Desktop::CancelCaptureWithin(Window& window)
{
    Input::CancelCaptureWithin(window);
}

void Desktop::Forget(Window& window)
{
    Input::Forget(window);
}

}  // namespace winlayer
