// SPDX-License-Identifier: MIT
// Long slice-exhaustive sweeps of TExtended against the host's x87, built
// only with ZOLVEX_EXHAUSTIVE: every significand pattern of a slice around
// rounding ties and the carry out of rounding.
#include "tests/calc/float80_sweep.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "calc/float80.h"

namespace calc::testing {
namespace {

constexpr std::uint64_t kSlice = 1 << 11;  // patterns per operand in a two-operand slice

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

}  // namespace
}  // namespace calc::testing
