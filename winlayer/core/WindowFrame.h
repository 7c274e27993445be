#pragma once
// The frame the layer draws around a top-level window, as the classic desktop
// draws it: a raised dialog frame (or a one-pixel border), the caption bar
// with the small icon, the caption text and the boxes the style asks for, and
// the sunken client edge. Places are in the outer window's own pixels, (0, 0)
// at its top-left corner; the frame's widths are those of InsetsFor.

#include <cstdint>

#include "winlayer/graphics/Image.h"

namespace winlayer {

// The widths of the parts of a window outside its client area.
struct FrameInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const FrameInsets&, const FrameInsets&) = default;
};

// The classic frame that layouts given in outer pixels were drawn for.
inline constexpr int kCaptionHeight = 19;
inline constexpr int kDialogFrameWidth = 3;
inline constexpr int kClientEdgeWidth = 2;

// The frame widths a window of these styles gets.
FrameInsets InsetsFor(bool topLevel, std::uint32_t style, std::uint32_t exStyle);

// What lies under a point of the outer window.
enum class FramePart { Nowhere, Client, Caption, MinimizeBox, MaximizeBox, CloseBox, Border };

inline constexpr int kSmallIconSize = 16;
inline constexpr int kCaptionBoxWidth = 16;
inline constexpr int kCaptionBoxHeight = 14;

struct FrameLayout {
    int border = 0;  // the dialog frame's or the border's width
    PixelRect outer;
    PixelRect client;
    PixelRect caption;     // the caption's band, the bar and the face line below it; empty without one
    PixelRect captionBar;  // the coloured bar
    PixelRect icon;        // empty without an icon
    PixelRect text;        // where the caption text may go
    PixelRect minimizeBox, maximizeBox, closeBox;  // empty when the style leaves them out
};

// Boxes need WS_SYSMENU: its close box, and the minimize and maximize boxes
// that WS_MINIMIZEBOX and WS_MAXIMIZEBOX ask for; a tool window
// (WS_EX_TOOLWINDOW) has the close box only and no icon.
FrameLayout LayoutFrame(std::uint32_t style, std::uint32_t exStyle, int width, int height, bool hasIcon);

FramePart HitTestFrame(const FrameLayout& layout, int x, int y);

// The caption box's rectangle; empty for any other part.
PixelRect BoxRect(const FrameLayout& layout, FramePart box);

// The part of the caption that moves the window when pressed: from its left
// end to the first caption box; empty without a caption.
PixelRect CaptionGrip(const FrameLayout& layout);

}  // namespace winlayer
