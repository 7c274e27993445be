#pragma once
// How many threads a count runs on: one for each CPU the program may run on,
// no more than its CPU quota grants. Threads beyond that only take turns on
// the same CPUs, which slows the count and takes CPU from other programs.

#include <optional>
#include <string_view>

// The CPUs in the calling thread's affinity mask (as taskset or a container's
// cpuset leaves it), bounded by the cgroup's CPU quota; at least 1.
int CountingThreads();

// The CPUs that the text of a cgroup v2 cpu.max file grants: its quota over
// its period, rounded up ("150000 100000" grants 2). None when the quota is
// "max" or the text is not a quota and a period.
std::optional<int> CpusOfCpuMax(std::string_view cpuMax);
