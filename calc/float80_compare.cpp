// SPDX-License-Identifier: MIT
// Ordering by exact value: -0 equals +0, a NaN is unordered with everything.
#include "calc/float80_internal.h"

namespace calc {
namespace {

using namespace f80;

// |a| as a key that orders like the value: the exponent field, then the
// significand; every zero is {0, 0}.
struct MagnitudeKey {
  std::uint32_t exp;
  std::uint64_t sig;
  friend constexpr auto operator<=>(const MagnitudeKey&, const MagnitudeKey&) = default;
};
constexpr MagnitudeKey kZeroKey = {0, 0};

// Non-canonical finite encodings are first rewritten by value.
MagnitudeKey KeyOf(TExtended a) {
  std::uint32_t exp = a.Exp();
  std::uint64_t sig = a.Signif();
  if (exp == 0) {
    if (sig & kIntBit) exp = 1;  // pseudo-denormal
  } else if (exp != kExpMax && !(sig & kIntBit) && sig != 0) {
    // Unnormal: normalise as far as the exponent allows, else subnormal.
    const auto shift = static_cast<std::uint32_t>(std::countl_zero(sig));
    if (shift < exp) {
      exp -= shift;
      sig <<= shift;
    } else {
      sig <<= exp - 1;
      exp = 0;
    }
  }
  if (sig == 0 && exp != kExpMax) return kZeroKey;
  return {exp, sig};
}

}  // namespace

std::partial_ordering ExtCompare(TExtended a, TExtended b) {
  if (IsNaN(a) || IsNaN(b)) return std::partial_ordering::unordered;
  const MagnitudeKey keyA = KeyOf(a);
  const MagnitudeKey keyB = KeyOf(b);
  if (keyA == kZeroKey && keyB == kZeroKey) return std::partial_ordering::equivalent;
  const bool negA = a.SignBit() && keyA != kZeroKey;
  const bool negB = b.SignBit() && keyB != kZeroKey;
  if (negA != negB) return negA ? std::partial_ordering::less : std::partial_ordering::greater;
  if (keyA == keyB) return std::partial_ordering::equivalent;
  return (keyA < keyB) != negA ? std::partial_ordering::less : std::partial_ordering::greater;
}

}  // namespace calc
