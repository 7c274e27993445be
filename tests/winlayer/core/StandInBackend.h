#pragma once
// The smallest backend the core runs on: a screen of a given size, input
// from actions the test queues (each wait for input runs the next one), and
// message boxes shown as the core's own windows. It installs itself while it
// lives.

#include <deque>
#include <functional>

#include "winlayer/core/Backend.h"

class StandInBackend final : public winlayer::Backend {
public:
    explicit StandInBackend(const winlayer::PixelRect& workArea = {0, 0, 1024, 768});
    ~StandInBackend() override;

    void Queue(std::function<void()> action) { m_actions.push_back(std::move(action)); }

    winlayer::PixelRect ScreenRect() const override { return m_workArea; }
    winlayer::PixelRect WorkArea() const override { return m_workArea; }
    void WindowShown(winlayer::Window&) override {}
    void WindowChanged(winlayer::Window&) override {}
    void WindowHidden(winlayer::Window&) override {}
    void WindowDestroyed(winlayer::Window&) override {}
    void Present(winlayer::Window&, const winlayer::Image&, const winlayer::PixelRegion&) override {}
    void BeginMove(winlayer::Window&) override {}
    // Runs the next queued action; a wait with none queued throws, so that a
    // run cannot hang.
    void WaitForInput() override;
    int ShowMessageBox(winlayer::Window* owner, std::string_view title, std::string_view text, UINT type) override;
    bool OpenDocument(std::string_view) override { return false; }

private:
    winlayer::PixelRect m_workArea;
    std::deque<std::function<void()>> m_actions;
};
