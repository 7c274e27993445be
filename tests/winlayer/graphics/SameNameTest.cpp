#include <gtest/gtest.h>

#include "winlayer/graphics/SameName.h"

namespace winlayer {
namespace {

TEST(SameName, IgnoresTheCaseOfAsciiLettersOnly)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Button", "BUTTON", true},
        {"ms sans serif", "MS Sans Serif", true},
        {"", "", true},
        {"Static", "Statics", false},
        {"Static", "", false},
        {"[", "{", false},            // one case apart in code, not letters
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9", false},  // other bytes compare exactly
    };
    for (const Case& c : cases)
        EXPECT_EQ(SameName(c.a, c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace winlayer
