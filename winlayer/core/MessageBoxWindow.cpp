/*
 * Builds a message box out of the layer's own windows and runs it modally. BuildMessageBox
 * measures the text line by line with the system font and sizes a dialog whose client area holds
 * the text above one centred OK button. RunMessageBox hands that dialog to a ModalRun, attaches a
 * handler that turns the IDOK and IDCANCEL commands into an end request, centres the box and
 * serves it. The handler is attached before the box is shown, and it drops its pointer when the
 * window reports its destruction.
 */
#include "winlayer/core/MessageBoxWindow.h"

#include <algorithm>
#include <string>

#include "winlayer/core/ButtonControl.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/ModalRun.h"
#include "winlayer/core/StaticControl.h"
#include "winlayer/graphics/Font.h"

namespace winlayer {

namespace {

// The gap in pixels between the text, the button and the client edges.
constexpr int kMargin = 16;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kMinimumTextWidth = 120;
constexpr int kTextId = 0xFFFF;

// Every way out of the box means OK: it has no other button.
class MessageBoxHandler final : public MessageHandler {
public:
    void Serve(DialogWindow& box)
    {
        m_box = &box;
        box.Attach(this);
    }

    LRESULT DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (!m_box)
            return 0;
        // The OK button's command and the IDCANCEL of Esc or the close command both request IDOK,
        // so every way out gives the same result.
        if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
            m_box->RequestEnd(IDOK);
            return 0;
        }
        // Every other message, painting included, reaches the dialog's own processing.
        return m_box->DefaultProcedure(message, wParam, lParam);
    }

    // Once the window is destroyed m_box is null, and DispatchMessage answers 0 without touching
    // it.
    void WindowDestroyed() override { m_box = nullptr; }

private:
    DialogWindow* m_box = nullptr;
};

// The lines as the static control draws them: split at CR LF.
std::vector<std::string_view> Lines(std::string_view text)
{
    // There is always at least one line. Empty text gives one empty line, and "a\r\nb\r\n" gives
    // "a", "b" and a trailing empty line, which also counts toward the height.
    std::vector<std::string_view> lines;
    while (true) {
        std::size_t end = text.find("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return lines;
        // The +2 skips the CR LF pair itself.
        text.remove_prefix(end + 2);
    }
}

}  // namespace

std::unique_ptr<DialogWindow> BuildMessageBox(std::string_view title, std::string_view text)
{
    auto font = Font::System();
    // Starting at the minimum keeps short texts in a wide enough box: a line measuring 80 still
    // gives 120.
    int textWidth = kMinimumTextWidth;
    std::vector<std::string_view> lines = Lines(text);
    for (std::string_view line : lines)
        textWidth = std::max(textWidth, font->MeasureWidth(line));
    int textHeight = int(lines.size()) * font->LineHeight();

    // A 200-pixel text gives max(200, 75) + 2 * 16 = 232. The max with the button width keeps the
    // button inside the margins.
    int clientWidth = std::max(textWidth, kButtonWidth) + 2 * kMargin;
    // The client area stacks margin, text, margin, button and margin. Three lines of 16 pixels
    // give 16 + 48 + 16 + 23 + 16 = 119.
    int clientHeight = kMargin + textHeight + kMargin + kButtonHeight + kMargin;
    std::uint32_t style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    // The frame insets of a top-level window with this style are added, so the client area comes
    // out exactly as computed.
    FrameInsets insets = InsetsFor(true, style, 0);
    int width = clientWidth + insets.left + insets.right;
    int height = clientHeight + insets.top + insets.bottom;
    auto box = std::make_unique<DialogWindow>(0, style, 0, PixelRect{0, 0, width, height}, std::string(title));
    PixelRect textRect{kMargin, kMargin, clientWidth - kMargin, kMargin + textHeight};
    box->AddChild(std::make_unique<StaticControl>(kTextId, WS_CHILD | WS_VISIBLE | SS_CENTER, 0, textRect,
                                                  std::string(text), 0));
    // With integer division the button is centred: (232 - 75) / 2 = 78.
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
    MessageBoxHandler handler;  // outlives the run, which tells it when the box is destroyed
    ModalRun run(BuildMessageBox(title, text), owner);
    // The handler is attached after the run has made the dialog top-level but before it is shown,
    // so every served message passes through it.
    handler.Serve(run.Dialog());
    run.Dialog().PlaceCentredOver(owner ? owner->Rect() : Desktop::The().WorkArea());
    run.ShowAndServe();
    // The result is IDOK whatever the dialog holds, since every way out requests IDOK.
    return IDOK;
}

}  // namespace winlayer
