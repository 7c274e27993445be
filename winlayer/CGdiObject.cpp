/*
 * Each object owns at most one GDI handle. Attach takes a handle only into an empty object,
 * DeleteObject releases and empties it, and the destructor deletes. CreatePointFont and LoadBitmap
 * refuse while a handle is held, so replacing a font or picture needs DeleteObject first.
 */
#include "winlayer/CGdiObject.h"

#include "winlayer/core/GdiObjects.h"

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ handle)
{
    if (m_hObject || !handle)
        return FALSE;
    m_hObject = handle;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ handle = m_hObject;
    m_hObject = nullptr;
    return handle;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    HGDIOBJ handle = Detach();
    return winlayer::DeleteGdiObject(handle) ? TRUE : FALSE;
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName, CDC*)
{
    if (m_hObject)
        return FALSE;
    return Attach(winlayer::CreateFontObject(winlayer::Font::Create(faceName ? faceName : "", pointSize)));
}

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    if (m_hObject)
        return FALSE;
    return Attach(winlayer::LoadBitmapObject(int(resourceId)));
}

SIZE CBitmap::GetBitmapSize() const
{
    if (const winlayer::GdiBitmap* bitmap = winlayer::LiveBitmap(m_hObject))
        return {bitmap->image.Width(), bitmap->image.Height()};
    // A missing or deleted bitmap reports a size of 0 by 0.
    return {};
}
