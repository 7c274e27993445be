/*
 * Runs a dialog modally. The constructor disables the owner and registers the window as top-level,
 * ShowAndServe shows it and loops until its end is requested, and the destructor undoes both.
 */
#include "winlayer/core/ModalRun.h"

#include "winlayer/core/Desktop.h"
#include "winlayer/core/DialogWindow.h"

namespace winlayer {

void RunModalLoop(const std::function<bool()>& over)
{
    Desktop& desktop = Desktop::The();
    // `over` is checked before every wait, so a run that is already over returns at once. Each
    // pass paints what changed before it blocks for input.
    while (!over()) {
        desktop.FlushAll();
        desktop.GetBackend().WaitForInput();
    }
}

ModalRun::ModalRun(std::unique_ptr<DialogWindow> window, Window* owner)
    : m_window(std::move(window))
    , m_owner(owner)
{
    // Only an owner that this run disabled is re-enabled, so a nested run over an owner that is
    // already disabled leaves it disabled.
    if (m_owner && m_owner->IsEnabled()) {
        m_owner->SetEnabled(false);
        m_reenableOwner = true;
    }
    m_window->SetOwner(m_owner);
    Desktop::The().AddTopLevel(*m_window);
}

ModalRun::~ModalRun()
{
    if (m_reenableOwner)
        m_owner->SetEnabled(true);
    m_window->SetVisible(false);
    m_window->DestroySubtree();
    Desktop::The().RemoveTopLevel(*m_window);
}

INT_PTR ModalRun::ShowAndServe()
{
    m_window->SetVisible(true);
    RunModalLoop([this] { return m_window->EndRequested(); });
    return m_window->Result();
}

}  // namespace winlayer
