/*
 * Resamples an icon by box averaging: each new pixel takes the block of source pixels it covers,
 * and the transparency mask decides both which of them count and whether the new pixel is drawn.
 */
#include "winlayer/graphics/IconScaling.h"

namespace winlayer {

IconImage ScaleIcon(const IconImage& icon, int size)
{
    const Image& source = icon.colour;
    if (source.Width() == size && source.Height() == size)
        return icon;
    IconImage scaled{Image(size, size), std::vector<bool>(std::size_t(size) * std::size_t(size), true)};
    if (source.IsEmpty())
        return scaled;
    auto transparentAt = [&](int x, int y) {
        std::size_t index = std::size_t(y) * std::size_t(source.Width()) + std::size_t(x);
        // A mask shorter than the image counts the missing pixels as opaque.
        return index < icon.transparent.size() && icon.transparent[index];
    };
    for (int y = 0; y < size; ++y) {
        const int top = y * source.Height() / size;
        // Enlarging can leave a block empty: from 16 to 32, y = 4 gives top 2 and bottom 5 * 16 /
        // 32 = 2, so max widens it to one row.
        const int bottom = std::max(top + 1, (y + 1) * source.Height() / size);
        for (int x = 0; x < size; ++x) {
            const int left = x * source.Width() / size;
            const int right = std::max(left + 1, (x + 1) * source.Width() / size);
            int r = 0, g = 0, b = 0, opaque = 0, covered = 0;
            for (int sy = top; sy < bottom; ++sy) {
                for (int sx = left; sx < right; ++sx) {
                    ++covered;
                    if (transparentAt(sx, sy))
                        continue;
                    Rgb c = source.At(sx, sy);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++opaque;
                }
            }
            // A tie stays opaque: 2 opaque pixels out of 4 still give a colour.
            if (opaque * 2 < covered || opaque == 0)
                continue;
            auto mean = [opaque](int sum) { return std::uint8_t((sum + opaque / 2) / opaque); };
            scaled.colour.Set(x, y, Rgb{mean(r), mean(g), mean(b)});
            scaled.transparent[std::size_t(y) * std::size_t(size) + std::size_t(x)] = false;
        }
    }
    return scaled;
}

}  // namespace winlayer
