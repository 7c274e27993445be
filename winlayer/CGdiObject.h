#pragma once
// Fonts and pictures held by objects that own them: an object releases what
// it holds when it is destroyed or DeleteObject is called.

#include "winlayer/CCmdTarget.h"
#include "winlayer/Types.h"

class CDC;

class CGdiObject : public CObject {
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // Takes ownership of a handle; fails when the object holds one already.
    BOOL Attach(HGDIOBJ handle);
    HGDIOBJ Detach();
    // Destroys what the object holds; FALSE when it holds nothing.
    BOOL DeleteObject();

    HGDIOBJ m_hObject = nullptr;
};

class CFont : public CGdiObject {
public:
    // A font by face name at a size in tenths of a point; fails when the
    // object holds a font already.
    BOOL CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc = nullptr);
    operator HFONT() const { return m_hObject; }
};

class CBitmap : public CGdiObject {
public:
    // Loads a picture of the program's resources into an empty object.
    BOOL LoadBitmap(UINT resourceId);
    operator HBITMAP() const { return m_hObject; }
    // The picture's size in pixels; 0 x 0 when empty.
    SIZE GetBitmapSize() const;
};
