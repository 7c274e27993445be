/*
 * Drives the desktop without a display: the constructor can install the backend on the Desktop
 * singleton and the destructor removes it, and the input helpers find the active window, send one
 * event through Input, then flush all pending painting, which comes back through Present into
 * per-window images. Modal loops call WaitForInput, which runs queued test actions in order, while
 * message boxes, document opens and shell launches are recorded and answered with no user.
 */
#include "winlayer/headless/HeadlessBackend.h"

#include "winlayer/core/Desktop.h"
#include "winlayer/core/Input.h"
#include "winlayer/core/Window.h"
#include "winlayer/graphics/Png.h"

namespace winlayer {

// The screen and the work area are both 1024 by 768 at the origin, so no taskbar takes space.
HeadlessBackend::HeadlessBackend(bool install)
    : HeadlessBackend({0, 0, 1024, 768}, {0, 0, 1024, 768}, install)
{
}

HeadlessBackend::HeadlessBackend(const PixelRect& screen, const PixelRect& workArea, bool install)
    : m_screen(screen)
    , m_workArea(workArea)
    , m_installed(install)
{
    if (m_installed)
        Desktop::The().SetBackend(this);
}

HeadlessBackend::~HeadlessBackend()
{
    if (m_installed)
        Desktop::The().SetBackend(nullptr);
}

void HeadlessBackend::Queue(std::function<void()> action)
{
    m_actions.push_back(std::move(action));
}

Window* HeadlessBackend::ActiveWindow() const
{
    return Desktop::The().ActiveWindow();
}

// The centre in top-level coordinates: a control at {10, 20, 110, 44} gives (60, 32).
bool HeadlessBackend::CentreOf(int controlId, int& x, int& y) const
{
    Window* top = ActiveWindow();
    if (!top)
        return false;
    Window* control = top->ChildById(controlId);
    if (!control)
        return false;
    PixelRect rect = control->RectInTopLevel();
    x = rect.left + rect.Width() / 2;
    y = rect.top + rect.Height() / 2;
    return true;
}

bool HeadlessBackend::Press(int controlId)
{
    int x = 0, y = 0;
    if (!CentreOf(controlId, x, y))
        return false;
    Input::MouseDown(*ActiveWindow(), x, y);
    Idle();
    return true;
}

bool HeadlessBackend::Release(int controlId)
{
    int x = 0, y = 0;
    if (!CentreOf(controlId, x, y))
        return false;
    Input::MouseUp(*ActiveWindow(), x, y);
    Idle();
    return true;
}

bool HeadlessBackend::Click(int controlId)
{
    int x = 0, y = 0;
    if (!CentreOf(controlId, x, y))
        return false;
    ClickAt(x, y);
    return true;
}

// Idle between press and release, so the pressed state is painted and presented before the
// release, as a real loop would.
void HeadlessBackend::ClickAt(int x, int y)
{
    Window* top = ActiveWindow();
    if (!top)
        return;
    Input::MouseDown(*top, x, y);
    Idle();
    Input::MouseUp(*top, x, y);
    Idle();
}

void HeadlessBackend::PressKey(UINT virtualKey, bool shift)
{
    ToActiveWindow([&](Window& top) { Input::KeyDown(top, virtualKey, shift); });
}

void HeadlessBackend::SendSystemCommand(UINT command)
{
    ToActiveWindow([&](Window& top) { Input::SystemCommand(top, command); });
}

void HeadlessBackend::PressAtOuter(int x, int y)
{
    ToActiveWindow([&](Window& top) { Input::WindowMouseDown(top, x, y); });
}

void HeadlessBackend::ReleaseAtOuter(int x, int y)
{
    ToActiveWindow([&](Window& top) { Input::WindowMouseUp(top, x, y); });
}

void HeadlessBackend::ClickAtOuter(int x, int y)
{
    PressAtOuter(x, y);
    ReleaseAtOuter(x, y);
}

void HeadlessBackend::DoubleClickAtOuter(int x, int y)
{
    // The second press arrives as a double-click rather than as a press, and then the release
    // follows.
    ClickAtOuter(x, y);
    ToActiveWindow([&](Window& top) { Input::WindowDoubleClick(top, x, y); });
    ReleaseAtOuter(x, y);
}

void HeadlessBackend::ToActiveWindow(const std::function<void(Window&)>& deliver)
{
    // Idle runs even with no active window, so pending painting is still flushed.
    if (Window* top = ActiveWindow())
        deliver(*top);
    Idle();
}

void HeadlessBackend::Idle()
{
    Desktop::The().FlushAll();
}

const Image* HeadlessBackend::Screen(const Window& topLevel) const
{
    auto it = m_presented.find(&topLevel);
    if (it == m_presented.end())
        return nullptr;
    const Presented& presented = it->second;
    // The cut is rebuilt only after a Present cleared cutIsCurrent; the mutable fields let a const
    // observer refresh it.
    if (!presented.cutIsCurrent) {
        const PixelRect& client = presented.client;
        presented.clientCut.Reset(client.Width(), client.Height());
        CopyArea(presented.outer, client, presented.clientCut, 0, 0);
        presented.cutIsCurrent = true;
    }
    return &presented.clientCut;
}

const Image* HeadlessBackend::OuterScreen(const Window& topLevel) const
{
    auto it = m_presented.find(&topLevel);
    return it == m_presented.end() ? nullptr : &it->second.outer;
}

std::optional<Rgb> HeadlessBackend::PresentedPixel(const Window& window, int x, int y) const
{
    const Image* screen = Screen(window.TopLevel());
    if (!screen || x < 0 || y < 0 || x >= screen->Width() || y >= screen->Height())
        return std::nullopt;
    return screen->At(x, y);
}

bool HeadlessBackend::SaveScreenshot(Window& topLevel, const std::string& path)
{
    // Flushed first, so changes not yet painted are in the file.
    Desktop::The().Flush(topLevel);
    const Image* image = OuterScreen(topLevel);
    return image && SavePng(*image, path);
}

void HeadlessBackend::WindowShown(Window&) {}

void HeadlessBackend::WindowDestroyed(Window& topLevel)
{
    // Keyed by address, so a later window at the same address must not find this one's frame.
    m_presented.erase(&topLevel);
}

void HeadlessBackend::Present(Window& topLevel, const Image& frame, const PixelRegion& changed)
{
    ++m_presentCount;
    // Only what changed is copied: a click on a button of a large window
    // costs the button, not the window.
    Presented& presented = m_presented[&topLevel];
    Image& outer = presented.outer;
    PixelRegion updates = changed;
    // A new or resized image holds nothing presented yet, so the whole frame is copied, not just
    // what changed.
    if (outer.Width() != frame.Width() || outer.Height() != frame.Height()) {
        outer.Reset(frame.Width(), frame.Height());
        updates = PixelRegion({0, 0, frame.Width(), frame.Height()});
    }
    for (const PixelRect& update : updates.Rects())
        CopyArea(frame, update, outer, update.left, update.top);
    presented.client = topLevel.ClientInSurface();
    // The client area may have moved or changed size, so the next Screen cuts it again.
    presented.cutIsCurrent = false;
    if (onPresent)
        onPresent(topLevel);
}

void HeadlessBackend::WaitForInput()
{
    if (m_actions.empty())
        throw InputExhausted();
    // Popped before it runs: an action that opens a nested modal loop lets that loop take the next
    // one.
    auto action = std::move(m_actions.front());
    m_actions.pop_front();
    action();
}

int HeadlessBackend::ShowMessageBox(Window* owner, std::string_view title, std::string_view text, UINT type)
{
    MessageBoxRecord record{std::string(title), std::string(text), type, owner && !owner->IsEnabled()};
    m_messageBoxes.push_back(record);
    if (onMessageBox)
        onMessageBox(record);
    // Every box is answered IDOK, whatever buttons its type asks for.
    return int(IDOK);
}

bool HeadlessBackend::OpenDocument(std::string_view address)
{
    if (!openDocumentSucceeds)
        return false;
    m_openedDocuments.emplace_back(address);
    return true;
}

INT_PTR HeadlessBackend::Launch(const ShellLaunch& launch)
{
    // Recorded with its result, whether the launcher or the default answered.
    INT_PTR result = launcher ? launcher(launch) : Backend::Launch(launch);
    m_shellLaunches.push_back({launch, result});
    return result;
}

}  // namespace winlayer
