/*
 * Turns the three channel masks of a TrueColor visual into 256-entry lookup tables that Pack ORs
 * together, and picks which of a screen's visuals to draw on.
 */
#include "winlayer/x11/PixelFormat.h"

namespace winlayer::x11 {

PixelFormat::PixelFormat(unsigned long redMask, unsigned long greenMask, unsigned long blueMask)
    : m_red(ChannelOf(redMask))
    , m_green(ChannelOf(greenMask))
    , m_blue(ChannelOf(blueMask))
{
}

// For mask 0xF800 the first loop counts shift 11 and the second counts bits 5, so levels is 31.
// Value 255 then maps to (255*31+127)/255 = 31, shifted to 0xF800. A zero mask leaves bits at 0,
// so every entry is 0.
PixelFormat::Channel PixelFormat::ChannelOf(unsigned long mask)
{
    int shift = 0, bits = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++bits;
    }
    // Rounded to the nearest level the channel has, so that full intensity stays full.
    Channel channel;
    const unsigned long levels = (1ul << bits) - 1;
    for (unsigned long value = 0; value < channel.size(); ++value)
        channel[value] = ((value * levels + 127) / 255) << shift;
    return channel;
}

int ChooseTrueColourVisual(std::span<const XVisualInfo> visuals, VisualID defaultVisual)
{
    int chosen = -1;
    auto better = [&](const XVisualInfo& candidate) {
        if (chosen < 0)
            return true;
        const XVisualInfo& current = visuals[std::size_t(chosen)];
        if ((candidate.depth == 24) != (current.depth == 24))
            return candidate.depth == 24;
        return candidate.depth > current.depth;
    };
    // A TrueColor default visual is returned as soon as it is reached. Otherwise, with depths 30,
    // 24 and 16 on offer the 24-bit one is kept, and with only 30 and 16 the 30-bit one is kept.
    for (std::size_t i = 0; i < visuals.size(); ++i) {
        if (visuals[i].c_class != TrueColor)
            continue;
        if (visuals[i].visualid == defaultVisual)
            return int(i);
        if (better(visuals[i]))
            chosen = int(i);
    }
    return chosen;
}

}  // namespace winlayer::x11
