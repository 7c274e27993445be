/*
 * Decodes UTF-8 one sequence at a time: the lead byte gives the length and the first bits, each
 * continuation byte adds six bits, and a sequence that is cut short, overlong, a surrogate or
 * above U+10FFFF becomes U+FFFD and advances one byte.
 */
#include "winlayer/graphics/Utf8.h"

namespace winlayer {

std::u32string DecodeUtf8(std::string_view utf8)
{
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string codePoints;
    codePoints.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        int length = 0;
        char32_t value = 0;
        char32_t smallest = 0;  // shorter encodings of a value are malformed
        if (lead < 0x80) {
            length = 1, value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, value = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, value = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, value = lead & 0x07, smallest = 0x10000;
        }
        bool valid = length > 0 && i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            value = value << 6 | (next & 0x3F);
        }
        valid = valid && value >= smallest && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
        codePoints.push_back(valid ? value : kReplacement);
        // Example: C0 80 gives value 0, below smallest 0x80, so U+FFFD; the lone 80 then matches
        // no lead pattern and gives another.
        i += valid ? length : 1;
    }
    return codePoints;
}

}  // namespace winlayer
