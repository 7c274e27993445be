#include "winlayer/core/Renderer.h"

#include <algorithm>
#include <span>
#include <vector>

#include "winlayer/core/DeviceContext.h"
#include "winlayer/core/FramePainter.h"
#include "winlayer/core/Window.h"
#include "winlayer/core/WindowFrame.h"
#include "winlayer/graphics/ClassicColours.h"
#include "winlayer/graphics/Painter.h"

namespace winlayer {

namespace {

void SendPaint(Window& window, const Painter& clientPainter)
{
    DeviceContext context(&window, clientPainter);
    window.SetPaintContext(&context);
    Send(window, WM_PAINT);
    window.SetPaintContext(nullptr);
}

// The frame of a child control: a raised dialog frame and a one-pixel border.
void PaintNonClient(const Window& window, Painter& painter)
{
    PixelRect outer{0, 0, window.Rect().Width(), window.Rect().Height()};
    bool border = window.Style() & WS_BORDER;
    if (window.ExStyle() & WS_EX_DLGMODALFRAME) {
        painter.DrawEdge(outer, false);
        painter.DrawFrame({outer.left + 2, outer.top + 2, outer.right - 2, outer.bottom - 2}, classic::kFace);
        outer = {outer.left + 3, outer.top + 3, outer.right - 3, outer.bottom - 3};
    }
    if (border)
        painter.DrawFrame(outer, classic::kText);
}

std::vector<Window*> PaintOrder(const Window& parent)
{
    std::vector<Window*> order;
    const auto& children = parent.Children();
    for (bool transparentPass : {false, true}) {
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            bool transparent = (*it)->ExStyle() & WS_EX_TRANSPARENT;
            if (transparent == transparentPass)
                order.push_back(it->get());
        }
    }
    return order;
}

// Whether `child` paints every pixel of the part of `parentClient` it is
// drawn in, and that part is all of `area` (the rectangle being repainted,
// in the frame): its own painting fills its client area, and its frame is
// one that PaintNonClient draws in full.
bool Hides(const Window& child, const Painter& parentClient, const PixelRect& area)
{
    if (!child.IsVisible() || !child.PaintsWholeClientArea())
        return false;
    if (const MessageHandler* handler = child.Attached(); handler && !handler->LeavesPaintingToWindow())
        return false;
    const int drawnFrame =
        (child.ExStyle() & WS_EX_DLGMODALFRAME ? kDialogFrameWidth : 0) + (child.Style() & WS_BORDER ? 1 : 0);
    if (child.Insets() != FrameInsets{drawnFrame, drawnFrame, drawnFrame, drawnFrame})
        return false;
    const PixelRect clip = parentClient.ForChild(child.Rect()).Clip();  // within `area`, in the child's coordinates
    return clip.Width() == area.Width() && clip.Height() == area.Height();
}

void PaintChildren(std::span<Window* const> children, const Painter& parentClient)
{
    for (Window* child : children) {
        if (!child->IsVisible())
            continue;
        Painter windowPainter = parentClient.ForChild(child->Rect());
        if (windowPainter.Clip().IsEmpty())
            continue;
        PaintNonClient(*child, windowPainter);
        FrameInsets insets = child->Insets();
        Painter clientPainter = windowPainter.ForChild(child->ClientRect().Offset(insets.left, insets.top));
        SendPaint(*child, clientPainter);
        PaintChildren(PaintOrder(*child), clientPainter);
    }
}

}  // namespace

void Renderer::Paint(Window& topLevel, Image& frame, const PixelRect& region, bool captionActive)
{
    Painter painter = Painter(frame).Clipped(region);
    if (topLevel.IsIconic()) {
        SendPaint(topLevel, painter);
        return;
    }
    Painter client = painter.ForChild(topLevel.ClientInSurface());
    const std::vector<Window*> order = PaintOrder(topLevel);
    // What a child covers whole need not be painted first: a label repainted
    // over a picture costs the label alone, not the frame, erase and picture.
    const PixelRect area = painter.Clip();
    auto top = std::find_if(order.rbegin(), order.rend(), [&](Window* child) { return Hides(*child, client, area); });
    if (top == order.rend()) {
        PaintFrame(topLevel, painter, captionActive);
        client.FillRect(client.Clip(), classic::kFace);  // the dialog's background erase
        SendPaint(topLevel, client);
        PaintChildren(order, client);
    } else {
        PaintChildren(std::span(order).subspan(static_cast<std::size_t>(order.rend() - top) - 1), client);
    }
}

}  // namespace winlayer
