/*
 * Painter maps local coordinates to the target by adding its origin, then intersects them with its
 * clip, which is already cut to the target's bounds, so every write stays inside the image.
 * ForChild and Clipped make nested painters whose clips only shrink. Rectangles, frames and edges
 * all come down to FillRect, images to CopyArea, icons to a per-pixel loop, and text to
 * Font::DrawLine with the clip passed through.
 */
#include "winlayer/graphics/Painter.h"

#include <algorithm>
#include <cstring>

#include "winlayer/graphics/ClassicColours.h"

namespace winlayer {

Painter::Painter(Image& target) : Painter(target, 0, 0, {0, 0, target.Width(), target.Height()}) {}

// Cutting the clip to the target here is what lets every drawing method trust m_clip for bounds;
// the clip may end up empty.
Painter::Painter(Image& target, int originX, int originY, const PixelRect& clip)
    : m_target(&target), m_originX(originX), m_originY(originY),
      m_clip(clip.Intersect({0, 0, target.Width(), target.Height()}))
{
}

Painter Painter::ForChild(const PixelRect& rect) const
{
    // With origin (10, 20), rect {5, 5, 50, 30} gives origin (15, 25) and a clip of at most {15,
    // 25, 60, 50}, never wider than this painter's.
    const PixelRect child = rect.Offset(m_originX, m_originY);
    return Painter(*m_target, child.left, child.top, m_clip.Intersect(child));
}

Painter Painter::Clipped(const PixelRect& rect) const
{
    return Painter(*m_target, m_originX, m_originY, m_clip.Intersect(rect.Offset(m_originX, m_originY)));
}

void Painter::FillRect(const PixelRect& rect, Rgb colour)
{
    // A non-empty area has at least one row, so the first row can always be filled by hand.
    const PixelRect area = m_clip.Intersect(rect.Offset(m_originX, m_originY));
    if (area.IsEmpty())
        return;
    // A wide area: one row by hand, the others copied from it, since a
    // window's background is most of the pixels of a frame. A narrow one,
    // such as the side of an edge, costs less filled than copied row by row.
    constexpr int kNarrow = 8;
    Rgb* first = m_target->Row(area.top) + area.left;
    std::fill_n(first, area.Width(), colour);
    for (int y = area.top + 1; y < area.bottom; ++y) {
        // At 8 pixels or fewer, such as a two-pixel edge side, each row is filled directly.
        if (area.Width() <= kNarrow)
            std::fill_n(m_target->Row(y) + area.left, area.Width(), colour);
        else
            std::memcpy(m_target->Row(y) + area.left, first, sizeof(Rgb) * std::size_t(area.Width()));
    }
}

void Painter::DrawImage(const Image& image, int x, int y)
{
    const int left = m_originX + x, top = m_originY + y;
    const PixelRect area = m_clip.Intersect({left, top, left + image.Width(), top + image.Height()});
    // Offsetting back by the image's corner turns the area into image coordinates; an empty area
    // stays empty, and CopyArea then copies nothing.
    CopyArea(image, area.Offset(-left, -top), *m_target, area.left, area.top);
}

void Painter::DrawIcon(const IconImage& icon, int x, int y)
{
    const Image& image = icon.colour;
    const int left = m_originX + x, top = m_originY + y;
    const PixelRect area = m_clip.Intersect({left, top, left + image.Width(), top + image.Height()});
    for (int ty = area.top; ty < area.bottom; ++ty)
        for (int tx = area.left; tx < area.right; ++tx) {
            const int ix = tx - left, iy = ty - top;
            const std::size_t index = static_cast<std::size_t>(iy) * image.Width() + ix;
            // Transparent pixels leave the target as it was; a short mask counts missing pixels as
            // opaque.
            if (index < icon.transparent.size() && icon.transparent[index])
                continue;
            m_target->Set(tx, ty, image.At(ix, iy));
        }
}

void Painter::DrawTextCentred(const Font& font, const PixelRect& rect, std::string_view utf8, Rgb colour)
{
    const PixelRect box = rect.Offset(m_originX, m_originY);
    const PixelRect clip = m_clip.Intersect(box);
    if (clip.IsEmpty())
        return;
    // One ascent below the box's top puts the top of the first line on it.
    int baseline = box.top + font.Ascent();
    while (true) {
        // Lines end at CR LF; a lone LF ends one too.
        const std::size_t end = utf8.find('\n');
        std::string_view line = utf8.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A line wider than the box gets a negative offset and is cut on both sides by the clip; a
        // 60-pixel line in a 100-pixel box starts 20 pixels in.
        const int x = box.left + (box.Width() - font.MeasureWidth(line)) / 2;
        font.DrawLine(*m_target, clip, x, baseline, line, colour);
        if (end == std::string_view::npos)
            break;
        // A trailing LF leaves one empty line still to draw, which draws nothing.
        utf8.remove_prefix(end + 1);
        baseline += font.Height();
    }
}

void Painter::DrawTextLine(const Font& font, const PixelRect& rect, std::string_view utf8, Rgb colour, bool bold)
{
    const PixelRect box = rect.Offset(m_originX, m_originY);
    const PixelRect clip = m_clip.Intersect(box);
    if (clip.IsEmpty())
        return;
    const int baseline = box.top + font.Ascent();
    // The second strike stays inside the same clip, so at the right edge it can lose a column.
    for (int strike = 0; strike < (bold ? 2 : 1); ++strike)
        font.DrawLine(*m_target, clip, box.left + strike, baseline, utf8, colour);
}

void Painter::DrawFrame(const PixelRect& rect, Rgb colour)
{
    // Each side is a one-pixel strip; the corners are painted twice in the same colour.
    const auto [left, top, right, bottom] = rect;
    FillRect({left, top, right, top + 1}, colour);
    FillRect({left, bottom - 1, right, bottom}, colour);
    FillRect({left, top, left + 1, bottom}, colour);
    FillRect({right - 1, top, right, bottom}, colour);
}

namespace {

// One ring of an edge: the top and left sides in one colour, the bottom and
// right sides (with both far corners) in the other.
void DrawBevel(Painter& painter, const PixelRect& rect, Rgb topLeft, Rgb bottomRight)
{
    const auto [left, top, right, bottom] = rect;
    painter.FillRect({left, top, right - 1, top + 1}, topLeft);
    painter.FillRect({left, top, left + 1, bottom - 1}, topLeft);
    // The bottom and right strips take the full width and height, so they own both far corners;
    // for {0, 0, 4, 4} the top strip covers x 0 to 2.
    painter.FillRect({left, bottom - 1, right, bottom}, bottomRight);
    painter.FillRect({right - 1, top, right, bottom}, bottomRight);
}

}  // namespace

void Painter::DrawEdge(const PixelRect& rect, bool sunken)
{
    using namespace classic;
    // The inner ring sits one pixel inside the outer, so the two rings never overlap.
    const PixelRect inner{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    if (sunken) {
        DrawBevel(*this, rect, kShadow, kHighlight);
        DrawBevel(*this, inner, kDarkShadow, kLight);
    } else {
        DrawBevel(*this, rect, kLight, kDarkShadow);
        DrawBevel(*this, inner, kHighlight, kShadow);
    }
}

}  // namespace winlayer
