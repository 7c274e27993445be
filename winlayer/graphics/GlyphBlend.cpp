#include "winlayer/graphics/GlyphBlend.h"

#include <cstring>

namespace winlayer {

static_assert(sizeof(Rgb) == 3, "pixels blend as bytes, three a pixel");

ColourRun::ColourRun(Rgb colour)
{
    for (int i = 0; i < 48; i += 3) {
        bytes[i] = colour.r;
        bytes[i + 1] = colour.g;
        bytes[i + 2] = colour.b;
    }
}

void BlendBytes(std::uint8_t* pixels, const std::uint8_t* coverage, int count, const ColourRun& colour)
{
    // Sixteen bits hold every step: the sum is at most 255 * 255 + 127, and
    // the shifts divide it by 255 exactly below 65535. The compiler turns the
    // vectors into whatever the target has.
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    using Wide = std::uint16_t __attribute__((vector_size(32)));
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        Bytes a, base, over;
        std::memcpy(&a, coverage + i, 16);
        std::memcpy(&base, pixels + i, 16);
        std::memcpy(&over, colour.bytes + i % 48, 16);
        const Wide wa = __builtin_convertvector(a, Wide);
        const Wide sum =
            __builtin_convertvector(over, Wide) * wa + __builtin_convertvector(base, Wide) * (255 - wa) + 127;
        const Bytes mixed = __builtin_convertvector((sum + 1 + (sum >> 8)) >> 8, Bytes);
        std::memcpy(pixels + i, &mixed, 16);
    }
    for (; i < count; ++i) {
        const unsigned a = coverage[i];
        const unsigned sum = colour.bytes[i % 48] * a + pixels[i] * (255 - a) + 127;
        pixels[i] = static_cast<std::uint8_t>((sum + 1 + (sum >> 8)) >> 8);
    }
}

}  // namespace winlayer
