/*
 * Checks the Motif function bits derived from a window style. Move is always offered, and minimize
 * and maximize follow the matching boxes. Close comes with the system menu, and resize comes only
 * with a thick frame.
 */
#include <gtest/gtest.h>

#include "winlayer/Constants.h"
#include "winlayer/x11/WindowProperties.h"

namespace {

using winlayer::x11::MotifHintsFor;

// Motif's function bits, written out here as the window managers read them.
constexpr unsigned long kResize = 2, kMove = 4, kMinimize = 8, kMaximize = 16, kClose = 32;

TEST(MotifHints, MainWindowOffersMinimizeMaximizeAndCloseButNoResizing)
{
    auto hints = MotifHintsFor(WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME);
    EXPECT_EQ(hints.functions, kMove | kMinimize | kMaximize | kClose);
    EXPECT_EQ(hints.flags & 3u, 3u);  // functions and decorations both given
}

TEST(MotifHints, ToolWindowOffersCloseOnly)
{
    auto hints = MotifHintsFor(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    EXPECT_EQ(hints.functions, kMove | kClose);
}

TEST(MotifHints, ThickFrameAloneLetsTheFrameResize)
{
    // A caption with no thick frame gives move alone; the modal frame style adds no resize bit in
    // the tests above.
    EXPECT_EQ(MotifHintsFor(WS_CAPTION | WS_THICKFRAME).functions, kMove | kResize);
    EXPECT_EQ(MotifHintsFor(WS_CAPTION).functions, kMove);
}

}  // namespace
