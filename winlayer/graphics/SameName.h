#pragma once
// Names that Windows compares without regard to case: window class names in
// dialog templates and font face names. Only ASCII letters fold.

#include <algorithm>
#include <string_view>

namespace winlayer {

inline bool SameName(std::string_view a, std::string_view b)
{
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return fold(x) == fold(y); });
}

}  // namespace winlayer
