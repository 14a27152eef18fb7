// SPDX-License-Identifier: MIT
// Multiplication: the 128-bit product of the significands, rounded once.
#include "calc/float80_internal.h"

namespace calc {
namespace {

using namespace f80;

[[gnu::always_inline]] inline TExtended MulNormal(ExpSig a, ExpSig b, bool sign, FpEnv& env) {
  // Both significands lie in [2^63, 2^64), so the product lies in
  // [2^126, 2^128): at most one normalising shift.
  Uint128 product = Mul64To128(a.sig, b.sig);
  std::int32_t exp = a.exp + b.exp - kBias + 1;
  if (!(product.high & kIntBit)) {
    product = {(product.high << 1) | (product.low >> 63), product.low << 1};
    --exp;
  }
  return RoundPack(sign, exp, product.high, product.low, env);
}

// NaNs, infinities, zeros and subnormals, kept out of line so that the
// common path stays small.
[[gnu::noinline]] TExtended MulSpecial(TExtended a, TExtended b, bool sign, FpEnv& env) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b, env);
  if (IsInf(a) || IsInf(b)) {
    if (IsZero(a) || IsZero(b)) return Invalid(env);
    return Infinity(sign);
  }
  if (IsZero(a) || IsZero(b)) return Zero(sign);
  return MulNormal(NormExpSig(a), NormExpSig(b), sign, env);
}

}  // namespace

TExtended ExtMul(TExtended a, TExtended b, FpEnv& env) {
  const bool sign = a.SignBit() != b.SignBit();
  if (IsNormal(a) && IsNormal(b)) [[likely]]
    return MulNormal({a.Exp(), a.Signif()}, {b.Exp(), b.Signif()}, sign, env);
  return MulSpecial(a, b, sign, env);
}

}  // namespace calc
