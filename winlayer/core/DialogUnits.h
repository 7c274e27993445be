#pragma once
// Dialog units to pixels. The base units are fixed at 6 across and 13 down
// (8 pt "MS Sans Serif" at 96 dots per inch), the size the pictures of the
// dialogs were drawn for; halves round up.

namespace winlayer {

inline constexpr int kBaseUnitX = 6;
inline constexpr int kBaseUnitY = 13;

// round-half-up(n / d) for d > 0, also for negative n.
constexpr int DivideRoundingHalfUp(long long n, long long d)
{
    long long twice = 2 * n + d;
    long long quotient = twice / (2 * d);
    if (twice % (2 * d) != 0 && twice < 0)
        --quotient;  // floor, not truncation
    return int(quotient);
}

constexpr int DialogUnitsToPixelsX(int units) { return DivideRoundingHalfUp(static_cast<long long>(units) * kBaseUnitX, 4); }
constexpr int DialogUnitsToPixelsY(int units) { return DivideRoundingHalfUp(static_cast<long long>(units) * kBaseUnitY, 8); }

}  // namespace winlayer
