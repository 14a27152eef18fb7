// SPDX-License-Identifier: MIT
// Division: one 128-by-64-bit integer division gives all 64 quotient bits;
// the remainder decides the rounding.
#include "calc/float80_internal.h"

namespace calc {
namespace {

using namespace f80;

[[gnu::always_inline]] inline TExtended DivNormal(ExpSig a, ExpSig b, bool sign, FpEnv& env) {
  // Scale the dividend so that the quotient lies in [2^63, 2^64).
  std::int32_t exp = a.exp - b.exp + kBias;
  Uint128 num;
  if (a.sig < b.sig) {
    num = {a.sig, 0};
    --exp;
  } else {
    num = {a.sig >> 1, a.sig << 63};
  }
  const QuotientRemainder q = Div128By64(num, b.sig);
  // The rest of the quotient is remainder / divisor, in [0, 1): compare the
  // remainder with what is left of the divisor to place it against one half.
  std::uint64_t sigExtra = 0;
  if (q.remainder != 0) {
    const std::uint64_t rest = b.sig - q.remainder;
    if (q.remainder > rest) {
      sigExtra = kHalfUlp | 1;
    } else if (q.remainder == rest) {
      sigExtra = kHalfUlp;
    } else {
      sigExtra = 1;
    }
  }
  return RoundPack(sign, exp, q.quotient, sigExtra, env);
}

// NaNs, infinities, zeros and subnormals, kept out of line so that the
// common path stays small.
[[gnu::noinline]] TExtended DivSpecial(TExtended a, TExtended b, bool sign, FpEnv& env) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b, env);
  if (IsInf(a)) return IsInf(b) ? Invalid(env) : Infinity(sign);
  if (IsInf(b)) return Zero(sign);
  if (IsZero(b)) {
    if (IsZero(a)) return Invalid(env);
    Raise(env, kFlagDivByZero);
    return Infinity(sign);
  }
  if (IsZero(a)) return Zero(sign);
  return DivNormal(NormExpSig(a), NormExpSig(b), sign, env);
}

}  // namespace

TExtended ExtDiv(TExtended a, TExtended b, FpEnv& env) {
  const bool sign = a.SignBit() != b.SignBit();
  if (IsNormal(a) && IsNormal(b)) [[likely]]
    return DivNormal({a.Exp(), a.Signif()}, {b.Exp(), b.Signif()}, sign, env);
  return DivSpecial(a, b, sign, env);
}

}  // namespace calc
