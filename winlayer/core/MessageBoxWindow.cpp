#include "winlayer/core/MessageBoxWindow.h"

#include <algorithm>
#include <string>

#include "winlayer/core/ButtonControl.h"
#include "winlayer/CWnd.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/StaticControl.h"
#include "winlayer/graphics/Font.h"

namespace winlayer::x11 {

namespace {

constexpr int kMargin = 16;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kMinimumTextWidth = 120;
constexpr int kTextId = 0xFFFF;

// Every way out of the box means OK: it has no other button.
class MessageBoxHandler final : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
            if (m_hWnd)
                m_hWnd->AsDialog()->RequestEnd(IDOK);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// The lines as the static control draws them: split at CR LF.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (true) {
        std::size_t end = text.find("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + 2);
    }
}

PixelRect Placed(int width, int height, const PixelRect& over, const PixelRect& workArea)
{
    int left = (over.left + over.right) / 2 - width / 2;
    int top = (over.top + over.bottom) / 2 - height / 2;
    left = std::max(workArea.left, std::min(left, workArea.right - width));
    top = std::max(workArea.top, std::min(top, workArea.bottom - height));
    return {left, top, left + width, top + height};
}

// Undoes the modal run also when it is left by an exception.
class MessageBoxRun {
public:
    MessageBoxRun(std::unique_ptr<DialogWindow> window, Window* owner)
        : m_window(std::move(window))
    {
        m_window->SetOwner(owner);
        Desktop::The().AddTopLevel(*m_window);
        m_handler.SubclassWindow(m_window.get());
    }

    ~MessageBoxRun()
    {
        m_window->SetVisible(false);
        m_window->DestroySubtree();
        Desktop::The().RemoveTopLevel(*m_window);
    }

    DialogWindow& Window() { return *m_window; }

private:
    std::unique_ptr<DialogWindow> m_window;
    MessageBoxHandler m_handler;
};

}  // namespace

std::unique_ptr<DialogWindow> BuildMessageBox(std::string_view title, std::string_view text, const Window* owner,
                                              const PixelRect& workArea)
{
    auto font = Font::System();
    int textWidth = kMinimumTextWidth;
    std::vector<std::string_view> lines = Lines(text);
    for (std::string_view line : lines)
        textWidth = std::max(textWidth, font->MeasureWidth(line));
    int textHeight = int(lines.size()) * font->LineHeight();

    int clientWidth = std::max(textWidth, kButtonWidth) + 2 * kMargin;
    int clientHeight = kMargin + textHeight + kMargin + kButtonHeight + kMargin;
    std::uint32_t style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    FrameInsets insets = InsetsFor(true, style, 0);
    int width = clientWidth + insets.left + insets.right;
    int height = clientHeight + insets.top + insets.bottom;
    PixelRect rect = Placed(width, height, owner ? owner->Rect() : workArea, workArea);

    auto box = std::make_unique<DialogWindow>(0, style, 0, rect, std::string(title));
    PixelRect textRect{kMargin, kMargin, clientWidth - kMargin, kMargin + textHeight};
    box->AddChild(std::make_unique<StaticControl>(kTextId, WS_CHILD | WS_VISIBLE | SS_CENTER, 0, textRect,
                                                  std::string(text), 0));
    int buttonLeft = (clientWidth - kButtonWidth) / 2;
    int buttonTop = textRect.bottom + kMargin;
    PixelRect buttonRect{buttonLeft, buttonTop, buttonLeft + kButtonWidth, buttonTop + kButtonHeight};
    Window& ok = box->AddChild(std::make_unique<ButtonControl>(
        IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, buttonRect, "OK"));
    box->SetFocus(&ok);
    return box;
}

int RunMessageBox(Window* owner, std::string_view title, std::string_view text)
{
    Desktop& desktop = Desktop::The();
    MessageBoxRun run(BuildMessageBox(title, text, owner, desktop.GetBackend().WorkArea()), owner);
    run.Window().SetVisible(true);
    while (!run.Window().EndRequested()) {
        desktop.FlushAll();
        desktop.GetBackend().WaitForInput();
    }
    return IDOK;
}

}  // namespace winlayer::x11
