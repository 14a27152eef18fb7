// SPDX-License-Identifier: MIT
#ifndef CALC_FLOAT80_H
#define CALC_FLOAT80_H

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

namespace calc {

// An IEEE 754 double-extended value laid out as the x87 stores it: the sign
// and a 15-bit biased exponent in signExp, a 64-bit significand with an
// explicit integer bit in signif. All arithmetic is done in software, exact
// to the bit on every host, rounding to nearest with ties to even at full
// 64-bit precision.
class TExtended {
 public:
  static constexpr std::uint16_t kExpMax = 0x7FFF;
  static constexpr std::uint16_t kBias = 0x3FFF;
  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::uint64_t kIntBit = 0x8000'0000'0000'0000;
  static constexpr std::uint64_t kFracMask = 0x7FFF'FFFF'FFFF'FFFF;

  constexpr TExtended() = default;  // +0

  // Every integer up to 64 bits is exact in this format, so counts enter the
  // money arithmetic as they are; hence implicit.
  // clang-format 14 joins a requires-clause to what it constrains.
  // clang-format off
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  constexpr TExtended(I value) {  // NOLINT(google-explicit-constructor)
    // clang-format on
    const bool negative = value < 0;
    // A signed char converts as any signed integer, its sign extended.
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);  // NOLINT(bugprone-signed-char-misuse)
    if (negative) magnitude = 0 - magnitude;
    if (magnitude == 0) return;
    const int shift = std::countl_zero(magnitude);
    signExp_ = static_cast<std::uint16_t>((negative ? kSignBit : 0) | (kBias + 63 - shift));
    signif_ = magnitude << shift;
  }

  static constexpr TExtended FromBits(std::uint16_t signExp, std::uint64_t signif) {
    TExtended z;
    z.signExp_ = signExp;
    z.signif_ = signif;
    return z;
  }

  constexpr std::uint16_t SignExp() const { return signExp_; }
  constexpr std::uint64_t Signif() const { return signif_; }
  constexpr bool SignBit() const { return (signExp_ & kSignBit) != 0; }
  constexpr std::uint16_t Exp() const { return signExp_ & kExpMax; }

 private:
  std::uint16_t signExp_ = 0;
  std::uint64_t signif_ = 0;
};

// Exception flags, in SoftFloat's order. The flagged operations never throw;
// they return the IEEE result (infinity, default NaN, ...) and raise flags.
enum ExtFlag : unsigned {
  kFlagInexact = 1,
  kFlagUnderflow = 2,
  kFlagOverflow = 4,
  kFlagDivByZero = 8,
  kFlagInvalid = 16,
};

struct FpEnv {
  unsigned flags = 0;
};

constexpr bool SameBits(TExtended a, TExtended b) { return a.SignExp() == b.SignExp() && a.Signif() == b.Signif(); }

// Flagged arithmetic: each result is the exact result rounded to the format.
TExtended ExtAdd(TExtended a, TExtended b, FpEnv& env);
TExtended ExtSub(TExtended a, TExtended b, FpEnv& env);
TExtended ExtMul(TExtended a, TExtended b, FpEnv& env);
TExtended ExtDiv(TExtended a, TExtended b, FpEnv& env);
// Nearest integer, ties to even (raises inexact when it changes the value).
TExtended ExtRoundToInt(TExtended a, FpEnv& env);
constexpr TExtended ExtNeg(TExtended a) {
  return TExtended::FromBits(static_cast<std::uint16_t>(a.SignExp() ^ TExtended::kSignBit), a.Signif());
}

bool ExtIsNaN(TExtended a);
bool ExtIsInf(TExtended a);
// Exact-value comparison; unordered when either side is a NaN.
std::partial_ordering ExtCompare(TExtended a, TExtended b);

// The value of an integral `a`, or nothing when it is not an integer in the
// int64 range (or is a NaN or an infinity).
std::optional<std::int64_t> ExtToInt64(TExtended a);

// The extended value nearest to 10^n, for the factors the text conversion
// uses: n < 32, n = 32k for k < 16, and n = 512k for k < 10.
TExtended PowerOfTen(unsigned n);

// Raises the failure the flags hold: EInvalidOp (invalid, 0/0), else
// EZeroDivide (x/0), else EOverflow (beyond the format's range). Inexact and
// underflow are not failures.
void RaiseFailures(const FpEnv& env);

// Money arithmetic: the same operations with their failures raised.
TExtended operator+(TExtended a, TExtended b);
TExtended operator-(TExtended a, TExtended b);
TExtended operator*(TExtended a, TExtended b);
TExtended operator/(TExtended a, TExtended b);
constexpr TExtended operator-(TExtended a) { return ExtNeg(a); }
inline std::partial_ordering operator<=>(TExtended a, TExtended b) { return ExtCompare(a, b); }
inline bool operator==(TExtended a, TExtended b) { return ExtCompare(a, b) == std::partial_ordering::equivalent; }

}  // namespace calc

#endif  // CALC_FLOAT80_H
