/*
 * Loads, sizes and paints the four pictures of a picture button. LoadBitmaps replaces each picture
 * and repaints a bound button, and SizeToContent fits a bound button to its up picture. DrawItem,
 * reached through CButton's WM_DRAWITEM handling, picks one picture by the item's state and draws
 * it at the item's corner.
 */
#include "winlayer/CBitmapButton.h"

#include "winlayer/CDC.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/Window.h"

BOOL CBitmapButton::LoadBitmaps(UINT up, UINT selected, UINT focus, UINT disabled)
{
    CBitmap* slots[] = {&m_bitmap, &m_bitmapSel, &m_bitmapFocus, &m_bitmapDisabled};
    UINT ids[] = {up, selected, focus, disabled};
    BOOL allLoaded = TRUE;
    for (int i = 0; i < 4; ++i) {
        // Deleting first is needed because LoadBitmap refuses to replace a picture it already
        // holds.
        slots[i]->DeleteObject();
        if (ids[i] && !slots[i]->LoadBitmap(ids[i]))
            allLoaded = FALSE;
    }
    if (m_hWnd)
        winlayer::Desktop::The().Invalidate(*m_hWnd);
    return allLoaded;
}

void CBitmapButton::SizeToContent()
{
    if (!m_hWnd || !m_bitmap.GetSafeHandle())
        return;
    SIZE size = m_bitmap.GetBitmapSize();
    winlayer::PixelRect current = m_hWnd->Rect();
    MoveWindow(current.left, current.top, size.cx, size.cy, TRUE);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    // Without an up picture nothing is drawn, whatever the state.
    if (!item || !m_bitmap.GetSafeHandle())
        return;
    const CBitmap* chosen = &m_bitmap;
    if ((item->itemState & ODS_SELECTED) && m_bitmapSel.GetSafeHandle())
        chosen = &m_bitmapSel;
    else if ((item->itemState & ODS_FOCUS) && m_bitmapFocus.GetSafeHandle())
        chosen = &m_bitmapFocus;
    else if ((item->itemState & ODS_DISABLED) && m_bitmapDisabled.GetSafeHandle())
        chosen = &m_bitmapDisabled;
    CDC dc;
    dc.m_hDC = item->hDC;
    dc.DrawBitmap(item->rcItem.left, item->rcItem.top, HBITMAP(*chosen));
}
