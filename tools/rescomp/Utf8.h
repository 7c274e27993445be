#pragma once
// Script text is UTF-8; captions pass through to the program unchanged, so a
// broken sequence is caught where it is written rather than where it is drawn.

#include <string_view>

namespace rescomp {

bool IsValidUtf8(std::string_view text);

}  // namespace rescomp
