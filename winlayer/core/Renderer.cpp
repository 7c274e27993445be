#include "winlayer/core/Renderer.h"

#include <vector>

#include "winlayer/core/DeviceContext.h"
#include "winlayer/core/FramePainter.h"
#include "winlayer/core/Window.h"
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

void PaintChildren(Window& parent, const Painter& parentClient)
{
    for (Window* child : PaintOrder(parent)) {
        if (!child->IsVisible())
            continue;
        Painter windowPainter = parentClient.ForChild(child->Rect());
        if (windowPainter.Clip().IsEmpty())
            continue;
        PaintNonClient(*child, windowPainter);
        FrameInsets insets = child->Insets();
        Painter clientPainter = windowPainter.ForChild(child->ClientRect().Offset(insets.left, insets.top));
        SendPaint(*child, clientPainter);
        PaintChildren(*child, clientPainter);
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
    PaintFrame(topLevel, painter, captionActive);
    Painter client = painter.ForChild(topLevel.ClientInSurface());
    client.FillRect(client.Clip(), classic::kFace);  // the dialog's background erase
    SendPaint(topLevel, client);
    PaintChildren(topLevel, client);
}

}  // namespace winlayer
