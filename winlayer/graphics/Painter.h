#pragma once
// Every pixel the layer draws goes through a Painter: a target image, an origin
// for the window being painted and a clip rectangle that nothing escapes.

#include <string_view>

#include "winlayer/graphics/Font.h"
#include "winlayer/graphics/Image.h"
#include "winlayer/graphics/Pictures.h"

namespace winlayer {

class Painter {
public:
    explicit Painter(Image& target);

    // A painter for a child area: rect is in this painter's coordinates, and
    // becomes the new origin and (intersected) clip.
    Painter ForChild(const PixelRect& rect) const;
    // The same origin, with the clip narrowed to rect (in this painter's coordinates).
    Painter Clipped(const PixelRect& rect) const;

    void FillRect(const PixelRect& rect, Rgb colour);
    // Unscaled, top-left corner at (x, y), clipped.
    void DrawImage(const Image& image, int x, int y);
    void DrawIcon(const IconImage& icon, int x, int y);
    // Lines split at CR LF, each centred horizontally in rect, the block
    // starting at rect's top, one font height (no line gap) apart.
    void DrawTextCentred(const Font& font, const PixelRect& rect, std::string_view utf8, Rgb colour);
    // One line from rect's left edge, its top at rect's top, cut at rect's
    // edges. Bold strikes it twice, the second time a pixel to the right, as
    // fonts without a bold face are emboldened.
    void DrawTextLine(const Font& font, const PixelRect& rect, std::string_view utf8, Rgb colour, bool bold = false);
    // One-pixel rectangle outline.
    void DrawFrame(const PixelRect& rect, Rgb colour);
    // The raised or sunken 3-D edge of classic controls, two pixels wide.
    void DrawEdge(const PixelRect& rect, bool sunken);

    PixelRect Clip() const { return m_clip.Offset(-m_originX, -m_originY); }  // in local coordinates

private:
    Painter(Image& target, int originX, int originY, const PixelRect& clip);

    Image* m_target;
    int m_originX = 0;
    int m_originY = 0;
    PixelRect m_clip;  // in target coordinates
};

}  // namespace winlayer
