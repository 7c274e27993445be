#include "winlayer/core/GdiObjects.h"

#include <map>
#include <unordered_set>
#include <utility>

#include "winlayer/core/ResourceBundle.h"

namespace winlayer {

namespace {

std::unordered_set<const GdiObject*>& LiveObjects()
{
    static std::unordered_set<const GdiObject*> objects;
    return objects;
}

int g_liveFonts = 0;
int g_liveBitmaps = 0;
DeletionObserver g_deletionObserver;

template<typename T>
const T* LiveAs(HGDIOBJ handle)
{
    if (!handle || !LiveObjects().contains(handle))
        return nullptr;
    return dynamic_cast<const T*>(handle);
}

const BinaryResource* FindResource(std::span<const BinaryResource> list, int id)
{
    for (const BinaryResource& resource : list) {
        if (resource.id == id)
            return &resource;
    }
    return nullptr;
}

// Pictures of up to this many pixels (cards, buttons, flags) stay decoded
// for the rest of the run once loaded: all of the program's together hold
// about a megabyte, and windows that load them again and again (every
// opening of the help window, every switch of layout) decode none twice.
constexpr std::size_t kKeptPictureMaxPixels = 64 * 1024;

bool IsKept(const Image& image)
{
    return image.Pixels().size() <= kKeptPictureMaxPixels;
}

// The decoded pixels of bitmap resource id, shared by every picture loaded
// from it; null when there is no such picture. A larger picture (a help page)
// is decoded again once nothing holds it: fourteen pages would hold 17 MB.
std::shared_ptr<const Image> DecodedPicture(int id)
{
    static std::map<int, std::shared_ptr<const Image>> kept;
    static std::map<int, std::weak_ptr<const Image>> inUse;
    if (auto it = kept.find(id); it != kept.end())
        return it->second;
    if (std::shared_ptr<const Image> pixels = inUse[id].lock())
        return pixels;

    const BinaryResource* resource = FindResource(Resources().bitmaps, id);
    if (!resource)
        return nullptr;
    std::optional<Image> image = DecodeBitmap(resource->bytes);
    if (!image)
        return nullptr;
    auto pixels = std::make_shared<const Image>(std::move(*image));
    if (IsKept(*pixels))
        kept[id] = pixels;
    else
        inUse[id] = pixels;
    return pixels;
}

}  // namespace

HFONT CreateFontObject(std::shared_ptr<const Font> font)
{
    auto* object = new GdiFont(std::move(font));
    LiveObjects().insert(object);
    ++g_liveFonts;
    return object;
}

HBITMAP CreateBitmapObject(Image image, int resourceId)
{
    return CreateSharedBitmapObject(std::make_shared<const Image>(std::move(image)), resourceId);
}

HBITMAP CreateSharedBitmapObject(std::shared_ptr<const Image> image, int resourceId)
{
    auto* object = new GdiBitmap(std::move(image), resourceId);
    LiveObjects().insert(object);
    ++g_liveBitmaps;
    return object;
}

HBITMAP LoadBitmapObject(int resourceId)
{
    std::shared_ptr<const Image> pixels = DecodedPicture(resourceId);
    return pixels ? CreateSharedBitmapObject(std::move(pixels), resourceId) : nullptr;
}

HICON LoadSharedIcon(int resourceId)
{
    static std::map<int, std::unique_ptr<GdiIcon>> icons;
    if (auto it = icons.find(resourceId); it != icons.end())
        return it->second.get();
    const BinaryResource* resource = FindResource(Resources().icons, resourceId);
    if (!resource)
        return nullptr;
    std::optional<IconImage> icon = DecodeIcon(resource->bytes, 32);
    if (!icon)
        return nullptr;
    auto& slot = icons[resourceId];
    slot = std::make_unique<GdiIcon>(std::move(*icon));
    LiveObjects().insert(slot.get());
    return slot.get();
}

bool DeleteGdiObject(HGDIOBJ handle)
{
    if (!handle || !LiveObjects().contains(handle))
        return false;
    if (dynamic_cast<const GdiIcon*>(handle))
        return false;  // shared icons are never destroyed
    if (dynamic_cast<const GdiFont*>(handle))
        --g_liveFonts;
    else
        --g_liveBitmaps;
    LiveObjects().erase(handle);
    delete handle;
    if (g_deletionObserver)
        g_deletionObserver(handle);
    return true;
}

DeletionObserver SetDeletionObserver(DeletionObserver observer)
{
    return std::exchange(g_deletionObserver, std::move(observer));
}

const GdiFont* LiveFont(HGDIOBJ handle) { return LiveAs<GdiFont>(handle); }
const GdiBitmap* LiveBitmap(HGDIOBJ handle) { return LiveAs<GdiBitmap>(handle); }
const GdiIcon* LiveIcon(HGDIOBJ handle) { return LiveAs<GdiIcon>(handle); }

int PictureResourceId(HBITMAP handle)
{
    const GdiBitmap* bitmap = LiveBitmap(handle);
    return bitmap ? bitmap->resourceId : 0;
}

int LiveFontObjectCount() { return g_liveFonts; }
int LiveBitmapObjectCount() { return g_liveBitmaps; }

}  // namespace winlayer
