#pragma once
// The one modal loop, and a window run modally. A dialog, a message box and
// the application all wait in the same loop: it paints what changed, then
// the backend waits for input, which runs the program's handlers, until the
// run is over.

#include <functional>
#include <memory>

#include "winlayer/core/Types.h"

namespace winlayer {

class DialogWindow;
class Window;

// Serves the windows until `over` says that the run is over.
void RunModalLoop(const std::function<bool()>& over);

// From its start to its end, also when it is left by an exception: the owner
// is disabled (where it was enabled) and the window is one of the desktop's
// top-level windows. At the end the owner takes input again before the
// window is hidden, destroyed and removed, so that it takes the activation.
class ModalRun {
public:
    ModalRun(std::unique_ptr<DialogWindow> window, Window* owner);
    ~ModalRun();
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;

    DialogWindow& Dialog() { return *m_window; }

    // Shows the window and serves it until its end is requested; returns the
    // result it ended with.
    INT_PTR ShowAndServe();

private:
    std::unique_ptr<DialogWindow> m_window;
    Window* m_owner;
    bool m_reenableOwner = false;
};

}  // namespace winlayer
