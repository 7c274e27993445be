/*
 * Works out where the parts of a top-level window's frame lie, and which part a point falls on.
 * InsetsFor turns style bits into frame widths. LayoutFrame builds on those widths to place the
 * client area, the caption band, the icon, the text and the caption boxes, all in outer-window
 * pixels. HitTestFrame and CaptionGrip only read that layout, through BoxRect. A FrameLayout is a
 * plain value that reflects only the size, styles and icon it was built from.
 */
#include "winlayer/core/WindowFrame.h"

#include <algorithm>

#include "winlayer/core/Constants.h"

namespace winlayer {

namespace {

constexpr int kBoxTopMargin = 2;    // from the caption's top to the boxes
constexpr int kBoxRightMargin = 2;  // from the close box to the frame
constexpr int kCloseBoxGap = 2;     // between the close box and the others
constexpr int kIconLeftMargin = 2;
constexpr int kIconTopMargin = 1;
constexpr int kTextMargin = 2;      // around the caption text

bool HasCaption(std::uint32_t style)
{
    // The whole mask must be present, so a style that holds only some of WS_CAPTION's bits gets no
    // caption.
    return (style & WS_CAPTION) == WS_CAPTION;
}

}  // namespace

FrameInsets InsetsFor(bool topLevel, std::uint32_t style, std::uint32_t exStyle)
{
    FrameInsets insets;
    auto addAround = [&](int width) {
        insets.left += width;
        insets.top += width;
        insets.right += width;
        insets.bottom += width;
    };
    // Every one of these styles gets the same raised frame, and it wins over WS_BORDER: a style
    // with both is 3 pixels wide, not 4.
    bool dialogFrame = (style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME) || (topLevel && (style & DS_MODALFRAME))
        || (style & WS_THICKFRAME);
    if (dialogFrame)
        addAround(kDialogFrameWidth);
    else if (style & WS_BORDER)
        addAround(1);
    // A child window with both bits ends up 3 + 1 = 4 pixels on each side.
    if (!topLevel && (style & WS_BORDER) && (exStyle & WS_EX_DLGMODALFRAME))
        addAround(1);  // a framed label keeps its one-pixel line inside the raised frame
    if (exStyle & WS_EX_CLIENTEDGE)
        addAround(kClientEdgeWidth);
    // Only top-level windows get a caption, and it widens the top alone. For example,
    // WS_THICKFRAME, a caption and a client edge give left 3 + 2 = 5 and top 3 + 2 + 19 = 24.
    if (topLevel && HasCaption(style))
        insets.top += kCaptionHeight;
    return insets;
}

FrameLayout LayoutFrame(std::uint32_t style, std::uint32_t exStyle, int width, int height, bool hasIcon)
{
    FrameLayout layout;
    layout.outer = {0, 0, width, height};
    FrameInsets insets = InsetsFor(true, style, exStyle);
    layout.client = {insets.left, insets.top, width - insets.right, height - insets.bottom};
    // Removes the client edge again so that only the frame's own width is left, e.g. 5 - 2 = 3.
    layout.border = insets.left - ((exStyle & WS_EX_CLIENTEDGE) ? kClientEdgeWidth : 0);
    if (!HasCaption(style))
        return layout;

    int border = layout.border;
    // The bar is one row shorter than the band, which leaves the band's last row for the face
    // line.
    layout.caption = {border, border, width - border, border + kCaptionHeight};
    layout.captionBar = {border, border, width - border, border + kCaptionHeight - 1};

    bool systemMenu = style & WS_SYSMENU;
    bool tool = exStyle & WS_EX_TOOLWINDOW;
    // Boxes are placed right to left. With width 200 and border 3: the close box is
    // {179,5,195,19}, then right becomes 177, the maximize box is {161,5,177,19} and the minimize
    // box is {145,5,161,19}.
    int right = layout.captionBar.right - kBoxRightMargin;
    int boxTop = layout.captionBar.top + kBoxTopMargin;
    auto placeBox = [&](PixelRect& box) {
        box = {right - kCaptionBoxWidth, boxTop, right, boxTop + kCaptionBoxHeight};
        right = box.left;
    };
    // Without WS_SYSMENU no box is placed, even when the minimize or maximize bit is set.
    if (systemMenu) {
        placeBox(layout.closeBox);
        right -= kCloseBoxGap;
        if (!tool && (style & WS_MAXIMIZEBOX))
            placeBox(layout.maximizeBox);
        if (!tool && (style & WS_MINIMIZEBOX))
            placeBox(layout.minimizeBox);
    }

    int textLeft = layout.captionBar.left + kTextMargin;
    // With border 3 the icon is {5,4,21,20} and the text starts at 23.
    if (systemMenu && !tool && hasIcon) {
        int left = layout.captionBar.left + kIconLeftMargin;
        int top = layout.captionBar.top + kIconTopMargin;
        layout.icon = {left, top, left + kSmallIconSize, top + kSmallIconSize};
        textLeft = layout.icon.right + kTextMargin;
    }
    // After the boxes, right is the leftmost box's left edge, so the text stops 2 pixels before
    // it.
    int textRight = (systemMenu ? right : layout.captionBar.right) - kTextMargin;
    // The max keeps the width from going negative on a window too narrow for its boxes.
    layout.text = {textLeft, layout.captionBar.top, std::max(textLeft, textRight), layout.captionBar.bottom};
    return layout;
}

FramePart HitTestFrame(const FrameLayout& layout, int x, int y)
{
    if (!layout.outer.Contains(x, y))
        return FramePart::Nowhere;
    if (layout.client.Contains(x, y))
        return FramePart::Client;
    // Boxes lie inside the caption, so they are tested before it. Whatever is inside the outer
    // rectangle but in no other part counts as border.
    for (FramePart box : {FramePart::CloseBox, FramePart::MaximizeBox, FramePart::MinimizeBox}) {
        if (BoxRect(layout, box).Contains(x, y))
            return box;
    }
    if (layout.caption.Contains(x, y))
        return FramePart::Caption;
    return FramePart::Border;
}

PixelRect BoxRect(const FrameLayout& layout, FramePart box)
{
    switch (box) {
    case FramePart::MinimizeBox:
        return layout.minimizeBox;
    case FramePart::MaximizeBox:
        return layout.maximizeBox;
    case FramePart::CloseBox:
        return layout.closeBox;
    default:
        // Nowhere, Client, Caption and Border have no box.
        return {};
    }
}

PixelRect CaptionGrip(const FrameLayout& layout)
{
    int right = layout.caption.right;
    for (FramePart box : {FramePart::CloseBox, FramePart::MaximizeBox, FramePart::MinimizeBox}) {
        // The right end becomes the leftmost left edge among the boxes that are not empty: 145 in
        // the example above. Without a caption, the default caption rectangle bounds the grip.
        if (PixelRect rect = BoxRect(layout, box); !rect.IsEmpty())
            right = std::min(right, rect.left);
    }
    return {layout.caption.left, layout.caption.top, right, layout.caption.bottom};
}

}  // namespace winlayer
