#include "equity/WinsAndTies.h"

#include <thread>

#include "equity/StartedCount.h"

int CountingThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? static_cast<int>(cores) : 1;
}

WinsAndTies CountWinsAndTies(const CCard* dealt, int dealtCount, int threadCount)
{
    return StartedCount(dealt, dealtCount, threadCount).Finish();
}
