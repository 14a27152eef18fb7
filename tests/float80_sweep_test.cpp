// Long slice-exhaustive sweeps of TExtended against the host's x87, built
// only with ZOLVEX_EXHAUSTIVE: every significand pattern of a slice around
// rounding ties, the carry out of rounding and the subnormal boundary. Work
// is split across threads; each sweep reports its first mismatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "calc/float80.h"
#include "tests/float80_host.h"

namespace calc {
namespace {

using testing::Apply;
using testing::Op;
using testing::OpName;

constexpr std::int32_t kBias = TExtended::kBias;
constexpr std::uint64_t kInt = TExtended::kIntBit;
constexpr std::uint64_t kOnes = ~std::uint64_t{0};
constexpr std::uint64_t kSlice = 1 << 11;  // patterns per operand in a two-operand slice

TExtended Make(std::int32_t exp, std::uint64_t sig) {
  return testing::Canonical(static_cast<std::uint16_t>(exp), sig);
}

class Checker {
 public:
  void Check(Op op, TExtended a, TExtended b) {
#if defined(__x86_64__)
    const testing::Outcome ours = Apply(op, a, b);
    const testing::Outcome host = testing::HostApply(op, a, b);
    if (ours == host) return;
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
  if (!testing::kHostIsX87) GTEST_SKIP() << "long double is not the x87 extended format here";
  Checker checker;
  const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (std::uint64_t i = t; i < count; i += threads) body(i, checker);
    });
  }
  for (std::thread& w : workers) w.join();
  EXPECT_EQ(checker.Mismatches(), 0U) << "first: " << checker.First();
}

// a = 1 + i ulp, b about half an ulp of a (or one place either side) with
// high or low significand patterns j: every tie, near-tie and the carry.
TEST(Float80Sweep, AddAndSubNearHalfUlp) {
  Sweep(kSlice * kSlice, [](std::uint64_t index, Checker& checker) {
    const std::uint64_t i = index / kSlice;
    const std::uint64_t j = index % kSlice;
    for (const std::uint64_t sigA : {kInt | i, kOnes - i}) {
      const TExtended a = Make(kBias, sigA);
      for (const std::uint64_t sigB : {kInt | (j << 52), kOnes - j, kInt | j}) {
        for (std::int32_t shift = 62; shift <= 66; ++shift) {
          const TExtended b = Make(kBias - shift, sigB);
          checker.Check(Op::kAdd, a, b);
          checker.Check(Op::kSub, a, b);
        }
      }
    }
  });
}

// Significands differing in their top or bottom 11 bits, multiplied and
// divided: products of 64 to 66 significant bits and quotients next to them.
TEST(Float80Sweep, MulAndDivSlices) {
  Sweep(kSlice * kSlice, [](std::uint64_t index, Checker& checker) {
    const std::uint64_t i = index / kSlice;
    const std::uint64_t j = index % kSlice;
    for (const std::uint64_t sigA : {kInt | (i << 52), kInt | i, kOnes - i}) {
      for (const std::uint64_t sigB : {kInt | (j << 52), kInt | j, kOnes - j}) {
        const TExtended a = Make(kBias, sigA);
        const TExtended b = Make(kBias, sigB);
        checker.Check(Op::kMul, a, b);
        checker.Check(Op::kDiv, a, b);
      }
    }
  });
}

// Results whose exponent falls from just above the normal range down past
// the smallest subnormal, for every 2^16 pattern of the low or high bits.
TEST(Float80Sweep, SubnormalBoundary) {
  constexpr std::uint64_t kPatterns = 1 << 16;
  constexpr std::int32_t kLowest = -68;
  constexpr std::int32_t kHighest = 2;
  Sweep(kPatterns * static_cast<std::uint64_t>(kHighest - kLowest + 1), [](std::uint64_t index, Checker& checker) {
    const std::uint64_t pattern = index % kPatterns;
    const auto target = static_cast<std::int32_t>(index / kPatterns) + kLowest;
    for (const std::uint64_t sig : {kInt | pattern, kOnes - pattern, kInt | (pattern << 48)}) {
      // mul: 2^-100 * 2^(target + 100 - bias) lands at exponent field target.
      checker.Check(Op::kMul, Make(kBias - 100, sig), Make(target + 100, kInt | 3));
      checker.Check(Op::kMul, Make(target + 100, kOnes - 2), Make(kBias - 100, sig));
      // div: a / b with the quotient near exponent field target.
      checker.Check(Op::kDiv, Make(target + 200, sig), Make(kBias + 200, kOnes - 5));
      checker.Check(Op::kDiv, Make(target + 200, kInt | 5), Make(kBias + 200, sig));
    }
  });
}

// Every exponent where a fraction exists, every pattern of the 16 bits
// around the binary point's rounding position.
TEST(Float80Sweep, RoundToIntAllPositions) {
  constexpr std::uint64_t kPatterns = 1 << 16;
  constexpr std::int32_t kLowest = kBias - 3;
  constexpr std::int32_t kHighest = kBias + 64;
  Sweep(kPatterns * static_cast<std::uint64_t>(kHighest - kLowest + 1), [](std::uint64_t index, Checker& checker) {
    const std::uint64_t pattern = index % kPatterns;
    const auto exp = static_cast<std::int32_t>(index / kPatterns) + kLowest;
    const int fracBits = std::clamp(kBias + 63 - exp, 0, 63);
    const int low = std::max(0, fracBits - 8);  // the 16 bits straddle the last integer bit
    for (const std::uint64_t sig : {kInt | (pattern << low), kOnes ^ (pattern << low)}) {
      checker.Check(Op::kRoundToInt, Make(exp, sig), TExtended());
      checker.Check(Op::kRoundToInt, Make(exp | TExtended::kSignBit, sig), TExtended());
    }
  });
}

}  // namespace
}  // namespace calc
