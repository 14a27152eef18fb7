// SPDX-License-Identifier: MIT
// The 128-bit steps of the significand arithmetic on operands whose partial
// products carry and whose quotient digits need correcting. Built against
// both paths (tests/calc/CMakeLists.txt).
#include "calc/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace calc::f80 {
namespace {

constexpr std::uint64_t kOnes = ~std::uint64_t{0};

struct MulCase {
  std::uint64_t a;
  std::uint64_t b;
  std::uint64_t high;
  std::uint64_t low;
};

TEST(Uint128, Mul64To128) {
  const MulCase cases[] = {
      {kOnes, kOnes, 0xFFFF'FFFF'FFFF'FFFE, 0x0000'0000'0000'0001},
      // The two middle products carry out of 64 bits together.
      {0xFFFF'FFFF'0000'0001, 0xFFFF'FFFF'0000'0001, 0xFFFF'FFFE'0000'0002, 0xFFFF'FFFE'0000'0001},
      {0x0000'0000'FFFF'FFFF, 0xFFFF'FFFF'0000'0000, 0x0000'0000'FFFF'FFFE, 0x0000'0001'0000'0000},
      {0x8000'0000'0000'0000, 2, 1, 0},
      {0x1234'5678'9ABC'DEF0, 0x0FED'CBA9'8765'4321, 0x0121'FA00'AD77'D742, 0x2236'D88F'E561'8CF0},
      {0, kOnes, 0, 0},
  };
  for (const MulCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.a << " * " << c.b);
    const Uint128 z = Mul64To128(c.a, c.b);
    EXPECT_EQ(z.high, c.high);
    EXPECT_EQ(z.low, c.low);
  }
}

struct DivCase {
  Uint128 num;
  std::uint64_t den;
  std::uint64_t quotient;
  std::uint64_t remainder;
};

TEST(Uint128, Div128By64) {
  const DivCase cases[] = {
      // First digit estimated as 2^32: one correction.
      {{0x8000'0000'0000'0000, 0}, 0x8000'0000'0000'0001, 0xFFFF'FFFF'FFFF'FFFE, 2},
      // Both digits corrected twice.
      {{0xFFFF'FFFF'FFFF'FFFE, kOnes}, kOnes, kOnes, 0xFFFF'FFFF'FFFF'FFFE},
      {{0x8000'0000'7FFF'FFFF, 0}, 0x8000'0000'FFFF'FFFF, 0xFFFF'FFFF'0000'0001, 0x7FFF'FFFE'0000'0001},
      {{0x7FFF'FFFF'8000'0000, 0}, 0x8000'0000'7FFF'FFFF, 0xFFFF'FFFE'0000'0003, 0x7FFF'FFFC'8000'0003},
      // The largest quotient and remainder.
      {{0x7FFF'FFFF'FFFF'FFFF, kOnes}, 0x8000'0000'0000'0000, kOnes, 0x7FFF'FFFF'FFFF'FFFF},
      {{0x1234, 0x5678}, 0x9ABC'DEF0'1234'5678, 0x1E1D, 0x567A'9CAB'CDF0'7AE0},
      {{0, 0}, 0x8000'0000'0000'0000, 0, 0},
  };
  for (const DivCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.num.high << ':' << c.num.low << " / " << c.den);
    const QuotientRemainder z = Div128By64(c.num, c.den);
    EXPECT_EQ(z.quotient, c.quotient);
    EXPECT_EQ(z.remainder, c.remainder);
  }
}

}  // namespace
}  // namespace calc::f80
