/*
 * Installs itself into the desktop for its lifetime, serves each modal wait by running the next
 * queued test action, and shows message boxes as the core's own windows.
 */
#include "StandInBackend.h"

#include <stdexcept>

#include "winlayer/core/Desktop.h"
#include "winlayer/core/MessageBoxWindow.h"

StandInBackend::StandInBackend(const winlayer::PixelRect& workArea)
    : m_workArea(workArea)
{
    winlayer::Desktop::The().SetBackend(this);
}

StandInBackend::~StandInBackend()
{
    winlayer::Desktop::The().SetBackend(nullptr);
}

void StandInBackend::WaitForInput()
{
    if (m_actions.empty())
        throw std::runtime_error("a modal loop waits for input and no action is queued");
    // The action is moved out and popped before it runs, so it may queue further actions and is
    // consumed even if it throws.
    auto action = std::move(m_actions.front());
    m_actions.pop_front();
    action();
}

int StandInBackend::ShowMessageBox(winlayer::Window* owner, std::string_view title, std::string_view text, UINT)
{
    return winlayer::RunMessageBox(owner, title, text);
}
