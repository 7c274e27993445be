#pragma once
// The keys a dialog answers, from X key symbols to the layer's virtual keys.

#include <X11/X.h>

#include "winlayer/core/Types.h"

namespace winlayer::x11 {

struct DialogKey {
    UINT virtualKey = 0;  // 0: a key dialogs do not answer
    bool shift = false;
};

// modifierState is the X event's state (ShiftMask ...). Shift+Tab arrives as
// ISO_Left_Tab on most keyboard maps.
DialogKey TranslateKey(KeySym symbol, unsigned modifierState);

}  // namespace winlayer::x11
