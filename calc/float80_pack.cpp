// SPDX-License-Identifier: MIT
// The rounding exit shared by all operations, for the results the inline
// fast path leaves: subnormal, underflowing and overflowing ones.
#include "calc/float80_internal.h"

namespace calc::f80 {
namespace {

struct SigExtra {
  std::uint64_t sig;
  std::uint64_t sigExtra;
};

// sig.sigExtra >> dist (dist >= 1) as a 64.64 fixed-point number: the last
// bit shifted off becomes the top bit of sigExtra, and its other bits are
// non-zero exactly when something below that bit was.
SigExtra ShiftRightJamExtra(std::uint64_t sig, std::uint64_t sigExtra, std::int32_t dist) {
  const std::uint64_t sticky = sigExtra != 0;
  if (dist < 64) {
    const auto udist = static_cast<unsigned>(dist);
    return {sig >> udist, (sig << (64 - udist)) | sticky};
  }
  return {0, ExtraFarBelow(sig, dist) | sticky};
}

}  // namespace

TExtended RoundPackSlow(bool sign, std::int32_t exp, std::uint64_t sig, std::uint64_t sigExtra, FpEnv& env) {
  if (exp <= 0) {
    // Tiny unless rounding to 64 bits would carry up to the smallest normal
    // (tininess after rounding, as on the x87). Exact products do fall in
    // that last half ulp below it: 0x2000:8000000000000001 ×
    // 0x1FFF:FFFFFFFFFFFFFFFE is (1 − 2^-126) × 2^-16382, which rounds to the
    // smallest normal, inexact but not tiny. (Sums there are exact, and
    // quotients stay more than half an ulp away.)
    const bool isTiny = exp < 0 || sig != ~std::uint64_t{0} || !RoundsUp(sig, sigExtra);
    const SigExtra z = ShiftRightJamExtra(sig, sigExtra, 1 - exp);
    sig = z.sig;
    sigExtra = z.sigExtra;
    if (sigExtra != 0) {
      Raise(env, isTiny ? kFlagUnderflow | kFlagInexact : kFlagInexact);
      // sig < 2^63 here, so the increment cannot wrap; reaching the integer
      // bit makes the smallest normal number.
      if (RoundsUp(sig, sigExtra)) ++sig;
    }
    return Pack(sign, (sig & kIntBit) != 0 ? 1 : 0, sig);
  }
  RoundNormalSig(exp, sig, sigExtra, env);
  if (exp >= kExpMax) {
    Raise(env, kFlagOverflow | kFlagInexact);
    return Infinity(sign);
  }
  return Pack(sign, exp, sig);
}

}  // namespace calc::f80
