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
    for (const std::unique_ptr<Helper>& helper : m_helpers) {
        helper->wake.notify_one();
    }
    for (const std::unique_ptr<Helper>& helper : m_helpers) {
        helper->thread.join();
    }
}

void HelperThreads::Run(int helpers, const std::function<void(int)>& job)
{
    Start(helpers, job);
    Finish();
}

// Wakes the helpers of this run alone: a helper woken for nothing only parks
// again, and on a machine with few CPUs that takes CPU time from the run.
void HelperThreads::Start(int helpers, const std::function<void(int)>& job)
{
    std::unique_lock run(m_runMutex);  // held until Finish
    const int started = helpers > 0 ? StartHelpers(helpers) : 0;
    {
        std::lock_guard lock(m_mutex);
        m_job = &job;
        m_running = started;
        for (int i = 0; i < started; ++i) {
            m_helpers[i]->job = &job;
        }
    }
    for (int i = 0; i < started; ++i) {
        m_helpers[i]->wake.notify_one();
    }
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
    m_helpers.reserve(wanted);  // so that a helper, once started, is kept
    while (static_cast<int>(m_helpers.size()) < wanted) {
        auto helper = std::make_unique<Helper>();
        const int number = static_cast<int>(m_helpers.size()) + 1;
        try {
            helper->thread = std::thread([this, &self = *helper, number] { Serve(self, number); });
        } catch (const std::system_error&) {
            break;
        }
        m_helpers.push_back(std::move(helper));
    }
    return std::min(wanted, static_cast<int>(m_helpers.size()));
}

// A helper waits for a job of its own, not for any change: a spurious wake,
// or a run that other helpers were woken for, leaves it parked.
void HelperThreads::Serve(Helper& self, int number)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        self.wake.wait(lock, [&] { return self.job != nullptr || m_stopping; });
        if (m_stopping) {
            return;
        }
        const std::function<void(int)>& job = *self.job;
        lock.unlock();
        job(number);
        lock.lock();
        self.job = nullptr;
        if (--m_running == 0) {
            m_finished.notify_one();
        }
    }
}
