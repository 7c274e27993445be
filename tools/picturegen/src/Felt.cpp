/*
 * Gives every integer point of an endless plane a felt colour, and builds felt pictures, colour
 * helpers and soft shadows on top of it. FeltAt depends only on the coordinates and fixed seeds,
 * so two patches cut from the same place always match. FeltPatch samples FeltAt at origin plus
 * offset for each pixel. Shade and Mix scale or blend colours and clamp each channel to 0..255.
 * CastShadow marks the moved rectangle in a mask, blurs the mask along rows and then columns, and
 * darkens the picture by the result.
 */
#include "Felt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace picturegen {
namespace {

// Depends only on x, y and seed, so repeated calls always give the same value for the same point.
std::uint32_t Hash(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^
                      static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^ seed * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<std::uint32_t>(h);
}

// Uniform in [-1, 1].
double Noise(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    // A hash in 0..4294967295 divided by 2147483647.5 falls in 0..2. So 0 maps to -1 and
    // 4294967295 maps to 1.
    return Hash(x, y, seed) / 2147483647.5 - 1.0;
}

// Smoothly interpolated lattice noise with cells of `cell` pixels.
double ValueNoise(int x, int y, int cell, std::uint32_t seed) {
    const auto fx = static_cast<double>(x) / cell, fy = static_cast<double>(y) / cell;
    // Uses floor rather than truncation so negative coordinates fall in the cell to their left.
    // For example, x = -3 with cell 5 gives fx = -0.6, x0 = -1 and a fraction of 0.4.
    const auto x0 = static_cast<std::int64_t>(std::floor(fx)), y0 = static_cast<std::int64_t>(std::floor(fy));
    // The smoothstep curve has zero slope at 0 and 1, so cell borders leave no visible crease.
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = smooth(fx - x0), ty = smooth(fy - y0);
    const double a = Noise(x0, y0, seed), b = Noise(x0 + 1, y0, seed);
    const double c = Noise(x0, y0 + 1, seed), d = Noise(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

std::uint8_t Clamp(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

Rgb FeltAt(int x, int y) {
    // Broad clouds, a finer mottle, short fibres lying both ways, and grain.
    const double clouds = 0.045 * ValueNoise(x, y, 37, 1) + 0.03 * ValueNoise(x, y, 11, 2);
    // Scaling one coordinate by 3 shrinks the cells along it to 5/3 pixels, so each term is
    // stretched along the other axis.
    const double fibres = 0.035 * ValueNoise(x, y * 3, 5, 3) + 0.035 * ValueNoise(x * 3, y, 5, 4);
    const double grain = 0.07 * Noise(x, y, 5);
    // The amplitudes add up to 0.215, so brightness stays within 0.785..1.215.
    const double brightness = 1.0 + clouds + fibres + grain;
    const double tint = 2.0 * Noise(x, y, 6);  // a slight drift between green and teal
    // Tint lies in -2..2 and is added to green and taken from blue, so their sum changes only
    // through brightness.
    return {Clamp(kFeltColour.r * brightness + 1.0), Clamp(kFeltColour.g * brightness + tint),
            Clamp(kFeltColour.b * brightness - tint)};
}

Raster FeltPatch(int width, int height, FeltOrigin origin, int offsetX, int offsetY) {
    Raster out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.Set(x, y, FeltAt(origin.x + offsetX + x, origin.y + offsetY + y));
    return out;
}

Rgb Shade(Rgb colour, double factor) { return {Clamp(colour.r * factor), Clamp(colour.g * factor), Clamp(colour.b * factor)}; }

Rgb Mix(Rgb a, Rgb b, double t) {
    return {Clamp(a.r + (b.r - a.r) * t), Clamp(a.g + (b.g - a.g) * t), Clamp(a.b + (b.b - a.b) * t)};
}

void CastShadow(Raster& picture, Rect rect, int dx, int dy, double blur, double darkest) {
    const int w = picture.Width(), h = picture.Height();
    std::vector<double> mask(static_cast<std::size_t>(w) * h, 0.0), tmp(mask.size(), 0.0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rect.Contains(x - dx, y - dy)) mask[static_cast<std::size_t>(y) * w + x] = 1.0;
    // Gaussian blur, one direction then the other.
    const int radius = static_cast<int>(std::ceil(blur * 2.5));
    // The radius is ceil(2.5 * blur). A blur of 1.3 gives radius 4 and a kernel of 9 taps.
    std::vector<double> kernel;
    double sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        kernel.push_back(std::exp(-(i * i) / (2 * blur * blur)));
        sum += kernel.back();
    }
    // Normalised weights make a fully covered area blur to exactly 1, where the shade reaches
    // `darkest`.
    for (double& k : kernel) k /= sum;
    auto at = [&](const std::vector<double>& m, int x, int y) {
        // Clamping repeats the edge pixels, so the mask does not fade at the picture's border.
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return m[static_cast<std::size_t>(y) * w + x];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = 0;
            for (int i = -radius; i <= radius; ++i) v += kernel[i + radius] * at(mask, x + i, y);
            tmp[static_cast<std::size_t>(y) * w + x] = v;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = 0;
            for (int i = -radius; i <= radius; ++i) v += kernel[i + radius] * at(tmp, x, y + i);
            // A coverage of 1 with darkest 0.3 gives factor 0.3, and a coverage of 0 gives 1,
            // which leaves the pixel unchanged.
            const double factor = 1.0 - (1.0 - darkest) * v;
            picture.Set(x, y, Shade(picture.At(x, y), factor));
        }
}

}  // namespace picturegen
