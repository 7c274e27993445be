#include "evaluation/HandRankTable.h"

namespace {

// Below this many entries between the bounds, which half holds the key is no
// longer a pattern the branch predictor learns from one board to the next, and
// the few entries left lie close together in cache: there the bounds move
// without a jump. Above it, successive searches mostly retrace the same path
// and a predicted branch is cheaper.
constexpr int kShortSpan = 128;

}  // namespace

// Binary search over the descending keys. The bounds are inclusive and move to
// the middle, never past it, so the search ends either on an equal middle or
// with two entries left, which are tested directly.
double CHandRankTable::LookupHandValue(double rankKey) const
{
    int lower = 0;
    int upper = kEntryCount - 1;
    while (upper - lower > kShortSpan) {
        const int middle = lower + (upper - lower) / 2;
        const double probe = m_rankKeys[middle];
        if (probe == rankKey) {
            return m_handValues[middle];
        }
        if (probe < rankKey) {
            upper = middle;
        } else {
            lower = middle;
        }
    }
    while (upper - lower > 1) {
        const int middle = lower + (upper - lower) / 2;
        const double probe = m_rankKeys[middle];
        if (probe == rankKey) {
            return m_handValues[middle];
        }
        const int keyIsAbove = -static_cast<int>(probe < rankKey);
        upper = (middle & keyIsAbove) | (upper & ~keyIsAbove);
        lower = (lower & keyIsAbove) | (middle & ~keyIsAbove);
    }
    if (upper - lower == 1) {
        if (m_rankKeys[upper] == rankKey) {
            return m_handValues[upper];
        }
        if (m_rankKeys[lower] == rankKey) {
            return m_handValues[lower];
        }
    }
    return 0.0;
}
