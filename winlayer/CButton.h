#pragma once
// Buttons. An owner-drawn button bound to a CButton is drawn by its DrawItem.

#include "winlayer/CWnd.h"

class CButton : public CWnd {
public:
    virtual void DrawItem(LPDRAWITEMSTRUCT item);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
