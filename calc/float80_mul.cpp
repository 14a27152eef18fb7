// Multiplication: the 128-bit product of the significands, rounded once.
#include "calc/float80_internal.h"

namespace calc {

using namespace f80;

TExtended ExtMul(TExtended a, TExtended b, FpEnv& env) {
  const bool sign = a.SignBit() != b.SignBit();
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b, env);
  if (IsInf(a) || IsInf(b)) {
    if (IsZero(a) || IsZero(b)) return Invalid(env);
    return Infinity(sign);
  }
  if (IsZero(a) || IsZero(b)) return Zero(sign);
  const ExpSig za = NormExpSig(a);
  const ExpSig zb = NormExpSig(b);
  // Both significands lie in [2^63, 2^64), so the product lies in
  // [2^126, 2^128): at most one normalising shift.
  Uint128 product = static_cast<Uint128>(za.sig) * zb.sig;
  std::int32_t exp = za.exp + zb.exp - kBias + 1;
  if (!(product >> 127)) {
    product <<= 1;
    --exp;
  }
  return RoundPack(sign, exp, High64(product), Low64(product), env);
}

}  // namespace calc
