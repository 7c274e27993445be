#pragma once
// The objects behind the handles HFONT, HBITMAP and HICON. A handle is only
// ever looked at through the live-object registry, so a window that still
// names a deleted font or picture draws without it instead of reading freed
// memory.

#include <functional>
#include <memory>
#include <optional>

#include "winlayer/core/Types.h"
#include "winlayer/graphics/Font.h"
#include "winlayer/graphics/Image.h"
#include "winlayer/graphics/Pictures.h"

namespace winlayer {

struct GdiObject {
    virtual ~GdiObject() = default;
};

struct GdiFont final : GdiObject {
    explicit GdiFont(std::shared_ptr<const Font> f) : font(std::move(f)) {}
    std::shared_ptr<const Font> font;
};

// Pictures never change once made, so those loaded from one resource share
// their pixels: twenty seats showing one card back hold one image.
struct GdiBitmap final : GdiObject {
    GdiBitmap(std::shared_ptr<const Image> pixels, int resource) : shared(std::move(pixels)), image(*shared), resourceId(resource) {}
    std::shared_ptr<const Image> shared;
    const Image& image;
    int resourceId;  // the picture resource it was loaded from; 0 when made in memory
};

struct GdiIcon final : GdiObject {
    explicit GdiIcon(IconImage i) : icon(std::move(i)) {}
    IconImage icon;
};

HFONT CreateFontObject(std::shared_ptr<const Font> font);
HBITMAP CreateBitmapObject(Image image, int resourceId = 0);
HBITMAP CreateSharedBitmapObject(std::shared_ptr<const Image> image, int resourceId);
// Decodes bitmap resource id from the bundle; null when there is none.
HBITMAP LoadBitmapObject(int resourceId);
// Icons are shared per resource id and live as long as the process.
HICON LoadSharedIcon(int resourceId);

// Deletes a font or picture; false when the handle names no live one.
bool DeleteGdiObject(HGDIOBJ handle);

// Called after each font or picture is deleted, with the handle it had, which
// names nothing any more. Lets a test act at the very moment after a deletion,
// before the code that deleted goes on. Returns the observer it replaces.
using DeletionObserver = std::function<void(HGDIOBJ deleted)>;
DeletionObserver SetDeletionObserver(DeletionObserver observer);

const GdiFont* LiveFont(HGDIOBJ handle);
const GdiBitmap* LiveBitmap(HGDIOBJ handle);
const GdiIcon* LiveIcon(HGDIOBJ handle);

// The resource a live picture was loaded from: pictures with equal pixels are
// otherwise indistinguishable. 0 for a picture made in memory or no live one.
int PictureResourceId(HBITMAP handle);

// Live fonts and pictures made through the layer, for tests that check that
// nothing leaks. Shared icons are not counted.
int LiveFontObjectCount();
int LiveBitmapObjectCount();

}  // namespace winlayer
