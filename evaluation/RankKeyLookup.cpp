#include "evaluation/HandRankTable.h"

// Binary search over the descending keys. The bounds are inclusive and move to
// the middle, never past it, so the search ends either on an equal middle or
// with two entries left, which are tested directly.
double CHandRankTable::LookupHandValue(double rankKey) const
{
    int lower = 0;
    int upper = kEntryCount - 1;
    while (upper > lower) {
        const int span = upper - lower;
        if (span == 1) {
            if (m_rankKeys[upper] == rankKey) {
                return m_handValues[upper];
            }
            if (m_rankKeys[lower] == rankKey) {
                return m_handValues[lower];
            }
            return 0.0;
        }
        const int middle = lower + span / 2;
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
    return 0.0;
}
