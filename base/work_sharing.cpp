// SPDX-License-Identifier: MIT
#include "base/work_sharing.h"

#include <atomic>

#ifdef __linux__
#include <sched.h>
#endif

namespace base {
namespace {

// Works out how many items each thread takes, from the item count, the usable cores and a
// process-wide override that ScopedThreadCount sets and restores.
constexpr std::size_t kMaxThreads = 8;

// The count a ScopedThreadCount sets; 0 for the machine's.
std::atomic<std::size_t> forcedThreads{0};

}  // namespace

std::size_t UsableCores() {
#ifdef __linux__
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return static_cast<std::size_t>(CPU_COUNT(&cores));
#endif
  // hardware_concurrency may return 0, hence the floor of 1.
  return std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
}

std::size_t MostThreads() { return std::min(kMaxThreads, UsableCores()); }

std::size_t SharePerThread(std::size_t items, std::size_t leastPerThread) {
  const std::size_t forced = forcedThreads.load();
  const std::size_t threads =
      forced != 0 ? std::clamp<std::size_t>(forced, 1, std::max<std::size_t>(items, 1))
                  : std::clamp<std::size_t>(items / std::max<std::size_t>(leastPerThread, 1), 1, MostThreads());
  // Rounds up so nothing is left over: 10 items on 4 threads go as 3, 3, 3 and 1.
  return std::max<std::size_t>((items + threads - 1) / threads, 1);
}

// Keeps the previous count, so nested scopes must end in reverse order.
ScopedThreadCount::ScopedThreadCount(std::size_t threads) : saved_(forcedThreads.exchange(threads)) {}
ScopedThreadCount::~ScopedThreadCount() { forcedThreads.store(saved_); }

}  // namespace base
