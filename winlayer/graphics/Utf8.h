#pragma once
// UTF-8 text to code points, for drawing glyph by glyph.

#include <string>
#include <string_view>

namespace winlayer {

// Malformed sequences come out as U+FFFD, one per offending byte.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace winlayer
