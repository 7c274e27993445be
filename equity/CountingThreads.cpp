#include "equity/CountingThreads.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// The CPUs this thread may run on. The kernel refuses a mask smaller than its
// own, so the mask grows until it is taken; should it never be, the cores the
// system reports stand in.
int AffinityCpus()
{
    for (int size = 1024; size <= 65536; size *= 2) {
        cpu_set_t* mask = CPU_ALLOC(size);
        if (mask == nullptr) {
            break;
        }
        const std::size_t bytes = CPU_ALLOC_SIZE(size);
        const bool read = sched_getaffinity(0, bytes, mask) == 0;
        const bool tooSmall = !read && errno == EINVAL;
        const int cpus = read ? CPU_COUNT_S(bytes, mask) : 0;
        CPU_FREE(mask);
        if (read) {
            return cpus;
        }
        if (!tooSmall) {
            break;
        }
    }
    return static_cast<int>(std::thread::hardware_concurrency());
}

// The text of the program's cgroup cpu.max; empty without one (no cgroup v2
// mounted, or the root cgroup, which has no quota).
std::string CgroupCpuMax()
{
    std::ifstream file("/sys/fs/cgroup/cpu.max");
    std::string text;
    std::getline(file, text);
    return text;
}

// `word` as a whole positive number; 0 when it is anything else.
long long PositiveNumber(const std::string& word)
{
    long long number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    return error == std::errc() && stop == end && number > 0 ? number : 0;
}

}  // namespace

int CountingThreads()
{
    int cpus = AffinityCpus();
    if (const std::optional<int> granted = CpusOfCpuMax(CgroupCpuMax())) {
        cpus = std::min(cpus, *granted);
    }
    return std::max(cpus, 1);
}

std::optional<int> CpusOfCpuMax(std::string_view cpuMax)
{
    std::istringstream words{std::string(cpuMax)};
    std::string quotaWord;
    std::string periodWord;
    std::string extra;
    if (!(words >> quotaWord >> periodWord) || words >> extra) {
        return std::nullopt;
    }
    const long long quota = PositiveNumber(quotaWord);
    const long long period = PositiveNumber(periodWord);
    if (quota == 0 || period == 0) {
        return std::nullopt;
    }
    const long long cpus = quota / period + (quota % period != 0);
    return static_cast<int>(std::min<long long>(cpus, INT_MAX));
}
