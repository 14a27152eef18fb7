#ifndef PLANS_WORK_SHARING_H
#define PLANS_WORK_SHARING_H

// How much of some work each thread takes: every thread at least
// `leastPerThread` items, no more threads than the process may run on at once
// (and eight at most); everything on one thread when there is little.

#include <algorithm>
#include <cstddef>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace plans {

// The cores this process may use: those of its affinity mask (taskset, a
// container's cpuset), not all of the machine's.
inline std::size_t UsableCores() {
#ifdef __linux__
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return static_cast<std::size_t>(CPU_COUNT(&cores));
#endif
  return std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
}

inline std::size_t SharePerThread(std::size_t items, std::size_t leastPerThread) {
  constexpr std::size_t kMaxThreads = 8;
  const std::size_t threads = std::clamp<std::size_t>(items / leastPerThread, 1, std::min(kMaxThreads, UsableCores()));
  return std::max<std::size_t>((items + threads - 1) / threads, 1);
}

}  // namespace plans

#endif  // PLANS_WORK_SHARING_H
