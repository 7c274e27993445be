/*
 * Checks how an X key symbol plus a modifier mask become a virtual key and a shift flag. Return,
 * keypad Enter, Escape, Tab, space and F1 map to dialog keys, and every other symbol shown gives
 * virtual key 0.
 */
#include <gtest/gtest.h>
// After GoogleTest: X's headers define names such as None as macros.
#include <X11/X.h>
#include <X11/keysym.h>

#include "winlayer/Constants.h"
#include "winlayer/x11/KeyTranslation.h"

namespace {

using winlayer::x11::TranslateKey;

// One expectation: symbol and modifier mask in, the expected virtual key and shift flag out.
struct KeyCase {
    KeySym symbol;
    unsigned state;
    UINT virtualKey;
    bool shift;
};

TEST(KeyTranslation, DialogKeysBecomeTheirVirtualKeys)
{
    const KeyCase cases[] = {
        {XK_Return, 0, VK_RETURN, false},
        {XK_KP_Enter, 0, VK_RETURN, false},
        {XK_Escape, 0, VK_ESCAPE, false},
        {XK_Tab, 0, VK_TAB, false},
        {XK_Tab, ShiftMask, VK_TAB, true},
        {XK_ISO_Left_Tab, ShiftMask, VK_TAB, true},
        {XK_ISO_Left_Tab, 0, VK_TAB, true},  // the symbol itself means Shift+Tab
        {XK_space, 0, VK_SPACE, false},
        {XK_F1, 0, VK_F1, false},
    };
    for (const KeyCase& c : cases) {
        auto key = TranslateKey(c.symbol, c.state);
        // The symbol is printed in hex so that a failure names the case it came from.
        EXPECT_EQ(key.virtualKey, c.virtualKey) << std::hex << c.symbol;
        EXPECT_EQ(key.shift, c.shift) << std::hex << c.symbol;
    }
}

TEST(KeyTranslation, OtherKeysAreNotDialogKeys)
{
    // Virtual key 0 is the sign that the key is not one the dialog handles; the result's shift
    // flag is not checked here.
    for (KeySym symbol : {KeySym(XK_a), KeySym(XK_F2), KeySym(XK_Left), KeySym(XK_Shift_L)})
        EXPECT_EQ(TranslateKey(symbol, 0).virtualKey, 0u) << std::hex << symbol;
}

}  // namespace
