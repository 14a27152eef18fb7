// SPDX-License-Identifier: MIT
#ifndef CALC_FLOAT80_INTERNAL_H
#define CALC_FLOAT80_INTERNAL_H

// Shared internals of the TExtended operations: classification, unpacking,
// the NaN rules and the single rounding exit. Not part of the public API.
//
// Operands are expected in canonical encodings (integer bit set exactly when
// the exponent is not 0). Other finite encodings are read by their value: a
// pseudo-denormal as exponent 1, as the x87 does, and an unnormal as the
// number its bits spell (the x87 would raise invalid instead). An exponent of
// 0x7FFF is an infinity when the fraction bits are 0 and a NaN otherwise,
// whatever the integer bit says. A result that is an operand passed through
// unchanged (x + 0, say) keeps that operand's encoding.

#include <bit>
#include <cstdint>

#include "calc/float80.h"
#include "calc/uint128.h"

namespace calc::f80 {

inline constexpr std::int32_t kExpMax = TExtended::kExpMax;
inline constexpr std::int32_t kBias = TExtended::kBias;
inline constexpr std::uint16_t kSignBit = TExtended::kSignBit;
inline constexpr std::uint64_t kIntBit = TExtended::kIntBit;
inline constexpr std::uint64_t kFracMask = TExtended::kFracMask;
// The top fraction bit: set in a quiet NaN, clear in a signalling one.
inline constexpr std::uint64_t kQuietBit = 0x4000'0000'0000'0000;
// A sigExtra of exactly half a unit in the last place of sig.
inline constexpr std::uint64_t kHalfUlp = 0x8000'0000'0000'0000;
// Exponent of a value whose significand has no fraction bits left.
inline constexpr std::int32_t kExpNoFraction = kBias + 63;

// The x87 "real indefinite": the NaN that an invalid operation produces.
inline constexpr TExtended kDefaultNaN = TExtended::FromBits(kSignBit | TExtended::kExpMax, kIntBit | kQuietBit);

constexpr std::uint16_t SignExpOf(bool sign, std::int32_t exp) {
  return static_cast<std::uint16_t>((sign ? kSignBit : 0) | static_cast<std::uint32_t>(exp));
}
constexpr TExtended Pack(bool sign, std::int32_t exp, std::uint64_t sig) {
  return TExtended::FromBits(SignExpOf(sign, exp), sig);
}
constexpr TExtended Zero(bool sign) { return Pack(sign, 0, 0); }
constexpr TExtended Infinity(bool sign) { return Pack(sign, kExpMax, kIntBit); }
constexpr TExtended WithSign(TExtended a, bool sign) {
  return TExtended::FromBits(static_cast<std::uint16_t>((a.SignExp() & kExpMax) | (sign ? kSignBit : 0)), a.Signif());
}

constexpr bool IsNaN(TExtended a) { return a.Exp() == kExpMax && (a.Signif() & kFracMask) != 0; }
constexpr bool IsInf(TExtended a) { return a.Exp() == kExpMax && (a.Signif() & kFracMask) == 0; }
constexpr bool IsSignalingNaN(TExtended a) { return IsNaN(a) && (a.Signif() & kQuietBit) == 0; }
// A normal number in its canonical encoding: the common case that every
// operation tries first.
constexpr bool IsNormal(TExtended a) {
  return static_cast<std::uint32_t>(a.Exp() - 1) < static_cast<std::uint32_t>(kExpMax - 1) &&
         (a.Signif() & kIntBit) != 0;
}
// Zero of either sign; a pseudo-zero (exponent set, significand 0) counts.
constexpr bool IsZero(TExtended a) { return a.Exp() != kExpMax && a.Signif() == 0; }

inline void Raise(FpEnv& env, unsigned flags) { env.flags |= flags; }

// The invalid-operation exit: raises invalid, gives the default NaN.
inline TExtended Invalid(FpEnv& env) {
  Raise(env, kFlagInvalid);
  return kDefaultNaN;
}

// A NaN made quiet: the quiet bit (and the integer bit) set, the rest kept.
constexpr TExtended Quiet(TExtended a) { return TExtended::FromBits(a.SignExp(), a.Signif() | kIntBit | kQuietBit); }
// The NaN result of a one-operand operation on the NaN a.
TExtended PropagateNaN(TExtended a, FpEnv& env);
// The NaN result of a two-operand operation where a or b is a NaN.
TExtended PropagateNaN(TExtended a, TExtended b, FpEnv& env);

// A finite non-zero value as sig * 2^(exp - kBias - 63) with the integer bit
// of sig set; exp is below 1 for a subnormal.
struct ExpSig {
  std::int32_t exp;
  std::uint64_t sig;
};
inline ExpSig NormSubnormalSig(std::int32_t exp, std::uint64_t sig) {
  // A zero exponent field is worth the same as 1, only without the integer bit.
  const int shift = std::countl_zero(sig);
  return {(exp != 0 ? exp : 1) - shift, sig << shift};
}
inline ExpSig NormExpSig(TExtended a) {
  const std::uint64_t sig = a.Signif();
  const std::int32_t exp = a.Exp();
  if (sig & kIntBit) [[likely]]
    return {exp != 0 ? exp : 1, sig};
  return NormSubnormalSig(exp, sig);
}

// Rounds sig.sigExtra * 2^(exp - kBias - 63) to nearest, ties to even, and
// packs it: sig carries the integer bit, sigExtra the bits below the last kept
// one (its top bit is worth half an ulp, the rest only need to be non-zero
// when any lower bit was). Handles subnormal results (tininess detected after
// rounding, as the x87 does), underflow to zero and overflow to infinity.
TExtended RoundPackSlow(bool sign, std::int32_t exp, std::uint64_t sig, std::uint64_t sigExtra, FpEnv& env);

constexpr bool RoundsUp(std::uint64_t sig, std::uint64_t sigExtra) {
  return sigExtra > kHalfUlp || (sigExtra == kHalfUlp && (sig & 1) != 0);
}

// Rounds sig.sigExtra of a normal result to 64 bits; a carry out of the top
// bit moves into exp.
inline void RoundNormalSig(std::int32_t& exp, std::uint64_t& sig, std::uint64_t sigExtra, FpEnv& env) {
  if (sigExtra == 0) return;
  Raise(env, kFlagInexact);
  if (RoundsUp(sig, sigExtra) && ++sig == 0) {
    sig = kIntBit;
    ++exp;
  }
}

inline TExtended RoundPack(bool sign, std::int32_t exp, std::uint64_t sig, std::uint64_t sigExtra, FpEnv& env) {
  // Normal results whose rounding carry cannot reach the infinity exponent.
  if (static_cast<std::uint32_t>(exp - 1) < static_cast<std::uint32_t>(kExpMax - 2)) [[likely]] {
    RoundNormalSig(exp, sig, sigExtra, env);
    return Pack(sign, exp, sig);
  }
  return RoundPackSlow(sign, exp, sig, sigExtra, env);
}

// The sigExtra of a significand that sits dist >= 64 places below the last
// kept bit: its bits as far as they reach, everything further jammed into
// bit 0 so that a non-zero remainder stays visible to rounding.
inline std::uint64_t ExtraFarBelow(std::uint64_t sig, std::int32_t dist) {
  if (dist == 64) return sig;
  if (dist < 128) {
    const auto udist = static_cast<unsigned>(dist - 64);
    return (sig >> udist) | static_cast<std::uint64_t>((sig << (64 - udist)) != 0);
  }
  return static_cast<std::uint64_t>(sig != 0);
}

}  // namespace calc::f80

#endif  // CALC_FLOAT80_INTERNAL_H
