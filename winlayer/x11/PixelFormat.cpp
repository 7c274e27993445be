#include "winlayer/x11/PixelFormat.h"

namespace winlayer::x11 {

PixelFormat::PixelFormat(unsigned long redMask, unsigned long greenMask, unsigned long blueMask)
    : m_red(ChannelOf(redMask))
    , m_green(ChannelOf(greenMask))
    , m_blue(ChannelOf(blueMask))
{
}

PixelFormat::Channel PixelFormat::ChannelOf(unsigned long mask)
{
    Channel channel;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++channel.shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++channel.bits;
    }
    return channel;
}

unsigned long PixelFormat::Channel::Pack(std::uint8_t value) const
{
    // Rounded to the nearest level the channel has, so that full intensity stays full.
    unsigned long levels = (1ul << bits) - 1;
    return ((value * levels + 127) / 255) << shift;
}

unsigned long PixelFormat::Pack(Rgb colour) const
{
    return m_red.Pack(colour.r) | m_green.Pack(colour.g) | m_blue.Pack(colour.b);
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
