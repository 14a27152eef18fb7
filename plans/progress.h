// SPDX-License-Identifier: MIT
#ifndef PLANS_PROGRESS_H
#define PLANS_PROGRESS_H

// Long work told as it goes: how much of it is done, now and then.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>

namespace plans {

// How much of the work is done, from 0 to 1; told now and then, on the
// calling thread.
using Progress = std::function<void(double done)>;

inline constexpr std::chrono::milliseconds kProgressInterval(100);

// Runs `work` on a thread of its own and tells `progress` the share of
// `total` that `done` has reached, until the work ends.
template <typename Work>
void RunTelling(const Work& work, const std::atomic<std::size_t>& done, std::size_t total, const Progress& progress) {
  std::mutex mutex;
  std::condition_variable ended;
  bool finished = false;
  std::jthread worker([&] {
    work();
    const std::lock_guard lock(mutex);
    finished = true;
    ended.notify_one();
  });
  std::unique_lock lock(mutex);
  while (!ended.wait_for(lock, kProgressInterval, [&] { return finished; })) {
    progress(static_cast<double>(done.load()) / static_cast<double>(std::max<std::size_t>(total, 1)));
  }
}

}  // namespace plans

#endif  // PLANS_PROGRESS_H
