// SPDX-License-Identifier: MIT
// TExtended operations next to the host's x87 long double doing the same.
// Each operation runs on fixed operand sets of three kinds: normal results,
// subnormal results (for the rounding: subnormal operands), and results on a
// rounding tie (division cannot land on one, so there: within 1e-6 ulp of
// one). Time per iteration is one operation.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <limits>

#include "calc/float80.h"
#include "tests/calc/float80_host.h"

namespace {

using calc::FpEnv;
using calc::TExtended;

// The format stores its leading integer bit explicitly, so a normal significand has this bit set
// and a subnormal one has it clear. With exponent 0x3FFF, kInt alone is 1.0 and each lower unit
// adds 2^-63.
constexpr std::uint64_t kInt = TExtended::kIntBit;
constexpr std::uint64_t kOnes = ~std::uint64_t{0};

// These values index the sets below and are also the benchmark argument, so their order must match
// the order of the inner arrays in every OpSets. kKinds is just the array size.
enum Kind : std::int64_t { kNormal, kSubnormal, kTie, kKinds };

struct Pair {
  TExtended a;
  TExtended b;
};

constexpr std::size_t kPairs = 4;
using PairSet = std::array<Pair, kPairs>;
using OpSets = std::array<PairSet, kKinds>;

// The sign is bit 15 of signExp and the exponent bias is 0x3FFF: X(0x4000, 0xC000'0000'0000'0000)
// is 1.5 * 2^1 = 3.
constexpr TExtended X(std::uint16_t signExp, std::uint64_t signif) { return TExtended::FromBits(signExp, signif); }

// Shared by all four two-operand sets. Exponent gaps run from 5 to 39, the third pair puts the
// smaller operand first, and the second and fourth pairs have opposite signs, so adding them
// subtracts magnitudes.
constexpr PairSet kNormalSums = {{
    {X(0x4002, 0xB504'F333'F9DE'6484), X(0x3FFD, 0xC90F'DAA2'2168'C235)},
    {X(0xC00A, 0x9E37'79B9'7F4A'7C15), X(0x4001, 0xADF8'5458'A2BB'4A9B)},
    {X(0x3FF0, 0xDE0B'6B3A'7640'0001), X(0x4010, 0x8000'0000'0000'0003)},
    {X(0x401F, 0xF0F0'F0F0'F0F0'F0F1), X(0xBFF8, 0x8765'4321'0FED'CBA9)},
}};

// Subnormals share one scale, so those sums are exact. In the tie set the second addend is half a
// unit in the last place of the first: 1 + 2^-64 lies midway between 1 and 1 + 2^-63. In the last
// pair the upper neighbour is 2, so rounding up carries into the exponent.
constexpr OpSets kAddSets = {{
    kNormalSums,
    {{{X(0x0000, 0x0000'0000'0012'3457), X(0x0000, 0x0000'0000'0000'0ABD)},
      {X(0x0000, 0x3000'0000'0000'0001), X(0x0000, 0x0FFF'0000'0000'0001)},
      {X(0x8000, 0x0000'FFFF'FFFF'FFFF), X(0x8000, 0x0000'0000'0001'2345)},
      {X(0x0000, 0x7FFF'FFFF'0000'0000), X(0x8000, 0x0000'0001'FFFF'FFFF)}}},
    {{{X(0x3FFF, kInt | 1), X(0x3FBF, kInt)},               // (1 + 2^-63) + 2^-64
      {X(0x3FFF, kInt), X(0x3FBF, kInt)},                   // 1 + 2^-64
      {X(0x4000, 0xC000'0000'0000'0000), X(0x3FC0, kInt)},  // 3 + 2^-63
      {X(0x3FFF, kOnes), X(0x3FBF, kInt)}}},                // (2 - 2^-63) + 2^-64
}};

// Exponent fields 0 and 1 have the same scale, so the smallest normal number less a subnormal one
// is an exact subnormal. Just below 1 the spacing halves to 2^-64, which is why the first tie
// needs 2^-65 rather than 2^-64.
constexpr OpSets kSubSets = {{
    kNormalSums,
    {{{X(0x0001, kInt), X(0x0000, 0x0000'0000'0012'3457)},
      {X(0x0000, 0x3000'0000'0000'0001), X(0x0000, 0x0FFF'0000'0000'0001)},
      {X(0x8001, kInt | 5), X(0x8000, 0x7FFF'0000'0000'0001)},
      {X(0x0000, 0x7FFF'FFFF'0000'0000), X(0x0000, 0x0000'0001'FFFF'FFFF)}}},
    {{{X(0x3FFF, kInt), X(0x3FBE, kInt)},                   // 1 - 2^-65
      {X(0x3FFF, kInt | 1), X(0x3FBF, kInt)},               // (1 + 2^-63) - 2^-64
      {X(0x4000, 0xC000'0000'0000'0001), X(0x3FC0, kInt)},  // (3 + 2^-62) - 2^-63
      {X(0x4000, kInt), X(0x3FBF, kInt)}}},                 // 2 - 2^-64
}};

// A tie needs an exact product ending in half a unit. For 3 * (1 + 2^-63) the excess over 3 is 3 *
// 2^-63, which is 1.5 steps of the 2^-62 spacing between 2 and 4. The square gives 1 + 2^-31 +
// 2^-64, again half a step.
constexpr OpSets kMulSets = {{
    kNormalSums,
    {{{X(0x0010, kInt | 7), X(0x3FE0, 0x9000'0000'0000'0001)},
      {X(0x0000, 0x3000'0000'0000'0001), X(0x3FFD, 0xC000'0000'0000'0001)},
      {X(0x0001, 0x8000'0000'0000'0005), X(0x3FFE, 0xAAAA'AAAA'AAAA'AAAB)},
      {X(0x8000, 0x0000'FFFF'FFFF'FFFF), X(0x3FFF, 0xC000'0000'0000'0000)}}},
    {{{X(0x4000, 0xC000'0000'0000'0000), X(0x3FFF, kInt | 1)},             // 3 * (1 + 2^-63)
      {X(0x4000, 0xC000'0000'0000'0000), X(0x3FFF, kInt | 3)},             // 3 * (1 + 3 * 2^-63)
      {X(0x3FFF, kInt | (1ULL << 31)), X(0x3FFF, kInt | (1ULL << 31))},    // (1 + 2^-32)^2
      {X(0x3FFF, kInt | (1ULL << 30)), X(0x3FFF, kInt | (1ULL << 32))}}},  // (1 + 2^-33)(1 + 2^-31)
}};

// An exact tie would be a quotient of 65 significant bits; multiplied back by the divisor it needs
// at least 65 bits, more than the dividend's 64.
constexpr OpSets kDivSets = {{
    kNormalSums,
    {{{X(0x0001, 0x8000'0000'0000'0005), X(0x4000, 0xC000'0000'0000'0000)},
      {X(0x0000, 0x3000'0000'0000'0001), X(0x3FFF, 0xAAAA'AAAA'AAAA'AAAB)},
      {X(0x0010, kInt | 7), X(0x4020, 0x9000'0000'0000'0001)},
      {X(0x8000, 0x0000'FFFF'FFFF'FFFF), X(0x3FFF, 0xC000'0000'0000'0000)}}},
    {{{X(0x3FFF, 0x93AA'D79C'9B19'D473), X(0x3FFF, 0x8D9C'BE2F'3142'7173)},
      {X(0x3FFF, 0xEF9D'C468'25D8'9405), X(0x3FFF, 0xE64C'A893'AD7D'0754)},
      {X(0x3FFF, 0xB0BF'FCB8'73B0'79C9), X(0x3FFF, 0x9470'5382'C997'10C8)},
      {X(0x3FFF, 0xC56B'9C69'2CAB'1FC9), X(0x3FFF, 0xABB1'8F41'2093'EBD5)}}},
}};

// Only the first operand of each pair is rounded.
constexpr OpSets kRoundSets = {{
    {{{X(0x4000, 0xACCC'CCCC'CCCC'CCCD), {}},    // 2.7
      {X(0xC002, 0xD4CC'CCCC'CCCC'CCCD), {}},    // -13.3
      {X(0x4020, 0x9502'F900'1000'0000), {}},    // 1e10 + 0.25
      {X(0x400C, 0xC0E6'B645'A1CA'C083), {}}}},  // 12345.678
    {{{X(0x0000, 0x0000'0000'0012'3457), {}},
      {X(0x8000, 0x3000'0000'0000'0001), {}},
      {X(0x0000, 0x7FFF'FFFF'FFFF'FFFF), {}},
      {X(0x8000, 0x0000'0000'0000'0001), {}}}},
    {{{X(0x4000, 0xA000'0000'0000'0000), {}},  // 2.5
      {X(0x4000, 0xE000'0000'0000'0000), {}},  // 3.5
      {X(0xBFFE, kInt), {}},                   // -0.5
      {X(0x403D, kInt | 1), {}}}},             // 2^62 + 0.5
}};

// The set and the operation are template arguments, so the call is direct and not through a
// runtime pointer. The run's argument selects the kind.
template <const OpSets& kSets, TExtended (*Op)(TExtended, TExtended, FpEnv&)>
void Ours(benchmark::State& state) {
  const PairSet& pairs = kSets[static_cast<std::size_t>(state.range(0))];
  std::size_t i = 0;
  for (auto _ : state) {
    Pair p = pairs[i++ % kPairs];
    // Makes the compiler treat the operands as unknown; otherwise it could work out results from
    // the constexpr tables ahead of time.
    benchmark::DoNotOptimize(p);
    // Constructed anew for each operation, so nothing carries over from the previous one; its
    // construction is part of the measured time.
    FpEnv env;
    TExtended z = Op(p.a, p.b, env);
    benchmark::DoNotOptimize(z);
  }
}

// Gives the one-operand rounding the two-operand signature that Ours expects.
TExtended RoundFirst(TExtended a, TExtended, FpEnv& env) { return calc::ExtRoundToInt(a, env); }

#if defined(__x86_64__)
// Stops the build where long double is another format, such as a 53-bit or 113-bit one, since the
// timings would then compare different arithmetic.
static_assert(std::numeric_limits<long double>::digits == 64, "the host comparison needs x87 long double");

struct HostPair {
  long double a;
  long double b;
};

// The loop mirrors the one in Ours, with the same indexing, copy and barriers, so that this
// overhead falls on both sides. A change to one loop belongs in the other too.
template <const OpSets& kSets, typename F>
void Host(benchmark::State& state, F op) {
  std::array<HostPair, kPairs> pairs{};
  // Converted before the timed loop, so the cost of ToHost stays out of the figures.
  for (std::size_t k = 0; k < kPairs; ++k) {
    const Pair& p = kSets[static_cast<std::size_t>(state.range(0))][k];
    pairs[k] = {calc::testing::ToHost(p.a), calc::testing::ToHost(p.b)};
  }
  std::size_t i = 0;
  for (auto _ : state) {
    HostPair p = pairs[i++ % kPairs];
    benchmark::DoNotOptimize(p);
    long double z = op(p.a, p.b);
    benchmark::DoNotOptimize(z);
  }
}

void HostAdd(benchmark::State& state) {
  Host<kAddSets>(state, [](long double a, long double b) { return a + b; });
}
void HostSub(benchmark::State& state) {
  Host<kSubSets>(state, [](long double a, long double b) { return a - b; });
}
void HostMul(benchmark::State& state) {
  Host<kMulSets>(state, [](long double a, long double b) { return a * b; });
}
void HostDiv(benchmark::State& state) {
  Host<kDivSets>(state, [](long double a, long double b) { return a / b; });
}
void HostRoundToInt(benchmark::State& state) {
  Host<kRoundSets>(state, [](long double a, long double) { return __builtin_rintl(a); });
}
#endif

// Registers one run per kind, shown as "kind:0" to "kind:2" after the benchmark's name. A new kind
// needs an Arg here as well as its set in every table.
void Kinds(benchmark::internal::Benchmark* b) { b->ArgName("kind")->Arg(kNormal)->Arg(kSubnormal)->Arg(kTie); }

}  // namespace

// Name replaces the template expression in the report, so the row reads ExtAdd and can be set
// beside HostAdd.
BENCHMARK(Ours<kAddSets, calc::ExtAdd>)->Name("ExtAdd")->Apply(Kinds);
BENCHMARK(Ours<kSubSets, calc::ExtSub>)->Name("ExtSub")->Apply(Kinds);
BENCHMARK(Ours<kMulSets, calc::ExtMul>)->Name("ExtMul")->Apply(Kinds);
BENCHMARK(Ours<kDivSets, calc::ExtDiv>)->Name("ExtDiv")->Apply(Kinds);
BENCHMARK(Ours<kRoundSets, RoundFirst>)->Name("ExtRoundToInt")->Apply(Kinds);
#if defined(__x86_64__)
// Under the same condition as the functions themselves; on other processors just the TExtended
// rows are registered.
BENCHMARK(HostAdd)->Apply(Kinds);
BENCHMARK(HostSub)->Apply(Kinds);
BENCHMARK(HostMul)->Apply(Kinds);
BENCHMARK(HostDiv)->Apply(Kinds);
BENCHMARK(HostRoundToInt)->Apply(Kinds);
#endif
