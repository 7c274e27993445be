#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "winlayer/graphics/GlyphBlend.h"

namespace winlayer {
namespace {

// Every coverage against every byte beneath, in each of the three channels,
// checked against the rounded mix in floating point. The lengths leave 0 to
// 15 bytes after the last run of 16, which go one at a time.
TEST(GlyphBlend, EveryCoverageOverEveryByteGivesTheRoundedMix)
{
    const Rgb colour{200, 7, 255};
    const std::uint8_t channels[3] = {colour.r, colour.g, colour.b};
    const ColourRun run(colour);
    for (int shortBy : {0, 1, 5, 15}) {
        SCOPED_TRACE(shortBy);
        // Three passes put each (coverage, byte) pair in each channel.
        for (int shift = 0; shift < 3; ++shift) {
            const int count = 3 * 65536 - shortBy;
            std::vector<std::uint8_t> coverage(count), pixels(count), before;
            for (int i = 0; i < count; ++i) {
                const int pair = (i + shift) % 65536;
                coverage[i] = static_cast<std::uint8_t>(pair >> 8);
                pixels[i] = static_cast<std::uint8_t>(pair & 0xFF);
            }
            before = pixels;
            BlendBytes(pixels.data(), coverage.data(), count, run);
            for (int i = 0; i < count; ++i) {
                const double a = coverage[i], over = channels[i % 3], base = before[i];
                const long expected = std::lround((over * a + base * (255 - a)) / 255);
                ASSERT_EQ(pixels[i], expected) << "byte " << i << " coverage " << a << " beneath " << base;
            }
        }
    }
}

}  // namespace
}  // namespace winlayer
