/*
 * Sets and reads a static control's picture by sending STM_SETIMAGE and STM_GETIMAGE to its
 * window.
 */
#include "winlayer/CStatic.h"

#include "winlayer/core/Window.h"

HBITMAP CStatic::SetBitmap(HBITMAP bitmap)
{
    return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}

HBITMAP CStatic::GetBitmap() const
{
    return m_hWnd ? reinterpret_cast<HBITMAP>(winlayer::Send(*m_hWnd, STM_GETIMAGE, IMAGE_BITMAP, 0)) : nullptr;
}
