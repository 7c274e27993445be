#pragma once
// The part of a surface that needs painting, as a few rectangles. Changes far
// apart stay apart: a click that changes a button in one corner and a label in
// another repaints those two, not everything between them.

#include <cstddef>
#include <span>
#include <vector>

#include "winlayer/graphics/Image.h"

namespace winlayer {

class PixelRegion {
public:
    PixelRegion() = default;
    explicit PixelRegion(const PixelRect& rect) { Add(rect); }

    // Rectangles that cost no more painted as one are joined; past a few, the
    // two that join with the least waste are, so a burst of changes stays cheap.
    void Add(const PixelRect& rect);
    void Clear() { m_rects.clear(); }
    bool IsEmpty() const { return m_rects.empty(); }
    // The rectangles; they do not overlap once added, and none is empty.
    std::span<const PixelRect> Rects() const { return m_rects; }
    PixelRegion Intersect(const PixelRect& clip) const;

    static constexpr std::size_t kMaxRects = 8;

private:
    std::vector<PixelRect> m_rects;
};

// The smallest rectangle holding both; an empty one holds nothing.
PixelRect Union(const PixelRect& a, const PixelRect& b);

}  // namespace winlayer
