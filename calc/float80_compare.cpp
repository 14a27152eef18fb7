// Ordering by exact value: -0 equals +0, a NaN is unordered with everything.
#include "calc/float80_internal.h"

namespace calc {
namespace {

using namespace f80;

// |a| as an integer that orders like the value: the exponent field above the
// significand. Non-canonical finite encodings are first rewritten by value.
Uint128 MagnitudeKey(TExtended a) {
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
  if (sig == 0 && exp != kExpMax) return 0;
  return (static_cast<Uint128>(exp) << 64) | sig;
}

}  // namespace

std::partial_ordering ExtCompare(TExtended a, TExtended b) {
  if (IsNaN(a) || IsNaN(b)) return std::partial_ordering::unordered;
  const Uint128 keyA = MagnitudeKey(a);
  const Uint128 keyB = MagnitudeKey(b);
  if (keyA == 0 && keyB == 0) return std::partial_ordering::equivalent;
  const bool negA = a.SignBit() && keyA != 0;
  const bool negB = b.SignBit() && keyB != 0;
  if (negA != negB) return negA ? std::partial_ordering::less : std::partial_ordering::greater;
  if (keyA == keyB) return std::partial_ordering::equivalent;
  return (keyA < keyB) != negA ? std::partial_ordering::less : std::partial_ordering::greater;
}

}  // namespace calc
