/*
 * Strictly validates UTF-8 one sequence at a time. It rejects stray continuation bytes and bad
 * lead bytes, truncated sequences, overlong forms, values above 0x10FFFF and surrogates. An empty
 * string is valid.
 */
#include "Utf8.h"

#include <cstdint>

namespace rescomp {

bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<std::uint8_t>(text[i]);
        int extra = 0;
        std::uint32_t codePoint = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if ((byte & 0xE0) == 0xC0) {
            extra = 1;
            codePoint = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            extra = 2;
            codePoint = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            extra = 3;
            codePoint = byte & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + extra and must lie inside the text: a lone "\xC3"
        // (i 0, extra 1, size 1) is rejected.
        if (i + extra >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // This is the least value each length may encode. For example, C0 80 decodes to 0, which
        // is below 0x80, so it is overlong and rejected.
        static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (codePoint < kSmallest[extra] || codePoint > 0x10FFFF) return false;  // overlong or too large
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return false;           // surrogate
        i += extra + 1;
    }
    return true;
}

}  // namespace rescomp
