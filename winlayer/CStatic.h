#pragma once
// Static controls: labels and pictures.

#include "winlayer/CWnd.h"

class CStatic : public CWnd {
public:
    // Shows the picture (borrowed, not owned) and returns the one shown before.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
};
