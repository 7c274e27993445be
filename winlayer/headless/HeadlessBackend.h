#pragma once
// A backend without a display, for tests: windows live in memory, what the
// renderer presents is kept per window, message boxes and opened addresses
// are answered and recorded, and input comes from the test. A test queues
// actions before it starts a modal dialog; each modal loop that waits for
// input runs the next one, so an action can click inside a nested dialog and
// close it. A loop that waits with nothing queued throws InputExhausted.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "winlayer/core/Backend.h"

namespace winlayer {

class HeadlessBackend : public Backend {
public:
    struct InputExhausted : std::runtime_error {
        InputExhausted() : std::runtime_error("a modal loop waits for input and no test action is queued") {}
    };

    struct MessageBoxRecord {
        std::string title;
        std::string text;
        UINT type = 0;
        bool ownerWasDisabled = false;
    };

    struct ShellLaunchRecord {
        ShellLaunch launch;
        INT_PTR result = 0;  // what ShellExecuteA returned
    };

    // Installs itself as the desktop's backend, and uninstalls on destruction.
    explicit HeadlessBackend(bool install = true);
    HeadlessBackend(const PixelRect& screen, const PixelRect& workArea, bool install = true);
    ~HeadlessBackend() override;

    // Scripting.
    void Queue(std::function<void()> action);
    std::size_t QueuedActions() const { return m_actions.size(); }

    // Input to the active window. Click presses and releases at the centre of
    // the control with this id and returns false when there is no such control.
    bool Click(int controlId);
    bool Press(int controlId);
    bool Release(int controlId);
    void ClickAt(int x, int y);
    void PressKey(UINT virtualKey, bool shift = false);
    void SendSystemCommand(UINT command);
    // Input at a point of the active window's outer window, frame included:
    // its caption, caption boxes and borders, as well as its client area.
    void PressAtOuter(int x, int y);
    void ReleaseAtOuter(int x, int y);
    void ClickAtOuter(int x, int y);
    void DoubleClickAtOuter(int x, int y);

    // Observation.
    Window* ActiveWindow() const;
    // What was last presented of a top-level window's client area (its icon
    // while minimized); null before it was shown.
    const Image* Screen(const Window& topLevel) const;
    // What was last presented of the whole outer window, frame included, as
    // the display shows it; null before it was shown.
    const Image* OuterScreen(const Window& topLevel) const;
    // The pixel at (x, y) of what was last presented of the window's top-level
    // window, in its client coordinates; empty before it was shown and outside it.
    std::optional<Rgb> PresentedPixel(const Window& window, int x, int y) const;
    // Flushes what is pending and saves the outer window's pixels as a PNG file.
    bool SaveScreenshot(Window& topLevel, const std::string& path);
    // Frames presented so far, of all windows; each one reaches onPresent too.
    int PresentCount() const { return m_presentCount; }
    std::function<void(const Window& topLevel)> onPresent;
    // Presses on a caption that would let the user move the window.
    int MoveRequests() const { return m_moveRequests; }
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return m_messageBoxes; }
    // The addresses opened, in order; a launch that failed opened nothing.
    const std::vector<std::string>& OpenedDocuments() const { return m_openedDocuments; }
    // Every ShellExecuteA call, in order, with all its arguments and its result,
    // whether it succeeded or not.
    const std::vector<ShellLaunchRecord>& ShellLaunches() const { return m_shellLaunches; }
    // Runs while a message box is up, before it is answered.
    std::function<void(const MessageBoxRecord&)> onMessageBox;
    // Whether opening documents succeeds.
    bool openDocumentSucceeds = true;
    // Stands in for the shell when set: its answer is what ShellExecuteA
    // returns (above 32 for success, else an error code such as
    // SE_ERR_NOASSOC), and nothing is opened. Unset, a launch is checked and
    // opened as Backend::Launch does.
    std::function<INT_PTR(const ShellLaunch&)> launcher;

    // Backend.
    PixelRect ScreenRect() const override { return m_screen; }
    PixelRect WorkArea() const override { return m_workArea; }
    void WindowShown(Window& topLevel) override;
    void WindowChanged(Window&) override {}
    void WindowHidden(Window&) override {}
    void WindowDestroyed(Window& topLevel) override;
    void Present(Window& topLevel, const Image& frame, const PixelRegion& changed) override;
    void BeginMove(Window&) override { ++m_moveRequests; }
    void WaitForInput() override;
    int ShowMessageBox(Window* owner, std::string_view title, std::string_view text, UINT type) override;
    bool OpenDocument(std::string_view address) override;
    INT_PTR Launch(const ShellLaunch& launch) override;

private:
    bool CentreOf(int controlId, int& x, int& y) const;
    // One input to the active window, if there is one; then the loop is idle.
    void ToActiveWindow(const std::function<void(Window&)>& deliver);
    // The loop is idle after an input: what it changed is painted.
    static void Idle();

    PixelRect m_screen;
    PixelRect m_workArea;
    bool m_installed;
    std::deque<std::function<void()>> m_actions;
    // What each window last presented. A present copies what changed once,
    // into the outer window; the client area is cut out of it only when a
    // test asks, since most presents are never looked at.
    struct Presented {
        Image outer;
        PixelRect client;  // where the client area was at the last present
        mutable Image clientCut;
        mutable bool cutIsCurrent = false;
    };
    std::map<const Window*, Presented> m_presented;
    std::vector<MessageBoxRecord> m_messageBoxes;
    std::vector<std::string> m_openedDocuments;
    std::vector<ShellLaunchRecord> m_shellLaunches;
    int m_presentCount = 0;
    int m_moveRequests = 0;
};

}  // namespace winlayer
