/*
 * Turns dialog templates from the resource bundle into windows. FindDialogTemplate looks one up by
 * id. BuildDialog converts its dialog-unit geometry to pixels, creates the DialogWindow and
 * appends one child per control template, in template order. A control becomes a ButtonControl or
 * StaticControl when its class name matches under SameName, and a plain Window of Kind::Other
 * otherwise.
 */
#include "winlayer/core/DialogBuilder.h"

#include "winlayer/core/ButtonControl.h"
#include "winlayer/core/DialogUnits.h"
#include "winlayer/core/DialogWindow.h"
#include "winlayer/core/StaticControl.h"
#include "winlayer/graphics/SameName.h"

namespace winlayer {

namespace {

PixelRect ToPixels(int x, int y, int cx, int cy)
{
    // The right and bottom edges add the converted size to the converted origin, so a control's
    // pixel width depends only on cx: cx 10 gives 60 / 4 = 15 pixels wherever the control sits.
    int left = DialogUnitsToPixelsX(x);
    int top = DialogUnitsToPixelsY(y);
    return {left, top, left + DialogUnitsToPixelsX(cx), top + DialogUnitsToPixelsY(cy)};
}

std::unique_ptr<Window> BuildControl(const ControlTemplate& control)
{
    PixelRect rect = ToPixels(control.x, control.y, control.cx, control.cy);
    std::string text(control.text);
    if (SameName(control.className, "Button"))
        return std::make_unique<ButtonControl>(control.id, control.style, control.exStyle, rect, text);
    if (SameName(control.className, "Static"))
        return std::make_unique<StaticControl>(control.id, control.style, control.exStyle, rect, text, control.textResource);
    return std::make_unique<Window>(Window::Kind::Other, control.id, control.style, control.exStyle, rect, text);
}

}  // namespace

const DialogTemplate* FindDialogTemplate(int id)
{
    for (const DialogTemplate& dialog : Resources().dialogs) {
        if (dialog.id == id)
            return &dialog;
    }
    return nullptr;
}

std::unique_ptr<DialogWindow> BuildDialog(const DialogTemplate& t)
{
    // The template gives the client area's size; the window is that plus its frame.
    FrameInsets insets = InsetsFor(true, t.style, t.exStyle);
    // The template's x and y place the outer window's top-left corner; only the size grows by the
    // frame.
    int left = DialogUnitsToPixelsX(t.x);
    int top = DialogUnitsToPixelsY(t.y);
    int width = DialogUnitsToPixelsX(t.cx) + insets.left + insets.right;
    int height = DialogUnitsToPixelsY(t.cy) + insets.top + insets.bottom;
    auto dialog = std::make_unique<DialogWindow>(t.id, t.style, t.exStyle, PixelRect{left, top, left + width, top + height},
                                                 std::string(t.caption));
    for (const ControlTemplate& control : t.controls)
        dialog->AddChild(BuildControl(control));
    return dialog;
}

}  // namespace winlayer
