#pragma once
// A button that shows one of four pictures: while pressed the selected one,
// else while it has the focus the focus one, else while disabled the disabled
// one, else the up one; a state without a picture shows the up picture. The
// picture is drawn unscaled from its top-left corner, cut at the button's
// edges, with no caption. The button owns its pictures.

#include "winlayer/CButton.h"

class CBitmapButton : public CButton {
public:
    // Replaces all four pictures by the resources given (0 for none); works
    // before the button is bound. FALSE when a named picture did not load.
    BOOL LoadBitmaps(UINT up, UINT selected = 0, UINT focus = 0, UINT disabled = 0);
    // Gives the bound button the size of its up picture.
    void SizeToContent();

    const CBitmap& UpBitmap() const { return m_bitmap; }
    const CBitmap& SelectedBitmap() const { return m_bitmapSel; }
    const CBitmap& FocusBitmap() const { return m_bitmapFocus; }
    const CBitmap& DisabledBitmap() const { return m_bitmapDisabled; }

    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    CBitmap m_bitmap;
    CBitmap m_bitmapSel;
    CBitmap m_bitmapFocus;
    CBitmap m_bitmapDisabled;
};
