/*
 * Keeps a region as a short list of rectangles: Add folds a new rectangle into any it overlaps or
 * joins at no extra area, and when the list passes kMaxRects it merges the cheapest pair and adds
 * the result again; Intersect clips each rectangle and rebuilds the region through Add.
 */
#include "winlayer/graphics/PixelRegion.h"

#include <algorithm>
#include <limits>

namespace winlayer {

namespace {

// Computed in long long, so the product of two int sides cannot overflow.
long long Area(const PixelRect& rect) { return rect.IsEmpty() ? 0 : 1LL * rect.Width() * rect.Height(); }

// What painting the union costs beyond painting the two apart.
long long Waste(const PixelRect& a, const PixelRect& b) { return Area(Union(a, b)) - Area(a) - Area(b); }

bool Overlap(const PixelRect& a, const PixelRect& b) { return !a.Intersect(b).IsEmpty(); }

}  // namespace

PixelRect Union(const PixelRect& a, const PixelRect& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

void PixelRegion::Add(const PixelRect& rect)
{
    if (rect.IsEmpty())
        return;
    // A join can reach further rectangles: go on until none joins.
    PixelRect pending = rect;
    for (auto it = m_rects.begin(); it != m_rects.end();) {
        // Overlapping rectangles join at any cost; apart, touching {0,0,10,10} and {10,0,20,10}
        // waste 200 - 100 - 100 = 0 and join, while a gap between them makes the waste positive.
        if (Overlap(*it, pending) || Waste(*it, pending) <= 0) {
            pending = Union(*it, pending);
            m_rects.erase(it);
            // Restart from the front: the grown rectangle may now reach one already passed.
            it = m_rects.begin();
        } else {
            ++it;
        }
    }
    m_rects.push_back(pending);
    if (m_rects.size() <= kMaxRects)
        return;
    std::size_t first = 0, second = 1;
    long long least = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < m_rects.size(); ++i) {
        for (std::size_t j = i + 1; j < m_rects.size(); ++j) {
            if (long long waste = Waste(m_rects[i], m_rects[j]); waste < least) {
                least = waste;
                first = i;
                second = j;
            }
        }
    }
    PixelRect joined = Union(m_rects[first], m_rects[second]);
    // The higher index is erased first, so first still names its rectangle.
    m_rects.erase(m_rects.begin() + std::ptrdiff_t(second));
    m_rects.erase(m_rects.begin() + std::ptrdiff_t(first));
    Add(joined);
}

PixelRegion PixelRegion::Intersect(const PixelRect& clip) const
{
    PixelRegion result;
    for (const PixelRect& rect : m_rects)
        result.Add(rect.Intersect(clip));
    return result;
}

}  // namespace winlayer
