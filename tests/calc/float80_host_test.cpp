// SPDX-License-Identifier: MIT
// TExtended against the host's x87 long double, bit for bit and flag for
// flag, on random operands shaped to reach the hard cases: results on or next
// to a rounding tie, subnormal results, results next to overflow, cancellation
// and every special value. Seeded as tests/test_seed.h says.
#include "tests/calc/float80_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "calc/float80.h"
#include "tests/test_seed.h"

namespace calc {
namespace {

#if defined(ZOLVEX_HOST_X87)

using testing::Apply;
using testing::HostApply;
using testing::kAllOps;
using testing::kHostIsX87;
using testing::Op;
using testing::OpName;
using testing::Outcome;

constexpr std::int32_t kBias = TExtended::kBias;
constexpr std::int32_t kExpMaxFinite = TExtended::kExpMax - 1;
constexpr std::uint64_t kInt = TExtended::kIntBit;
constexpr int kPairsPerOp = 2'000'000;
constexpr int kMaxReported = 10;

// The top 64 bits of a × b + c, from 32-bit halves.
std::uint64_t MulAddHigh(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
  const std::uint64_t mask = 0xFFFF'FFFF;
  const std::uint64_t low = (a & mask) * (b & mask) + (c & mask);
  const std::uint64_t mid1 = (a >> 32) * (b & mask) + (low >> 32) + (c >> 32);
  const std::uint64_t mid2 = (a & mask) * (b >> 32) + (mid1 & mask);
  return (a >> 32) * (b >> 32) + (mid1 >> 32) + (mid2 >> 32);
}

std::uint32_t Seed() { return TestSeed(80); }

class OperandSource {
 public:
  explicit OperandSource(std::uint32_t seed) : rng_(seed) {}

  std::uint64_t Bits() { return rng_(); }
  std::int32_t Between(std::int32_t low, std::int32_t high) {
    return low + static_cast<std::int32_t>(Bits() % static_cast<std::uint64_t>(high - low + 1));
  }
  bool Coin() { return (Bits() & 1) != 0; }

  // A normal number with this exponent (clamped into the normal range).
  TExtended Normal(std::int32_t exp, std::uint64_t sig) {
    exp = std::clamp(exp, 1, kExpMaxFinite);
    return TExtended::FromBits(static_cast<std::uint16_t>((Coin() ? TExtended::kSignBit : 0) | exp), sig | kInt);
  }

  // A significand of one of the shapes that make rounding interesting.
  std::uint64_t Sig() {
    const std::uint64_t r = Bits();
    switch (Bits() % 6) {
      case 0: return r & ~((std::uint64_t{1} << Between(0, 63)) - 1);  // trailing zeros
      case 1: return kInt | (r & 0xFF);                                // just above a power of two
      case 2: return ~std::uint64_t{0} ^ (r & 0xFF);                   // just below one
      case 3: return r | ((std::uint64_t{1} << Between(0, 63)) - 1);   // trailing ones
      default: return r;
    }
  }

  TExtended Special() {
    const bool sign = Coin();
    const std::uint16_t signBit = sign ? TExtended::kSignBit : 0;
    const std::uint64_t payload = Bits() & (TExtended::kFracMask >> 1);
    switch (Bits() % 8) {
      case 0: return TExtended::FromBits(signBit, 0);
      case 1: return TExtended::FromBits(signBit | TExtended::kExpMax, kInt);
      case 2: return TExtended::FromBits(signBit | TExtended::kExpMax, kInt | (kInt >> 1) | payload);  // quiet NaN
      case 3: return TExtended::FromBits(signBit | TExtended::kExpMax, kInt | payload | 1);            // signalling
      case 4: return TExtended::FromBits(signBit | kExpMaxFinite, ~std::uint64_t{0});
      case 5: return TExtended::FromBits(signBit | 1, kInt);
      case 6: return TExtended::FromBits(signBit, 1);
      default: return TExtended::FromBits(signBit, TExtended::kFracMask);
    }
  }

  TExtended Subnormal() { return TExtended::FromBits(Coin() ? TExtended::kSignBit : 0, Sig() >> Between(1, 63)); }

  // Any operand: mixed magnitudes from the whole range.
  TExtended Any() {
    switch (Bits() % 8) {
      case 0: return Normal(Between(1, kExpMaxFinite), Sig());
      case 1: return Normal(Between(1, 140), Sig());
      case 2: return Normal(Between(kExpMaxFinite - 140, kExpMaxFinite), Sig());
      case 3: return Subnormal();
      case 4: return Special();
      default: return Normal(Between(kBias - 70, kBias + 70), Sig());
    }
  }

 private:
  std::mt19937_64 rng_;
};

struct Pair {
  TExtended a;
  TExtended b;
};

// b within about a significand's width of a, so that the two interact.
Pair Nearby(OperandSource& src) {
  const TExtended a = src.Normal(src.Between(1, kExpMaxFinite), src.Sig());
  return {a, src.Normal(a.Exp() + src.Between(-70, 70), src.Sig())};
}

// a + b lands on or next to half an ulp of a: b sits 64 places below a with a
// significand close to a power of two.
Pair AddNearTie(OperandSource& src) {
  const TExtended a = src.Normal(src.Between(2, kExpMaxFinite), src.Sig());
  const std::uint64_t offset = src.Bits() & 3;
  const std::uint64_t sigB = src.Coin() ? kInt | offset : ~std::uint64_t{0} - offset;
  return {a, src.Normal(a.Exp() - 64 + src.Between(-1, 1), sigB)};
}

// Significands of 32 and 33 bits multiply to 64 or 65 bits: exact, tie or
// one bit off a tie.
Pair MulNearTie(OperandSource& src) {
  const std::uint64_t sigA = (src.Bits() | kInt) & ~((std::uint64_t{1} << 31) - 1);
  std::uint64_t sigB = (src.Bits() | kInt) & ~((std::uint64_t{1} << 32) - 1);
  if (src.Coin()) sigB += static_cast<std::uint64_t>(src.Between(-1, 1));
  return {src.Normal(src.Between(kBias - 40, kBias + 40), sigA),
          src.Normal(src.Between(kBias - 40, kBias + 40), sigB | kInt)};
}

// a / b lands next to a midpoint: a is the top half of (q + 1/2) * b, nudged.
Pair DivNearTie(OperandSource& src) {
  const std::uint64_t sigB = src.Sig() | kInt;
  const std::uint64_t q = src.Sig() | kInt;
  std::uint64_t sigA = MulAddHigh(q, sigB, sigB >> 1) + static_cast<std::uint64_t>(src.Between(0, 2));
  if (!(sigA & kInt)) sigA = (sigA << 1) | 1;
  return {src.Normal(src.Between(kBias - 40, kBias + 40), sigA), src.Normal(src.Between(kBias - 40, kBias + 40), sigB)};
}

// The result's exponent falls just below or at the bottom of the normal
// range, or at the top of it.
Pair EdgeOfRange(Op op, OperandSource& src) {
  const bool bottom = src.Coin();
  const std::int32_t target = bottom ? src.Between(-70, 3) : src.Between(kExpMaxFinite - 3, kExpMaxFinite + 2);
  const std::int32_t expA = src.Between(1, kExpMaxFinite);
  // mul: expA + expB - bias = target; div: expA - expB + bias = target.
  const std::int32_t expB = op == Op::kDiv ? expA - target + kBias : target - expA + kBias;
  TExtended a = src.Normal(expA, src.Sig());
  TExtended b = src.Normal(expB, src.Sig());
  if (src.Bits() % 4 == 0) (src.Coin() ? a : b) = src.Subnormal();
  return {a, b};
}

Pair Generate(Op op, OperandSource& src) {
  switch (src.Bits() % 8) {
    case 0: return {src.Any(), src.Any()};
    case 1: return {src.Any(), src.Special()};
    case 2: return {src.Subnormal(), src.Subnormal()};
    case 3: return EdgeOfRange(op, src);
    case 4: return MulNearTie(src);
    case 5: return DivNearTie(src);
    case 6: return AddNearTie(src);
    default: return Nearby(src);
  }
}

class HostComparison : public ::testing::TestWithParam<Op> {};

TEST_P(HostComparison, MatchesBitsAndFlags) {
  if (!kHostIsX87) GTEST_SKIP() << "long double is not the x87 extended format here";
  const Op op = GetParam();
  OperandSource src(Seed());
  int mismatches = 0;
  for (int i = 0; i < kPairsPerOp && mismatches < kMaxReported; ++i) {
    const Pair p = Generate(op, src);
    const Outcome ours = Apply(op, p.a, p.b);
    const Outcome host = HostApply(op, p.a, p.b);
    if (!(ours == host)) {
      ++mismatches;
      ADD_FAILURE() << OpName(op) << " " << Hex(p.a) << ", " << Hex(p.b) << ": ours " << Hex(ours.z) << " flags "
                    << ours.flags << ", host " << Hex(host.z) << " flags " << host.flags << " (seed " << Seed() << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachOperation, HostComparison, ::testing::ValuesIn(kAllOps),
                         [](const ::testing::TestParamInfo<Op>& param) { return std::string(OpName(param.param)); });

TEST(HostComparisonCompare, MatchesOrdering) {
  if (!kHostIsX87) GTEST_SKIP() << "long double is not the x87 extended format here";
  OperandSource src(Seed());
  int mismatches = 0;
  for (int i = 0; i < kPairsPerOp && mismatches < kMaxReported; ++i) {
    Pair p = src.Coin() ? Pair{src.Any(), src.Any()} : Nearby(src);
    if (src.Bits() % 8 == 0) p.b = p.a;
    const volatile long double x = testing::ToHost(p.a);
    const volatile long double y = testing::ToHost(p.b);
    const std::partial_ordering host = x < y    ? std::partial_ordering::less
                                       : x > y  ? std::partial_ordering::greater
                                       : x == y ? std::partial_ordering::equivalent
                                                : std::partial_ordering::unordered;
    if (ExtCompare(p.a, p.b) != host) {
      ++mismatches;
      ADD_FAILURE() << Hex(p.a) << " vs " << Hex(p.b) << " (seed " << Seed() << ")";
    }
  }
}

#else

TEST(HostComparison, NeedsTheX87Format) { GTEST_SKIP() << "long double is not the x87 extended format here"; }

#endif

}  // namespace
}  // namespace calc
