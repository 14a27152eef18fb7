// SPDX-License-Identifier: MIT
#ifndef TESTS_FLOAT80_SWEEP_H
#define TESTS_FLOAT80_SWEEP_H

// Slice sweeps of TExtended against the host's x87: every significand
// pattern of a slice, the work split across threads, the first mismatch
// reported.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "calc/float80.h"
#include "tests/calc/float80_host.h"

namespace calc::testing {

// Runs a body over an index range on several threads and turns every difference from the host into
// a single test failure. The body passes operands to a shared Checker, which applies the operation
// both ways, counts unequal outcomes and keeps the text of the first. Sweep reads that count and
// text only after joining the workers, because First takes no lock.
inline constexpr std::int32_t kBias = TExtended::kBias;
inline constexpr std::uint64_t kInt = TExtended::kIntBit;
inline constexpr std::uint64_t kOnes = ~std::uint64_t{0};

inline TExtended Make(std::int32_t exp, std::uint64_t sig) { return Canonical(static_cast<std::uint16_t>(exp), sig); }

class Checker {
 public:
  void Check(Op op, TExtended a, TExtended b) {
#if defined(ZOLVEX_HOST_X87)
    const Outcome ours = Apply(op, a, b);
    const Outcome host = HostApply(op, a, b);
    if (ours == host) return;
    // fetch_add returns the old count, so exactly one thread sees 0 and writes the text.
    if (mismatches_.fetch_add(1) == 0) {
      const std::lock_guard<std::mutex> lock(mutex_);
      first_ = std::string(OpName(op)) + " " + Hex(a) + ", " + Hex(b) + ": ours " + Hex(ours.z) + " flags " +
               std::to_string(ours.flags) + ", host " + Hex(host.z) + " flags " + std::to_string(host.flags);
    }
#else
    (void)op, (void)a, (void)b;
#endif
  }
  std::uint64_t Mismatches() const { return mismatches_.load(); }
  std::string First() const { return first_; }

 private:
  std::atomic<std::uint64_t> mismatches_{0};
  std::mutex mutex_;
  std::string first_;
};

// Runs body(i, checker) for every i below count, spread over all cores.
template <typename Body>
void Sweep(std::uint64_t count, Body body) {
  if (!kHostIsX87) GTEST_SKIP() << "long double is not the x87 extended format here";
  Checker checker;
  const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      // With 4 threads, thread 1 takes 1, 5, 9 and so on, so each index runs once. The one body is
      // shared, so it must tolerate concurrent calls.
      for (std::uint64_t i = t; i < count; i += threads) body(i, checker);
    });
  }
  for (std::thread& w : workers) w.join();
  EXPECT_EQ(checker.Mismatches(), 0U) << "first: " << checker.First();
}

}  // namespace calc::testing

#endif  // TESTS_FLOAT80_SWEEP_H
