#pragma once
// The pixels of a TrueColor visual of any depth (8, 15, 16, 24, 30 bits):
// each colour channel scaled to the width of its mask and shifted into place.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <span>

#include "winlayer/graphics/Image.h"

namespace winlayer::x11 {

class PixelFormat {
public:
    PixelFormat(unsigned long redMask, unsigned long greenMask, unsigned long blueMask);
    explicit PixelFormat(const Visual& visual) : PixelFormat(visual.red_mask, visual.green_mask, visual.blue_mask) {}

    // Looked up, not computed: every pixel of every frame goes through it.
    unsigned long Pack(Rgb colour) const { return m_red[colour.r] | m_green[colour.g] | m_blue[colour.b]; }

private:
    // A channel's bits in place, for each of the 256 values of a colour byte.
    using Channel = std::array<unsigned long, 256>;
    static Channel ChannelOf(unsigned long mask);

    Channel m_red, m_green, m_blue;
};

// The visual to draw on among a screen's visuals: the default one when it is
// TrueColor, else the TrueColor visual of 24 bits, else the deepest
// TrueColor one. -1 when the screen has none.
int ChooseTrueColourVisual(std::span<const XVisualInfo> visuals, VisualID defaultVisual);

}  // namespace winlayer::x11
