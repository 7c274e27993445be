/*
 * Implements the static control. The constructor loads the template's picture and sizes the
 * control to it, STM_SETIMAGE and STM_GETIMAGE replace and read the picture through
 * DefaultProcedure, and PaintDefault draws either the picture on the face colour or the text
 * centred. m_ownPicture is the picture the control deletes; m_picture is the one it shows, which
 * may be a handle set from outside.
 */
#include "winlayer/core/StaticControl.h"

#include "winlayer/core/GdiObjects.h"
#include "winlayer/graphics/ClassicColours.h"
#include "winlayer/graphics/Painter.h"

namespace winlayer {

StaticControl::StaticControl(int id, std::uint32_t style, std::uint32_t exStyle, const PixelRect& rect,
                             std::string text, int pictureResource)
    : Window(Kind::Static, id, style, exStyle, rect, std::move(text))
{
    // A pictureResource of 0 means no picture. The size follows the bitmap only when the load
    // gives a live one; otherwise the template rectangle stays.
    if (IsPicture() && pictureResource) {
        m_ownPicture = LoadBitmapObject(pictureResource);
        m_picture = m_ownPicture;
        // SetRectQuietly is used because the control has no parent yet, so there is nothing to
        // repaint.
        if (const GdiBitmap* bitmap = LiveBitmap(m_picture))
            SetRectQuietly({rect.left, rect.top, rect.left + bitmap->image.Width(), rect.top + bitmap->image.Height()});
    }
}

StaticControl::~StaticControl()
{
    // Only the loaded picture is deleted; a picture set through STM_SETIMAGE is left to whoever
    // set it.
    DeleteGdiObject(m_ownPicture);
}

HBITMAP StaticControl::SetPicture(HBITMAP picture)
{
    // The previous handle is returned as STM_SETIMAGE answers it. A replaced owned picture is not
    // deleted here; it stays until the destructor.
    HBITMAP previous = m_picture;
    m_picture = picture;
    if (IsPicture()) {
        if (const GdiBitmap* bitmap = LiveBitmap(picture)) {
            PixelRect rect = Rect();
            // Plain SetRect now, because the control is in a tree and both the old and the new
            // area must repaint.
            SetRect({rect.left, rect.top, rect.left + bitmap->image.Width(), rect.top + bitmap->image.Height()});
        }
    }
    Invalidate();
    return previous;
}

LRESULT StaticControl::DefaultProcedure(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case STM_SETIMAGE:
        // Only bitmaps are taken; any other image type is ignored and answers 0.
        if (wParam != IMAGE_BITMAP)
            return 0;
        return reinterpret_cast<LRESULT>(SetPicture(reinterpret_cast<HBITMAP>(lParam)));
    case STM_GETIMAGE:
        return wParam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(m_picture) : 0;
    default:
        return Window::DefaultProcedure(message, wParam, lParam);
    }
}

void StaticControl::PaintDefault(Painter& painter)
{
    PixelRect area = ClientRect();
    if (IsPicture()) {
        const GdiBitmap* bitmap = LiveBitmap(m_picture);
        // The face shows only where the picture does not reach: right of it and below it.
        int width = bitmap ? bitmap->image.Width() : 0, height = bitmap ? bitmap->image.Height() : 0;
        painter.FillRect({area.left + width, area.top, area.right, area.bottom}, classic::kFace);
        painter.FillRect({area.left, area.top + height, area.left + width, area.bottom}, classic::kFace);
        if (bitmap)
            painter.DrawImage(bitmap->image, 0, 0);
        return;
    }
    painter.FillRect(area, classic::kFace);
    const GdiFont* font = LiveFont(Font());
    auto system = Font::System();
    // The system font is used when no live font was set.
    painter.DrawTextCentred(font ? *font->font : *system, area, Text(), IsEnabled() ? classic::kText : classic::kGrayText);
}

}  // namespace winlayer
