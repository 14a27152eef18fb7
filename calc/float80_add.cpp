// Addition and subtraction. The signs pick the magnitude operation: equal
// effective signs add magnitudes, different ones subtract them.
#include <utility>

#include "calc/float80_internal.h"

namespace calc {
namespace {

using namespace f80;

// |a| + |b| with the sign `sign`; neither operand is a NaN.
TExtended AddMags(TExtended a, TExtended b, bool sign, FpEnv& env) {
  if (IsInf(a) || IsInf(b)) return Infinity(sign);
  if (IsZero(a)) return WithSign(b, sign);
  if (IsZero(b)) return WithSign(a, sign);
  ExpSig za = NormExpSig(a);
  ExpSig zb = NormExpSig(b);
  if (za.exp < zb.exp) std::swap(za, zb);
  // One spare bit on top takes the carry out of the sum.
  const Uint128 sigA = static_cast<Uint128>(za.sig) << 63;
  const Uint128 sigB = ShiftRightJam128(static_cast<Uint128>(zb.sig) << 63, za.exp - zb.exp);
  const Uint128 sum = sigA + sigB;
  if (sum >> 127) return RoundPack(sign, za.exp + 1, High64(sum), Low64(sum), env);
  return RoundPack(sign, za.exp, static_cast<std::uint64_t>(sum >> 63), static_cast<std::uint64_t>(sum << 1), env);
}

// |a| - |b| with the sign of a, `sign`, flipped when |b| is larger; neither
// operand is a NaN. An exact zero difference is +0 (rounding to nearest).
TExtended SubMags(TExtended a, TExtended b, bool sign, FpEnv& env) {
  if (IsInf(a)) return IsInf(b) ? Invalid(env) : Infinity(sign);
  if (IsInf(b)) return Infinity(!sign);
  if (IsZero(a)) return IsZero(b) ? Zero(false) : WithSign(b, !sign);
  if (IsZero(b)) return WithSign(a, sign);
  ExpSig za = NormExpSig(a);
  ExpSig zb = NormExpSig(b);
  if (za.exp < zb.exp || (za.exp == zb.exp && za.sig < zb.sig)) {
    std::swap(za, zb);
    sign = !sign;
  } else if (za.exp == zb.exp && za.sig == zb.sig) {
    return Zero(false);
  }
  const Uint128 sigA = static_cast<Uint128>(za.sig) << 64;
  const Uint128 sigB = ShiftRightJam128(static_cast<Uint128>(zb.sig) << 64, za.exp - zb.exp);
  Uint128 diff = sigA - sigB;
  // Cancellation can clear any number of leading bits, but only when the
  // exponents differ by at most 1, and then the difference is exact.
  const std::uint64_t diffHigh = High64(diff);
  const int shift = diffHigh != 0 ? std::countl_zero(diffHigh) : 64 + std::countl_zero(Low64(diff));
  diff <<= shift;
  return RoundPack(sign, za.exp - shift, High64(diff), Low64(diff), env);
}

TExtended AddSigned(TExtended a, TExtended b, bool negateB, FpEnv& env) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b, env);
  const bool signA = a.SignBit();
  const bool signB = b.SignBit() != negateB;
  return signA == signB ? AddMags(a, b, signA, env) : SubMags(a, b, signA, env);
}

}  // namespace

TExtended ExtAdd(TExtended a, TExtended b, FpEnv& env) { return AddSigned(a, b, false, env); }

TExtended ExtSub(TExtended a, TExtended b, FpEnv& env) { return AddSigned(a, b, true, env); }

}  // namespace calc
