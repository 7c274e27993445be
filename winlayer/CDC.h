#pragma once
// Device contexts: CPaintDC opens the paint of a window; drawing on it lands
// in the window's client area.

#include <memory>

#include "winlayer/Types.h"

class CWnd;

class CDC {
public:
    CDC() = default;
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    BOOL DrawIcon(int x, int y, HICON icon);
    BOOL DrawIcon(POINT point, HICON icon) { return DrawIcon(point.x, point.y, icon); }
    // Draws a picture unscaled with its top-left corner at (x, y), clipped.
    BOOL DrawBitmap(int x, int y, HBITMAP bitmap);
    void FillSolidRect(const RECT& rect, COLORREF colour);

    HDC m_hDC = nullptr;
};

class CPaintDC : public CDC {
public:
    // Inside a paint of the window, draws into it; elsewhere draws nowhere.
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

private:
    std::unique_ptr<winlayer::DeviceContext> m_ownContext;  // outside a paint: draws nowhere
};
