// SPDX-License-Identifier: MIT
// Addition and subtraction. The signs pick the magnitude operation: equal
// effective signs add magnitudes, different ones subtract them.
#include <utility>

#include "calc/float80_internal.h"

namespace calc {
namespace {

using namespace f80;

// |a| + |b| for normalised operands with a.exp >= b.exp.
TExtended AddMagsCore(ExpSig a, ExpSig b, bool sign, FpEnv& env) {
  const std::int32_t expDiff = a.exp - b.exp;
  if (expDiff == 0) {
    // Two integer bits always carry out.
    const std::uint64_t sum = a.sig + b.sig;
    return RoundPack(sign, a.exp + 1, (sum >> 1) | kIntBit, sum << 63, env);
  }
  if (expDiff >= 64) return RoundPack(sign, a.exp, a.sig, ExtraFarBelow(b.sig, expDiff), env);
  const auto shift = static_cast<unsigned>(expDiff);
  std::uint64_t sigExtra = b.sig << (64 - shift);
  std::uint64_t sig = a.sig + (b.sig >> shift);
  std::int32_t exp = a.exp;
  if (sig < a.sig) {  // carry out: shift the sum right by one, keeping bit 0 sticky
    sigExtra = (sig << 63) | (sigExtra >> 1) | (sigExtra & 1);
    sig = (sig >> 1) | kIntBit;
    ++exp;
  }
  return RoundPack(sign, exp, sig, sigExtra, env);
}

// |a| - |b| for normalised operands with |a| > |b|.
TExtended SubMagsCore(ExpSig a, ExpSig b, bool sign, FpEnv& env) {
  const std::int32_t expDiff = a.exp - b.exp;
  std::uint64_t sig;
  std::uint64_t sigExtra;
  if (expDiff == 0) {
    sig = a.sig - b.sig;
    sigExtra = 0;
  } else if (expDiff < 64) {
    const auto shift = static_cast<unsigned>(expDiff);
    const std::uint64_t extraB = b.sig << (64 - shift);
    sig = a.sig - (b.sig >> shift) - (extraB != 0);
    sigExtra = 0 - extraB;
  } else {
    // b lies wholly below a's last bit; its jammed bit 0 keeps the
    // difference off every tie.
    const std::uint64_t extraB = ExtraFarBelow(b.sig, expDiff);
    sig = a.sig - (extraB != 0);
    sigExtra = 0 - extraB;
  }
  // Normalise. Only exponents at most 1 apart can cancel more than one
  // leading bit, and then the difference is exact.
  std::int32_t exp = a.exp;
  if (!(sig & kIntBit)) {
    if (sig == 0) {
      sig = sigExtra;
      sigExtra = 0;
      exp -= 64;
    }
    const int shift = std::countl_zero(sig);
    if (shift != 0) {
      const auto ushift = static_cast<unsigned>(shift);
      sig = (sig << ushift) | (sigExtra >> (64 - ushift));
      sigExtra <<= ushift;
      exp -= shift;
    }
  }
  return RoundPack(sign, exp, sig, sigExtra, env);
}

// Both operands normalised; orders them by magnitude for the cores.
[[gnu::always_inline]] inline TExtended AddOrSubMagsNormal(ExpSig a, ExpSig b, bool sign, bool subtract, FpEnv& env) {
  if (!subtract) {
    if (a.exp < b.exp) std::swap(a, b);
    return AddMagsCore(a, b, sign, env);
  }
  if (a.exp < b.exp || (a.exp == b.exp && a.sig < b.sig)) {
    std::swap(a, b);
    sign = !sign;
  } else if (a.exp == b.exp && a.sig == b.sig) {
    return Zero(false);  // x - x is +0 when rounding to nearest
  }
  return SubMagsCore(a, b, sign, env);
}

// |a| + |b| with the sign `sign`; neither operand is a NaN.
TExtended AddMags(TExtended a, TExtended b, bool sign, FpEnv& env) {
  if (IsInf(a) || IsInf(b)) return Infinity(sign);
  if (IsZero(a)) return WithSign(b, sign);
  if (IsZero(b)) return WithSign(a, sign);
  return AddOrSubMagsNormal(NormExpSig(a), NormExpSig(b), sign, false, env);
}

// |a| - |b| with the sign of a, `sign`, flipped when |b| is larger; neither
// operand is a NaN. An exact zero difference is +0.
TExtended SubMags(TExtended a, TExtended b, bool sign, FpEnv& env) {
  if (IsInf(a)) return IsInf(b) ? Invalid(env) : Infinity(sign);
  if (IsInf(b)) return Infinity(!sign);
  if (IsZero(a)) return IsZero(b) ? Zero(false) : WithSign(b, !sign);
  if (IsZero(b)) return WithSign(a, sign);
  return AddOrSubMagsNormal(NormExpSig(a), NormExpSig(b), sign, true, env);
}

// Both operands subnormal or zero: their significand fields add or subtract
// exactly, and a carry into the integer bit makes the smallest normal number.
TExtended AddTinyFields(std::uint64_t sigA, std::uint64_t sigB, bool sign, bool subtract) {
  if (!subtract) {
    const std::uint64_t sum = sigA + sigB;
    return Pack(sign, (sum & kIntBit) != 0 ? 1 : 0, sum);
  }
  if (sigA == sigB) return Zero(false);
  if (sigA < sigB) {
    std::swap(sigA, sigB);
    sign = !sign;
  }
  return Pack(sign, 0, sigA - sigB);
}

constexpr bool IsTinyField(TExtended a) { return a.Exp() == 0 && (a.Signif() & kIntBit) == 0; }

// NaNs, infinities, zeros and subnormals, kept out of line so that the
// common path stays small.
[[gnu::noinline]] TExtended AddSignedSpecial(TExtended a, TExtended b, bool signA, bool subtract, FpEnv& env) {
  if (IsTinyField(a) && IsTinyField(b)) return AddTinyFields(a.Signif(), b.Signif(), signA, subtract);
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b, env);
  return subtract ? SubMags(a, b, signA, env) : AddMags(a, b, signA, env);
}

TExtended AddSigned(TExtended a, TExtended b, bool negateB, FpEnv& env) {
  const bool signA = a.SignBit();
  const bool subtract = signA != (b.SignBit() != negateB);
  if (IsNormal(a) && IsNormal(b)) [[likely]] {
    return AddOrSubMagsNormal({a.Exp(), a.Signif()}, {b.Exp(), b.Signif()}, signA, subtract, env);
  }
  return AddSignedSpecial(a, b, signA, subtract, env);
}

}  // namespace

TExtended ExtAdd(TExtended a, TExtended b, FpEnv& env) { return AddSigned(a, b, false, env); }

TExtended ExtSub(TExtended a, TExtended b, FpEnv& env) { return AddSigned(a, b, true, env); }

}  // namespace calc
