#include <gtest/gtest.h>

#include "winlayer/Constants.h"
#include "winlayer/x11/WindowProperties.h"

namespace {

using winlayer::x11::MotifHintsFor;

// Motif's bits, written out here as the window managers read them.
constexpr unsigned long kFunctionsGiven = 1, kDecorationsGiven = 2;
constexpr unsigned long kMove = 4, kMinimize = 8, kClose = 32;

// The layer draws every frame: the window manager adds none, and never
// maximizes or resizes, whatever the style.
TEST(MotifHints, NoDecorationsAndTheFunctionsOfTheStyleButMaximizeAndResize)
{
    struct Case {
        const char* window;
        std::uint32_t style;
        unsigned long functions;
    } cases[] = {
        {"main window", WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME,
         kMove | kMinimize | kClose},
        {"tool window", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, kMove | kClose},
        {"sizing frame", WS_CAPTION | WS_THICKFRAME, kMove},
        {"caption alone", WS_CAPTION, kMove},
    };
    for (const Case& c : cases) {
        auto hints = MotifHintsFor(c.style);
        EXPECT_EQ(hints.flags, kFunctionsGiven | kDecorationsGiven) << c.window;
        EXPECT_EQ(hints.decorations, 0u) << c.window;
        EXPECT_EQ(hints.functions, c.functions) << c.window;
    }
}

}  // namespace
