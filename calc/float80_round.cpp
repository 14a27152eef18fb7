// SPDX-License-Identifier: MIT
// Rounding to an integral value, to nearest with ties to even.
#include "calc/float80_internal.h"

namespace calc {

using namespace f80;

TExtended ExtRoundToInt(TExtended a, FpEnv& env) {
  if (a.Exp() == kExpMax) return IsNaN(a) ? PropagateNaN(a, env) : a;
  if (a.Exp() >= kExpNoFraction || IsZero(a)) return a;
  const bool sign = a.SignBit();
  const auto [exp, sig] = NormExpSig(a);
  if (exp < kBias - 1) {  // |a| < 1/2
    Raise(env, kFlagInexact);
    return Zero(sign);
  }
  if (exp == kBias - 1) {  // 1/2 <= |a| < 1: only exactly 1/2 ties down to 0
    Raise(env, kFlagInexact);
    return sig == kIntBit ? Zero(sign) : Pack(sign, kBias, kIntBit);
  }
  // 1 <= |a| < 2^63: the low fracBits bits are the fraction.
  const auto fracBits = static_cast<unsigned>(kExpNoFraction - exp);
  const std::uint64_t lastBit = std::uint64_t{1} << fracBits;
  const std::uint64_t fracMask = lastBit - 1;
  const std::uint64_t frac = sig & fracMask;
  if (frac == 0) return Pack(sign, exp, sig);
  Raise(env, kFlagInexact);
  std::uint64_t sigZ = sig & ~fracMask;
  std::int32_t expZ = exp;
  const std::uint64_t half = lastBit >> 1;
  if (frac > half || (frac == half && (sigZ & lastBit) != 0)) {
    sigZ += lastBit;
    if (sigZ == 0) {
      sigZ = kIntBit;
      ++expZ;
    }
  }
  return Pack(sign, expZ, sigZ);
}

}  // namespace calc
