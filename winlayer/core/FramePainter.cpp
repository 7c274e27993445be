/*
 * Paints a top-level window's frame. PaintFrame computes the layout once with LayoutFrame and
 * hands it to the border and caption painters. A part the layout leaves empty is skipped: DrawBox
 * returns on an empty box, and the icon is drawn only into a non-empty slot. Caption boxes are
 * drawn as push buttons whose symbols come from the character grids below, one pixel per '#'.
 */
#include "winlayer/core/FramePainter.h"

#include <array>
#include <string_view>

#include "winlayer/core/GdiObjects.h"
#include "winlayer/core/Window.h"
#include "winlayer/core/WindowFrame.h"
#include "winlayer/graphics/ClassicColours.h"
#include "winlayer/graphics/IconScaling.h"
#include "winlayer/graphics/Painter.h"

namespace winlayer {

namespace {

// A caption box's symbol, '#' for ink, placed at (left, top) inside the box.
struct Glyph {
    int left, top;
    // A glyph has up to nine rows; one given fewer leaves the rest as empty views, which draw
    // nothing.
    std::array<std::string_view, 9> rows;
};

constexpr Glyph kCloseGlyph{4, 3, {"##....##", ".##..##.", "..####..", "...##...", "..####..", ".##..##.", "##....##"}};
constexpr Glyph kMinimizeGlyph{4, 9, {"######", "######"}};
constexpr Glyph kMaximizeGlyph{3, 2, {"#########", "#########", "#.......#", "#.......#", "#.......#", "#.......#",
                                      "#.......#", "#.......#", "#########"}};
constexpr Glyph kRestoreGlyph{4, 2, {"..######", "..######", "..#....#", "######.#", "######.#", "#....###",
                                     "#....#..", "#....#..", "######.."}};

void DrawGlyph(Painter& painter, const Glyph& glyph, int left, int top)
{
    for (int y = 0; y < int(glyph.rows.size()); ++y) {
        std::string_view row = glyph.rows[std::size_t(y)];
        for (int x = 0; x < int(row.size()); ++x) {
            if (row[std::size_t(x)] == '#')
                painter.FillRect({left + glyph.left + x, top + glyph.top + y, left + glyph.left + x + 1,
                                  top + glyph.top + y + 1}, classic::kText);
        }
    }
}

// A box is a small push button: raised, or sunk with its symbol a pixel
// down and right while pressed.
void DrawBox(Painter& painter, const PixelRect& box, const Glyph& glyph, bool pressed)
{
    if (box.IsEmpty())
        return;
    painter.FillRect(box, classic::kFace);
    painter.DrawEdge(box, pressed);
    int shift = pressed ? 1 : 0;
    // When pressed, the close symbol in a box at (100, 4) starts at (100 + 1 + 4, 4 + 1 + 3) =
    // (105, 8) instead of (104, 7).
    DrawGlyph(painter, glyph, box.left + shift, box.top + shift);
}

PixelRect Inset(const PixelRect& rect, int by)
{
    // A negative amount grows the rectangle, which PaintBorder uses to put the client edge just
    // outside the client area.
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

const IconImage* CaptionIcon(const Window& window)
{
    // Icon(false) is tried first and Icon(true) only when that names no live icon; PaintCaption
    // scales either one to kSmallIconSize.
    for (bool big : {false, true}) {
        if (const GdiIcon* icon = LiveIcon(window.Icon(big)))
            return &icon->icon;
    }
    return nullptr;
}

void PaintBorder(const Window& window, const FrameLayout& layout, Painter& painter)
{
    // A dialog-width border gets a raised edge with a face-coloured frame two pixels in, and a
    // one-pixel border gets a single text-coloured line; any other width gets nothing. The client
    // edge is drawn in every case.
    if (layout.border == kDialogFrameWidth) {
        painter.DrawEdge(layout.outer, false);
        painter.DrawFrame(Inset(layout.outer, 2), classic::kFace);
    } else if (layout.border == 1) {
        painter.DrawFrame(layout.outer, classic::kText);
    }
    if (window.ExStyle() & WS_EX_CLIENTEDGE)
        painter.DrawEdge(Inset(layout.client, -kClientEdgeWidth), true);
}

void PaintCaption(const Window& window, const FrameLayout& layout, Painter& painter, bool active)
{
    // Everything below lies in the caption; a repaint elsewhere skips the
    // icon's scaling and the text's layout.
    if (layout.caption.Intersect(painter.Clip()).IsEmpty())
        return;
    painter.FillRect(layout.caption, classic::kFace);
    painter.FillRect(layout.captionBar, active ? classic::kActiveCaption : classic::kInactiveCaption);
    if (const IconImage* icon = CaptionIcon(window); icon && !layout.icon.IsEmpty())
        painter.DrawIcon(ScaleIcon(*icon, kSmallIconSize), layout.icon.left, layout.icon.top);

    auto font = Font::System();
    PixelRect text = layout.text;
    // Centres the line vertically, rounding down: in a text slot 18 high, a 13-pixel line moves
    // down 2.
    text.top += (text.Height() - font->LineHeight()) / 2;
    painter.DrawTextLine(*font, text, window.Text(), active ? classic::kCaptionText : classic::kInactiveCaptionText,
                         true);

    FramePart pressed = window.PressedBox();
    DrawBox(painter, layout.minimizeBox, kMinimizeGlyph, pressed == FramePart::MinimizeBox);
    DrawBox(painter, layout.maximizeBox, window.IsZoomed() ? kRestoreGlyph : kMaximizeGlyph,
            pressed == FramePart::MaximizeBox);
    DrawBox(painter, layout.closeBox, kCloseGlyph, pressed == FramePart::CloseBox);
}

}  // namespace

void PaintFrame(const Window& topLevel, Painter& painter, bool active)
{
    FrameLayout layout = LayoutFrame(topLevel);
    PaintBorder(topLevel, layout, painter);
    PaintCaption(topLevel, layout, painter, active);
}

}  // namespace winlayer
