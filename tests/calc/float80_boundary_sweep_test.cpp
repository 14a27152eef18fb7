// SPDX-License-Identifier: MIT
// Slice sweeps of TExtended against the host's x87 that take a few seconds:
// results about the subnormal boundary, and rounding to an integer at every
// binary point position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "calc/float80.h"
#include "tests/calc/float80_host.h"
#include "tests/calc/float80_sweep.h"

namespace calc::testing {
namespace {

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
}  // namespace calc::testing
