// SPDX-License-Identifier: MIT
#ifndef BASE_WORK_SHARING_H
#define BASE_WORK_SHARING_H

// The one thread policy of the program: how much of some work each
// thread takes. Every thread at least `leastPerThread` items, no more threads
// than the process may run on at once (and eight at most); everything on one
// thread when there is little.

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace base {

// The cores this process may use: those of its affinity mask (taskset, a
// container's cpuset), not all of the machine's.
std::size_t UsableCores();

// The threads a large piece of work runs on: the usable cores, eight at
// most.
std::size_t MostThreads();

// The items each thread takes, so that ceil(items / share) threads work.
std::size_t SharePerThread(std::size_t items, std::size_t leastPerThread);

// work(first, last) for each share of [0, items), the last share on the
// calling thread; returns when every share is done.
template <typename Work>
void ShareOut(std::size_t items, std::size_t leastPerThread, const Work& work) {
  const std::size_t share = SharePerThread(items, leastPerThread);
  std::vector<std::jthread> workers;
  std::size_t first = 0;
  for (; first + share < items; first += share)
    workers.emplace_back([&work, first, share] { work(first, first + share); });
  work(first, items);
}

// While one lives, every share is as small as it takes for `threads`
// threads to work (when there are that many items), whatever the machine
// and however little the work: for tests of the threaded paths.
class ScopedThreadCount {
 public:
  explicit ScopedThreadCount(std::size_t threads);
  ~ScopedThreadCount();
  ScopedThreadCount(const ScopedThreadCount&) = delete;
  ScopedThreadCount& operator=(const ScopedThreadCount&) = delete;

 private:
  std::size_t saved_;
};

}  // namespace base

#endif  // BASE_WORK_SHARING_H
