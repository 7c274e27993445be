/*
 * Judges each press against the one remembered before it, then remembers it in turn.
 */
#include "winlayer/x11/DoubleClick.h"

#include <cstdint>
#include <cstdlib>

namespace winlayer::x11 {

bool DoubleClickDetector::IsSecondPress(unsigned long window, unsigned long timeMs, int x, int y)
{
    // X times are 32-bit and wrap about every 49 days.
    std::uint32_t elapsed = std::uint32_t(timeMs) - std::uint32_t(m_time);
    bool second = m_havePress && window == m_window && elapsed <= kMaxIntervalMs && std::abs(x - m_x) <= kMaxDistance
        && std::abs(y - m_y) <= kMaxDistance;
    // A completed pair is not remembered, so a third quick press starts a new pair.
    m_havePress = !second;
    m_window = window;
    m_time = timeMs;
    m_x = x;
    m_y = y;
    return second;
}

}  // namespace winlayer::x11
