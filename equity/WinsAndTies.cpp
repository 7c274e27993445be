/*
 * Counts a deal to the end at once through a StartedCount.
 */
#include "equity/WinsAndTies.h"

#include "equity/StartedCount.h"

WinsAndTies CountWinsAndTies(const CCard* dealt, int dealtCount, int threadCount)
{
    return StartedCount(dealt, dealtCount, threadCount).Finish();
}
