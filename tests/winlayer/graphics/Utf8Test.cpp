/*
 * Checks DecodeUtf8 on well-formed sequences of one to four bytes and on malformed ones. In every
 * malformed case shown, each bad byte becomes one U+FFFD, and decoding picks up again at the next
 * byte, as the trailing 'A' shows.
 */
#include <gtest/gtest.h>

#include "winlayer/graphics/Utf8.h"

namespace winlayer {
namespace {

TEST(Utf8Decoding, WellFormedAndMalformedSequences)
{
    // U+FFFD is Unicode's replacement character.
    constexpr char32_t kBad = 0xFFFD;
    const struct {
        const char* bytes;
        std::u32string expected;
    } cases[] = {
        {"A%", U"A%"},
        {"\xC3\xA9", U"\u00E9"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x82\xA1", U"\U0001F0A1"},
        {"\xC3", {kBad}},                              // cut short
        {"\xC0\x80", {kBad, kBad}},                    // overlong
        {"\xED\xA0\x80", {kBad, kBad, kBad}},          // a surrogate
        {"\xFF" "A", {kBad, U'A'}},
        {"\xE2\x82" "A", {kBad, kBad, U'A'}},
    };
    // On a failure the raw bytes are printed to show which case failed.
    for (const auto& c : cases)
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
}

}  // namespace
}  // namespace winlayer
