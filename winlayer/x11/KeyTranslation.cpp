/*
 * Maps the keys a dialog acts on to virtual-key codes with the Shift state; other keys give a
 * default-constructed result.
 */
#include "winlayer/x11/KeyTranslation.h"

#include <X11/keysym.h>

#include "winlayer/core/Constants.h"

namespace winlayer::x11 {

DialogKey TranslateKey(KeySym symbol, unsigned modifierState)
{
    bool shift = modifierState & ShiftMask;
    switch (symbol) {
    case XK_Return:
    case XK_KP_Enter:
        return {VK_RETURN, shift};
    case XK_Escape:
        return {VK_ESCAPE, shift};
    case XK_Tab:
        return {VK_TAB, shift};
    // Shift+Tab arrives as ISO_Left_Tab, so it counts as shifted.
    case XK_ISO_Left_Tab:
        return {VK_TAB, true};
    case XK_space:
    case XK_KP_Space:
        return {VK_SPACE, shift};
    case XK_F1:
        return {VK_F1, shift};
    default:
        return {};
    }
}

}  // namespace winlayer::x11
