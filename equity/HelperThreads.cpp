#include "equity/HelperThreads.h"

#include <algorithm>
#include <system_error>

HelperThreads& HelperThreads::Shared()
{
    static HelperThreads helpers;
    return helpers;
}

HelperThreads::~HelperThreads()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

void HelperThreads::Run(int helpers, const std::function<void(int)>& job)
{
    Start(helpers, job);
    Finish();
}

void HelperThreads::Start(int helpers, const std::function<void(int)>& job)
{
    std::unique_lock run(m_runMutex);  // held until Finish
    const int started = helpers > 0 ? StartHelpers(helpers) : 0;
    {
        std::lock_guard lock(m_mutex);
        m_job = &job;
        m_unclaimed = started;
        m_running = started;
    }
    m_wake.notify_all();
    run.release();
}

void HelperThreads::Finish()
{
    std::unique_lock run(m_runMutex, std::adopt_lock);
    (*m_job)(0);  // set by this thread in Start; the helpers only read it
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] { return m_running == 0; });
    m_job = nullptr;
}

// Returns how many helpers there are for this run: `wanted`, or fewer when
// the system refuses a thread.
int HelperThreads::StartHelpers(int wanted)
{
    while (static_cast<int>(m_threads.size()) < wanted) {
        try {
            m_threads.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
            break;
        }
    }
    return std::min(wanted, static_cast<int>(m_threads.size()));
}

// A helper takes the highest job number still unclaimed, so each number of a
// run is called exactly once, by whichever helper wakes first.
void HelperThreads::Serve()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_unclaimed > 0 || m_stopping; });
        if (m_stopping) {
            return;
        }
        const int number = m_unclaimed--;
        const std::function<void(int)>& job = *m_job;
        lock.unlock();
        job(number);
        lock.lock();
        if (--m_running == 0) {
            m_finished.notify_one();
        }
    }
}
