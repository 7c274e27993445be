#pragma once
// Threads that share the work of a count with the thread that asks for it.
// They start when a count first needs them and are then kept, parked, for the
// next count: starting a thread costs far more than waking a parked one (on a
// busy machine, milliseconds against a count of a few milliseconds), and
// nothing is started before the first count.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class HelperThreads {
public:
    // The one set of helpers of the program; stopped and joined at exit.
    static HelperThreads& Shared();

    HelperThreads() = default;
    ~HelperThreads();
    HelperThreads(const HelperThreads&) = delete;
    HelperThreads& operator=(const HelperThreads&) = delete;

    // Calls job(0) on the calling thread and job(1) .. job(helpers) on helper
    // threads, all at once, and returns when every call has returned. Should
    // the system refuse to start a helper, the numbers it would have run are
    // not called. One run at a time: a second caller waits for the first.
    // `job` must not throw.
    void Run(int helpers, const std::function<void(int)>& job);

    // Run in two steps, for a caller with something else to do meanwhile:
    // Start sets job(1) .. job(helpers) going and returns at once; Finish,
    // on the same thread, calls job(0) and returns when every call has
    // returned. `job` must live until then; a thread finishes its run before
    // it starts another.
    void Start(int helpers, const std::function<void(int)>& job);
    void Finish();

private:
    // A parked thread. It runs job number `number` of each run whose Start
    // gives it the job, and only those: a run on fewer helpers wakes fewer.
    struct Helper {
        std::condition_variable wake;
        const std::function<void(int)>* job = nullptr;  // set for its part in a run
        std::thread thread;
    };

    void Serve(Helper& self, int number);
    int StartHelpers(int wanted);

    std::mutex m_runMutex;  // held for a whole run
    std::mutex m_mutex;     // guards the helpers' jobs and what follows
    std::condition_variable m_finished;
    std::vector<std::unique_ptr<Helper>> m_helpers;  // m_helpers[i] runs number i + 1
    const std::function<void(int)>* m_job = nullptr;  // the run's job, for number zero
    int m_running = 0;  // helpers of this run that have not returned
    bool m_stopping = false;
};
