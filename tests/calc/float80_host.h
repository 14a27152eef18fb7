// SPDX-License-Identifier: MIT
#ifndef TESTS_FLOAT80_HOST_H
#define TESTS_FLOAT80_HOST_H

// Helpers shared by the TExtended tests and fuzz target: printing, the five
// operations by name, and on x86 the host's x87 long double as the
// reference implementation of the same format.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

#include "calc/float80.h"

namespace calc {

inline std::string Hex(TExtended a) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", a.SignExp(), static_cast<unsigned long long>(a.Signif()));
  return text;
}

// GoogleTest prints values through this when an expectation fails.
inline void PrintTo(TExtended a, std::ostream* os) { *os << Hex(a); }

}  // namespace calc

namespace calc::testing {

enum class Op { kAdd, kSub, kMul, kDiv, kRoundToInt };
inline constexpr Op kAllOps[] = {Op::kAdd, Op::kSub, Op::kMul, Op::kDiv, Op::kRoundToInt};

inline const char* OpName(Op op) {
  switch (op) {
    case Op::kAdd: return "add";
    case Op::kSub: return "sub";
    case Op::kMul: return "mul";
    case Op::kDiv: return "div";
    case Op::kRoundToInt: return "round";
  }
  return "?";
}

struct Outcome {
  TExtended z;
  unsigned flags;
};

inline bool operator==(const Outcome& x, const Outcome& y) { return SameBits(x.z, y.z) && x.flags == y.flags; }

// b is ignored by the one-operand rounding.
inline Outcome Apply(Op op, TExtended a, TExtended b) {
  FpEnv env;
  TExtended z;
  switch (op) {
    case Op::kAdd: z = ExtAdd(a, b, env); break;
    case Op::kSub: z = ExtSub(a, b, env); break;
    case Op::kMul: z = ExtMul(a, b, env); break;
    case Op::kDiv: z = ExtDiv(a, b, env); break;
    case Op::kRoundToInt: z = ExtRoundToInt(a, env); break;
  }
  return {z, env.flags};
}

// The encoding made canonical: the integer bit set exactly when the
// exponent is not 0.
inline TExtended Canonical(std::uint16_t signExp, std::uint64_t signif) {
  if ((signExp & TExtended::kExpMax) == 0) return TExtended::FromBits(signExp, signif & TExtended::kFracMask);
  return TExtended::FromBits(signExp, signif | TExtended::kIntBit);
}

// x86-64 and i386 compilers keep long double in the x87 format (Linux and
// MinGW alike); kHostIsX87 makes sure.
#if defined(__x86_64__) || defined(__i386__)
#define ZOLVEX_HOST_X87 1
inline constexpr bool kHostIsX87 = std::numeric_limits<long double>::digits == 64;

inline long double ToHost(TExtended a) {
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint64_t signif = a.Signif();
  const std::uint16_t signExp = a.SignExp();
  std::memcpy(bytes, &signif, sizeof signif);
  std::memcpy(bytes + sizeof signif, &signExp, sizeof signExp);
  long double x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

inline TExtended FromHost(long double x) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &x, sizeof x);
  std::uint64_t signif;
  std::uint16_t signExp;
  std::memcpy(&signif, bytes, sizeof signif);
  std::memcpy(&signExp, bytes + sizeof signif, sizeof signExp);
  return TExtended::FromBits(signExp, signif);
}

// The x87 status word's exception bits, cleared and read by the instructions
// themselves: long double arithmetic raises nothing elsewhere, and MinGW's
// fenv functions ask the processor for SSE (cpuid) at every call, which
// costs microseconds in a virtual machine.
inline void ClearHostFlags() { __asm__ volatile("fnclex" ::: "memory"); }

inline unsigned HostFlags() {
  std::uint16_t status;
  __asm__ volatile("fnstsw %0" : "=am"(status) : : "memory");
  unsigned flags = 0;
  if (status & 0x20) flags |= kFlagInexact;
  if (status & 0x10) flags |= kFlagUnderflow;
  if (status & 0x08) flags |= kFlagOverflow;
  if (status & 0x04) flags |= kFlagDivByZero;
  if (status & 0x01) flags |= kFlagInvalid;
  return flags;
}

// The same operation on the host's x87. The operands go through volatile
// variables and the result through another, so that the compiler can neither
// fold the operation at compile time nor move it past the flag test.
inline Outcome HostApply(Op op, TExtended a, TExtended b) {
  volatile long double x = ToHost(a);
  volatile long double y = ToHost(b);
  volatile long double z = 0;
  ClearHostFlags();
  switch (op) {
    case Op::kAdd: z = x + y; break;
    case Op::kSub: z = x - y; break;
    case Op::kMul: z = x * y; break;
    case Op::kDiv: z = x / y; break;
    case Op::kRoundToInt: z = std::rintl(x); break;  // frndint: nearest-even, inexact when changed
  }
  const unsigned flags = HostFlags();
  return {FromHost(z), flags};
}
#else
inline constexpr bool kHostIsX87 = false;
#endif

}  // namespace calc::testing

#endif  // TESTS_FLOAT80_HOST_H
