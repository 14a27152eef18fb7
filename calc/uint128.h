// SPDX-License-Identifier: MIT
#ifndef CALC_UINT128_H
#define CALC_UINT128_H

// The two 128-bit steps of the significand arithmetic: a 64 x 64 -> 128-bit
// product and a 128 / 64-bit division. Where the compiler has a 128-bit
// integer they use it (and on x86-64 the divide instruction); elsewhere they
// work on 32-bit halves, as SoftFloat's softfloat_mul64To128 does, so that
// every C++20 compiler on every host gives the same bits. Defining
// ZOLVEX_PORTABLE_UINT128 forces the halves everywhere, for testing them.

#include <cstdint>

#if defined(__SIZEOF_INT128__) && !defined(ZOLVEX_PORTABLE_UINT128)
#define CALC_UINT128_BUILTIN 1
#endif

namespace calc::f80 {

// high * 2^64 + low
struct Uint128 {
  std::uint64_t high;
  std::uint64_t low;
};

struct QuotientRemainder {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

#if defined(CALC_UINT128_BUILTIN)

__extension__ typedef unsigned __int128 BuiltinUint128;

constexpr Uint128 Mul64To128(std::uint64_t a, std::uint64_t b) {
  const BuiltinUint128 z = static_cast<BuiltinUint128>(a) * b;
  return {static_cast<std::uint64_t>(z >> 64), static_cast<std::uint64_t>(z)};
}

// num / den for a normalised den (top bit set) and num.high < den, so that
// the quotient fits in 64 bits.
inline QuotientRemainder Div128By64(Uint128 num, std::uint64_t den) {
#if defined(__x86_64__)
  // The compiler's 128-bit division is a library call that cannot assume the
  // quotient fits; the instruction can.
  std::uint64_t quotient = num.low;
  std::uint64_t remainder = num.high;
  __asm__("divq %[den]" : "+a"(quotient), "+d"(remainder) : [den] "rm"(den) : "cc");
  return {quotient, remainder};
#else
  const BuiltinUint128 n = (static_cast<BuiltinUint128>(num.high) << 64) | num.low;
  const auto quotient = static_cast<std::uint64_t>(n / den);
  return {quotient, static_cast<std::uint64_t>(n - static_cast<BuiltinUint128>(quotient) * den)};
#endif
}

#else

inline constexpr std::uint64_t kLow32 = 0xFFFF'FFFF;

constexpr Uint128 Mul64To128(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a32 = a >> 32;
  const std::uint64_t a0 = a & kLow32;
  const std::uint64_t b32 = b >> 32;
  const std::uint64_t b0 = b & kLow32;
  // The two middle products may carry out of 64 bits together.
  const std::uint64_t midA = a32 * b0;
  const std::uint64_t mid = midA + a0 * b32;
  std::uint64_t high = a32 * b32 + (static_cast<std::uint64_t>(mid < midA) << 32) + (mid >> 32);
  const std::uint64_t low = a0 * b0 + (mid << 32);
  high += low < (mid << 32);
  return {high, low};
}

// One 32-bit digit of a schoolbook division by the normalised den, whose
// 32-bit halves are denHigh and denLow: the digit of (rest * 2^32 + next) / den
// for rest < den, estimated from the top halves and corrected at most twice
// (Knuth's algorithm D, Hacker's Delight divlu). Returns the digit and leaves
// the new remainder in rest.
constexpr std::uint64_t DivideStep(std::uint64_t& rest, std::uint64_t next, std::uint64_t den) {
  const std::uint64_t denHigh = den >> 32;
  const std::uint64_t denLow = den & kLow32;
  std::uint64_t digit = rest / denHigh;
  std::uint64_t restHigh = rest - digit * denHigh;
  while (digit > kLow32 || digit * denLow > ((restHigh << 32) | next)) {
    --digit;
    restHigh += denHigh;
    if (restHigh > kLow32) break;
  }
  // The true remainder is below den, so 64 bits hold it: wrap-around is exact.
  rest = ((rest << 32) | next) - digit * den;
  return digit;
}

// num / den for a normalised den (top bit set) and num.high < den, so that
// the quotient fits in 64 bits.
constexpr QuotientRemainder Div128By64(Uint128 num, std::uint64_t den) {
  std::uint64_t rest = num.high;
  const std::uint64_t digitHigh = DivideStep(rest, num.low >> 32, den);
  const std::uint64_t digitLow = DivideStep(rest, num.low & kLow32, den);
  return {(digitHigh << 32) | digitLow, rest};
}

#endif

}  // namespace calc::f80

#endif  // CALC_UINT128_H
