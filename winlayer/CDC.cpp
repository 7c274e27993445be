/*
 * Draws icons, pictures and filled rectangles through a device context's painter. Each call does
 * nothing, or returns FALSE, when the context is null or the handle names no live object. CPaintDC
 * borrows the window's paint context during a paint and otherwise owns a private one, so drawing
 * outside a paint goes nowhere.
 */
#include "winlayer/CDC.h"

#include "winlayer/CWnd.h"
#include "winlayer/core/DeviceContext.h"
#include "winlayer/core/GdiObjects.h"
#include "winlayer/core/Window.h"

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    const winlayer::GdiIcon* live = winlayer::LiveIcon(icon);
    if (!m_hDC || !live)
        return FALSE;
    m_hDC->painter.DrawIcon(live->icon, x, y);
    return TRUE;
}

BOOL CDC::DrawBitmap(int x, int y, HBITMAP bitmap)
{
    const winlayer::GdiBitmap* live = winlayer::LiveBitmap(bitmap);
    if (!m_hDC || !live)
        return FALSE;
    m_hDC->painter.DrawImage(live->image, x, y);
    return TRUE;
}

void CDC::FillSolidRect(const RECT& rect, COLORREF colour)
{
    if (!m_hDC)
        return;
    // COLORREF keeps red in the low byte, so 0x0000FF gives red 255, green 0, blue 0.
    winlayer::Rgb rgb{BYTE(colour & 0xFF), BYTE((colour >> 8) & 0xFF), BYTE((colour >> 16) & 0xFF)};
    m_hDC->painter.FillRect({rect.left, rect.top, rect.right, rect.bottom}, rgb);
}

CPaintDC::CPaintDC(CWnd* window)
{
    HWND hwnd = window ? window->GetSafeHwnd() : nullptr;
    if (hwnd && hwnd->PaintContext()) {
        m_hDC = hwnd->PaintContext();
        return;
    }
    m_ownContext = std::make_unique<winlayer::DeviceContext>();
    m_hDC = m_ownContext.get();
}

CPaintDC::~CPaintDC() = default;
