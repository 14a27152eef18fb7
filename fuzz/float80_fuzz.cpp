// SPDX-License-Identifier: MIT
// Two operands in canonical encodings and an operation. Where long double is
// the x87 format, the result's bits (NaN or not) and the flags must equal the
// host's; everywhere, comparison must be antisymmetric and ExtToInt64 must
// give back exactly the integral values in range.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "calc/float80.h"
#include "tests/calc/float80_host.h"

namespace {

using calc::TExtended;
using calc::testing::Canonical;
using calc::testing::Op;

std::partial_ordering Reversed(std::partial_ordering order) {
  if (order == std::partial_ordering::less) return std::partial_ordering::greater;
  if (order == std::partial_ordering::greater) return std::partial_ordering::less;
  return order;
}

void CheckToInt64(TExtended a) {
  const std::optional<std::int64_t> value = calc::ExtToInt64(a);
  if (value && calc::ExtCompare(TExtended(*value), a) != std::partial_ordering::equivalent) std::abort();
  if (value || calc::ExtIsNaN(a) || calc::ExtIsInf(a)) return;
  // No value: a must be out of range or have a fraction.
  calc::FpEnv env;
  const TExtended rounded = calc::ExtRoundToInt(a, env);
  const bool integral = env.flags == 0 && calc::SameBits(rounded, a);
  const bool inRange = a >= TExtended(INT64_MIN) && a < calc::ExtNeg(TExtended(INT64_MIN));
  if (integral && inRange) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const Op op = provider.PickValueInArray(calc::testing::kAllOps);
  const auto expA = provider.ConsumeIntegral<std::uint16_t>();
  const TExtended a = Canonical(expA, provider.ConsumeIntegral<std::uint64_t>());
  const auto expB = provider.ConsumeIntegral<std::uint16_t>();
  const TExtended b = Canonical(expB, provider.ConsumeIntegral<std::uint64_t>());

  const calc::testing::Outcome ours = calc::testing::Apply(op, a, b);
  if (Reversed(calc::ExtCompare(a, b)) != calc::ExtCompare(b, a)) std::abort();
  CheckToInt64(a);

#if defined(ZOLVEX_HOST_X87)
  if constexpr (calc::testing::kHostIsX87) {
    const calc::testing::Outcome host = calc::testing::HostApply(op, a, b);
    if (calc::ExtIsNaN(ours.z) != calc::ExtIsNaN(host.z)) std::abort();
    if (!calc::SameBits(ours.z, host.z) || ours.flags != host.flags) std::abort();
    const volatile long double x = calc::testing::ToHost(a);
    const volatile long double y = calc::testing::ToHost(b);
    const std::partial_ordering hostOrder = x < y    ? std::partial_ordering::less
                                            : x > y  ? std::partial_ordering::greater
                                            : x == y ? std::partial_ordering::equivalent
                                                     : std::partial_ordering::unordered;
    if (calc::ExtCompare(a, b) != hostOrder) std::abort();
  }
#endif
  return 0;
}
