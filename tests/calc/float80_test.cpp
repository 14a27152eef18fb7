// SPDX-License-Identifier: MIT
// TExtended arithmetic against hand-worked cases. Expected encodings are
// written as exponent:significand; each row's name is the expression.
#include "calc/float80.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "calc/errors.h"
#include "tests/calc/float80_host.h"

namespace calc {
namespace {

using testing::Apply;
using testing::Op;
using testing::Outcome;

// Pins the arithmetic down by exact encodings and exact flag sets. The two-operand tables go
// through CheckCases, while integer rounding, conversion, classification and comparison are called
// directly. The checked operators and RaiseFailures are then tested for which flags become
// exceptions and which do not. Last, PowerOfTen is compared with powers built in BigUint and
// rounded by integer operations alone, so that check does not lean on ExtMul.
static_assert(std::is_trivially_copyable_v<TExtended>);
static_assert(std::is_trivially_destructible_v<TExtended>);

constexpr std::uint64_t kInt = TExtended::kIntBit;
constexpr std::uint64_t kOnes = ~std::uint64_t{0};

// Sign and exponent share the first argument, so 0x8000 added to it negates the value. Unlike
// Canonical in the host helpers, nothing here adjusts the integer bit: the caller must set it for
// a nonzero exponent and leave it clear for exponent 0.
constexpr TExtended X(std::uint16_t signExp, std::uint64_t signif) { return TExtended::FromBits(signExp, signif); }
// 2^e (unbiased) for a normal result.
constexpr TExtended Pow2(int e) { return X(static_cast<std::uint16_t>(TExtended::kBias + e), kInt); }

constexpr TExtended kZero = X(0x0000, 0);
constexpr TExtended kNegZero = X(0x8000, 0);
constexpr TExtended kOne = X(0x3FFF, kInt);
constexpr TExtended kNegOne = X(0xBFFF, kInt);
constexpr TExtended kOneUlp = X(0x3FFF, kInt | 1);     // 1 + 2^-63
constexpr TExtended kOneTwoUlp = X(0x3FFF, kInt | 2);  // 1 + 2^-62
constexpr TExtended kBelowTwo = X(0x3FFF, kOnes);      // 2 - 2^-63
// The spacing halves below a power of two: neighbours are 2^-63 apart just above 1 but 2^-64 apart
// just below it. The subtraction ties near 1 depend on this.
constexpr TExtended kBelowOne = X(0x3FFE, kOnes);      // 1 - 2^-64
constexpr TExtended kHalf = X(0x3FFE, kInt);
constexpr TExtended kTwo = X(0x4000, kInt);
constexpr TExtended kThree = X(0x4000, 0xC000'0000'0000'0000);
constexpr TExtended kMaxFinite = X(0x7FFE, kOnes);
constexpr TExtended kNegMaxFinite = X(0xFFFE, kOnes);
// Exponent fields 0 and 1 have the same scale, so the encodings run on without a gap: adding one
// unit of 2^-16445 to the largest subnormal gives this value exactly.
constexpr TExtended kMinNormal = X(0x0001, kInt);
constexpr TExtended kMaxSubnormal = X(0x0000, TExtended::kFracMask);
constexpr TExtended kMinSubnormal = X(0x0000, 1);
constexpr TExtended kNegMinSubnormal = X(0x8000, 1);
constexpr TExtended kInf = X(0x7FFF, kInt);
constexpr TExtended kNegInf = X(0xFFFF, kInt);
// The result of an invalid operation that has no NaN operand, such as inf - inf or 0 * inf. Its
// sign bit is set, so a positive NaN with the same significand would fail the bit comparison.
constexpr TExtended kDefaultNaN = X(0xFFFF, 0xC000'0000'0000'0000);
// Bit 62 of the significand separates the two kinds of NaN: set for quiet, clear for signalling.
// The low bits are the payload, which must survive an operation.
constexpr TExtended kQNaN = X(0x7FFF, 0xC000'0000'0000'0001);
constexpr TExtended kQNaNLarger = X(0x7FFF, 0xC000'0000'0000'0002);
constexpr TExtended kNegQNaN = X(0xFFFF, 0xC000'0000'0000'0001);
constexpr TExtended kSNaN = X(0x7FFF, 0x8000'0000'0000'0001);
constexpr TExtended kSNaNLarger = X(0x7FFF, 0x8000'0000'0000'0002);
// Quieting sets bit 62 and keeps the payload, so this has the same bits as kQNaN. Rows that must
// show which operand was chosen therefore use the larger payloads.
constexpr TExtended kSNaNQuieted = X(0x7FFF, 0xC000'0000'0000'0001);
constexpr TExtended kSNaNLargerQuieted = X(0x7FFF, 0xC000'0000'0000'0002);

constexpr unsigned kExact = 0;
constexpr unsigned kInexact = kFlagInexact;
// Underflow is expected only together with inexact. A subnormal result that is exact, such as the
// smallest normal number halved, raises neither flag.
constexpr unsigned kUnderflow = kFlagUnderflow | kFlagInexact;
constexpr unsigned kOverflow = kFlagOverflow | kFlagInexact;

struct BinaryCase {
  const char* name;
  TExtended a;
  TExtended b;
  TExtended want;
  unsigned flags;
};

// Apply starts each row with an empty environment, so flags cannot leak from one row to the next.
// SameBits is needed because a comparison by value would accept -0 for +0 and could not match NaNs
// at all. The flags must be equal as a set, so an extra flag fails the row as surely as a missing
// one. A failed expectation does not end the loop, and the trace names its row.
void CheckCases(Op op, const std::vector<BinaryCase>& cases) {
  for (const BinaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome got = Apply(op, c.a, c.b);
    EXPECT_TRUE(SameBits(got.z, c.want)) << "got " << Hex(got.z) << ", want " << Hex(c.want);
    EXPECT_EQ(got.flags, c.flags);
  }
}

// The spacing at 1 is 2^-63, so adding 2^-64 is a tie: 1 has an even significand and stays, while
// 1 + 2^-63 is odd and moves up. A single bit far below the tie must still count, as the row with
// 2^-127 shows. At the largest finite value the spacing is 2^16320, so exponent field 0x7FBE
// (2^16319) is half of it; the significand is all ones, hence odd, and the tie carries into
// infinity.
TEST(ExtAdd, HandWorkedCases) {
  // Exact cancellation gives +0 in either operand order, and only -0 + -0 gives -0. With two NaNs,
  // a quiet one is preferred to a signalling one; two of the same kind are decided by the larger
  // significand, and equal significands by the positive sign. Operand order must not matter, so
  // several pairs appear both ways round. A signalling NaN raises invalid even when the other
  // operand is returned.
  CheckCases(
      Op::kAdd,
      {
          {"1 + 1 = 2", kOne, kOne, kTwo, kExact},
          {"1 + 2^-64 (half ulp, even) = 1", kOne, Pow2(-64), kOne, kInexact},
          {"(1 + 2^-63) + 2^-64 (half ulp, odd) = 1 + 2^-62", kOneUlp, Pow2(-64), kOneTwoUlp, kInexact},
          {"1 + (2^-64 + 2^-127) (above half) = 1 + 2^-63", kOne, X(0x3FBF, kInt | 1), kOneUlp, kInexact},
          {"1 + (2^-64 - 2^-128) (below half) = 1", kOne, X(0x3FBE, kOnes), kOne, kInexact},
          {"1 + 2^-200 = 1", kOne, Pow2(-200), kOne, kInexact},
          {"(2 - 2^-63) + 2^-64 carries out of rounding = 2", kBelowTwo, Pow2(-64), kTwo, kInexact},
          {"(2 - 2^-63) + (2 - 2^-63) = 4 - 2^-62 exactly", kBelowTwo, kBelowTwo, X(0x4000, kOnes), kExact},
          {"min subnormal + min subnormal = 2 min subnormal", kMinSubnormal, kMinSubnormal, X(0x0000, 2), kExact},
          {"max subnormal + min subnormal = min normal", kMaxSubnormal, kMinSubnormal, kMinNormal, kExact},
          {"max subnormal + max subnormal = normal, exact", kMaxSubnormal, kMaxSubnormal, X(0x0001, kOnes - 1), kExact},
          {"min normal + -min subnormal = max subnormal", kMinNormal, kNegMinSubnormal, kMaxSubnormal, kExact},
          {"max finite + max finite overflows", kMaxFinite, kMaxFinite, kInf, kOverflow},
          {"max finite + half ulp (odd) overflows", kMaxFinite, X(0x7FBE, kInt), kInf, kOverflow},
          {"max finite + quarter ulp = max finite", kMaxFinite, X(0x7FBD, kInt), kMaxFinite, kInexact},
          {"-max finite + -max finite = -inf", kNegMaxFinite, kNegMaxFinite, kNegInf, kOverflow},
          {"1 + -1 = +0", kOne, kNegOne, kZero, kExact},
          {"-1 + 1 = +0", kNegOne, kOne, kZero, kExact},
          {"-min subnormal + min subnormal = +0", kNegMinSubnormal, kMinSubnormal, kZero, kExact},
          {"+0 + -0 = +0", kZero, kNegZero, kZero, kExact},
          {"-0 + +0 = +0", kNegZero, kZero, kZero, kExact},
          {"-0 + -0 = -0", kNegZero, kNegZero, kNegZero, kExact},
          {"-0 + min subnormal = min subnormal", kNegZero, kMinSubnormal, kMinSubnormal, kExact},
          {"(1 + 2^-63) + -1 = 2^-63", kOneUlp, kNegOne, Pow2(-63), kExact},
          {"1 + -2^-65 (tie between 1 - 2^-64 and 1) = 1", kOne, ExtNeg(Pow2(-65)), kOne, kInexact},
          {"1 + -(2^-65 + 2^-128) = 1 - 2^-64", kOne, ExtNeg(X(0x3FBE, kInt | 1)), kBelowOne, kInexact},
          {"1 + -(2 - 2^-63) = -(1 - 2^-63)", kOne, ExtNeg(kBelowTwo), X(0xBFFE, kOnes - 1), kExact},
          {"inf + 1 = inf", kInf, kOne, kInf, kExact},
          {"1 + -inf = -inf", kOne, kNegInf, kNegInf, kExact},
          {"-inf + -inf = -inf", kNegInf, kNegInf, kNegInf, kExact},
          {"inf + -inf = default NaN, invalid", kInf, kNegInf, kDefaultNaN, kFlagInvalid},
          {"qNaN + 1 = qNaN", kQNaN, kOne, kQNaN, kExact},
          {"1 + -qNaN = -qNaN", kOne, kNegQNaN, kNegQNaN, kExact},
          {"sNaN + 1 = quieted sNaN, invalid", kSNaN, kOne, kSNaNQuieted, kFlagInvalid},
          {"inf + sNaN = quieted sNaN, invalid", kInf, kSNaN, kSNaNQuieted, kFlagInvalid},
          {"qNaN + qNaN(larger) = the larger", kQNaN, kQNaNLarger, kQNaNLarger, kExact},
          {"qNaN(larger) + qNaN = the larger", kQNaNLarger, kQNaN, kQNaNLarger, kExact},
          {"-qNaN + qNaN (same significand) = +qNaN", kNegQNaN, kQNaN, kQNaN, kExact},
          {"qNaN + -qNaN (same significand) = +qNaN", kQNaN, kNegQNaN, kQNaN, kExact},
          {"sNaN(larger) + qNaN = the quiet one, invalid", kSNaNLarger, kQNaN, kQNaN, kFlagInvalid},
          {"qNaN + sNaN(larger) = the quiet one, invalid", kQNaN, kSNaNLarger, kQNaN, kFlagInvalid},
          {"sNaN + sNaN(larger) = the larger quieted, invalid", kSNaN, kSNaNLarger, kSNaNLargerQuieted, kFlagInvalid},
      });
}

// Subtraction is not simply addition with b's sign flipped: 1 - qNaN must return the NaN with its
// own sign, so NaNs have to be dealt with before any flip. For zeros the flip does hold: -0 - +0
// acts as -0 + -0 and gives -0, while -0 - -0 gives +0.
TEST(ExtSub, HandWorkedCases) {
  CheckCases(
      Op::kSub,
      {
          {"3 - 1 = 2", kThree, kOne, kTwo, kExact},
          {"1 - 3 = -2", kOne, kThree, ExtNeg(kTwo), kExact},
          {"1 - 1 = +0", kOne, kOne, kZero, kExact},
          {"-1 - -1 = +0", kNegOne, kNegOne, kZero, kExact},
          {"-0 - -0 = +0", kNegZero, kNegZero, kZero, kExact},
          {"-0 - +0 = -0", kNegZero, kZero, kNegZero, kExact},
          {"+0 - -0 = +0", kZero, kNegZero, kZero, kExact},
          {"0 - 1 = -1", kZero, kOne, kNegOne, kExact},
          {"1 - 0 = 1", kOne, kZero, kOne, kExact},
          {"1 - 2^-65 (tie, even) = 1", kOne, Pow2(-65), kOne, kInexact},
          {"(1 + 2^-63) - 1 = 2^-63", kOneUlp, kOne, Pow2(-63), kExact},
          {"min normal - min subnormal = max subnormal", kMinNormal, kMinSubnormal, kMaxSubnormal, kExact},
          {"min subnormal - 3 min subnormal = -2 min subnormal", kMinSubnormal, X(0x0000, 3), X(0x8000, 2), kExact},
          {"max finite - -max finite overflows", kMaxFinite, kNegMaxFinite, kInf, kOverflow},
          {"inf - inf = default NaN, invalid", kInf, kInf, kDefaultNaN, kFlagInvalid},
          {"inf - -inf = inf", kInf, kNegInf, kInf, kExact},
          {"1 - inf = -inf", kOne, kInf, kNegInf, kExact},
          {"1 - qNaN keeps the NaN's sign", kOne, kQNaN, kQNaN, kExact},
          {"-qNaN - 1 = -qNaN", kNegQNaN, kOne, kNegQNaN, kExact},
          {"1 - sNaN = quieted sNaN, invalid", kOne, kSNaN, kSNaNQuieted, kFlagInvalid},
      });
}

TEST(ExtMul, HandWorkedCases) {
  // Underflow depends on whether the result is still below the smallest normal number after
  // rounding to 64 bits with an unlimited exponent. 2^-16382 * (1 - 2^-64) already fits in 64 bits
  // and stays below, so it underflows although the stored result is the smallest normal number. (1
  // - 2^-126) * 2^-16382 rounds up to 2^-16382 first, so it is merely inexact.
  CheckCases(
      Op::kMul,
      {
          {"3 * 5 = 15", kThree, TExtended(5), TExtended(15), kExact},
          {"-3 * 5 = -15", ExtNeg(kThree), TExtended(5), TExtended(-15), kExact},
          {"(1 + 2^-63)^2 = 1 + 2^-62 (2^-126 dropped)", kOneUlp, kOneUlp, kOneTwoUlp, kInexact},
          {"(1 + 2^-32)^2: 2^-64 is a tie, even stays", X(0x3FFF, kInt | (1ULL << 31)), X(0x3FFF, kInt | (1ULL << 31)),
           X(0x3FFF, kInt | (1ULL << 32)), kInexact},
          {"3 * (1 + 2^-63): tie, odd rounds up", kThree, kOneUlp, X(0x4000, 0xC000'0000'0000'0002), kInexact},
          {"3 * (1 + 3 * 2^-63): tie, even stays", kThree, X(0x3FFF, kInt | 3), X(0x4000, 0xC000'0000'0000'0004),
           kInexact},
          {"(2^33 - 1) * (2^33 + 1) carries out of rounding = 2^66", TExtended((1LL << 33) - 1),
           TExtended((1LL << 33) + 1), Pow2(66), kInexact},
          {"(2^64 - 1)^2 = 2^128 - 2^65", TExtended(~std::uint64_t{0}), TExtended(~std::uint64_t{0}),
           X(0x407E, kOnes - 1), kInexact},
          {"max finite * 1 = max finite", kMaxFinite, kOne, kMaxFinite, kExact},
          {"max finite * 2 overflows", kMaxFinite, kTwo, kInf, kOverflow},
          {"-max finite * 2 = -inf", kNegMaxFinite, kTwo, kNegInf, kOverflow},
          {"2^16383 * 2 overflows", Pow2(16383), kTwo, kInf, kOverflow},
          {"min normal * 1/2 = subnormal, exact", kMinNormal, kHalf, X(0x0000, 0x4000'0000'0000'0000), kExact},
          {"min normal * (1 - 2^-64) rounds up to min normal, tiny", kMinNormal, kBelowOne, kMinNormal, kUnderflow},
          {"(1 + 2^-63) 2^-8191 * (1 - 2^-63) 2^-8191 = (1 - 2^-126) 2^-16382 rounds to min normal, not tiny",
           X(0x2000, kInt | 1), X(0x1FFF, kOnes - 1), kMinNormal, kInexact},
          {"min subnormal * 1/2 (tie) = +0", kMinSubnormal, kHalf, kZero, kUnderflow},
          {"-min subnormal * 1/2 = -0", kNegMinSubnormal, kHalf, kNegZero, kUnderflow},
          {"min subnormal * 3/4 = min subnormal", kMinSubnormal, X(0x3FFE, 0xC000'0000'0000'0000), kMinSubnormal,
           kUnderflow},
          {"3 min subnormal * 1/2 (tie, odd) = 2 min subnormal", X(0x0000, 3), kHalf, X(0x0000, 2), kUnderflow},
          {"5 min subnormal * 1/2 (tie, even) = 2 min subnormal", X(0x0000, 5), kHalf, X(0x0000, 2), kUnderflow},
          {"min subnormal * min subnormal = +0", kMinSubnormal, kMinSubnormal, kZero, kUnderflow},
          {"min subnormal * 2^63 = min normal", kMinSubnormal, Pow2(63), kMinNormal, kExact},
          {"max subnormal * 2 = normal, exact", kMaxSubnormal, kTwo, X(0x0001, kOnes - 1), kExact},
          {"-0 * 5 = -0", kNegZero, TExtended(5), kNegZero, kExact},
          {"0 * -0 = -0", kZero, kNegZero, kNegZero, kExact},
          {"0 * inf = default NaN, invalid", kZero, kInf, kDefaultNaN, kFlagInvalid},
          {"-inf * 0 = default NaN, invalid", kNegInf, kZero, kDefaultNaN, kFlagInvalid},
          {"-inf * 2 = -inf", kNegInf, kTwo, kNegInf, kExact},
          {"-inf * -inf = inf", kNegInf, kNegInf, kInf, kExact},
          {"qNaN * 0 = qNaN", kQNaN, kZero, kQNaN, kExact},
          {"2 * sNaN = quieted sNaN, invalid", kTwo, kSNaN, kSNaNQuieted, kFlagInvalid},
          {"-qNaN * 2 keeps the NaN's sign", kNegQNaN, kTwo, kNegQNaN, kExact},
      });
}

// The discarded part of the quotient decides the last digit: 1 / 3 continues with binary 1010...,
// above half, so the final A becomes B, while 1 / 7 continues with 001..., below half, and is cut
// off. 1 / max finite is slightly above 2^-16384, which is 2^61 units of 2^-16445, hence the
// significand 0x2000'0000'0000'0000.
TEST(ExtDiv, HandWorkedCases) {
  // Special operands are decided in a fixed order. NaNs come first, so sNaN / 0 raises invalid and
  // not division by zero. 0 / 0 and inf / inf are invalid; inf / 0 is an exact infinity without
  // flags. Only a finite nonzero dividend over zero raises division by zero, with the sign taken
  // from both operands, so 1 / -0 is -inf.
  CheckCases(
      Op::kDiv,
      {
          {"6 / 3 = 2", TExtended(6), kThree, kTwo, kExact},
          {"1 / 1 = 1", kOne, kOne, kOne, kExact},
          {"1 / 3 rounds up", kOne, kThree, X(0x3FFD, 0xAAAA'AAAA'AAAA'AAAB), kInexact},
          {"2 / 3 rounds up", kTwo, kThree, X(0x3FFE, 0xAAAA'AAAA'AAAA'AAAB), kInexact},
          {"-1 / 3 rounds away from zero", kNegOne, kThree, X(0xBFFD, 0xAAAA'AAAA'AAAA'AAAB), kInexact},
          {"1 / 5 rounds up", kOne, TExtended(5), X(0x3FFC, 0xCCCC'CCCC'CCCC'CCCD), kInexact},
          {"4 / 5 rounds up", TExtended(4), TExtended(5), X(0x3FFE, 0xCCCC'CCCC'CCCC'CCCD), kInexact},
          {"1 / 7", kOne, TExtended(7), X(0x3FFC, 0x9249'2492'4924'9249), kInexact},
          {"(2 - 2^-63) / (1 + 2^-63) just below 2", kBelowTwo, kOneUlp, X(0x3FFF, kOnes - 2), kInexact},
          {"1 / (2 - 2^-63), just above 1/2 + 2^-65, rounds up", kOne, kBelowTwo, X(0x3FFE, kInt | 1), kInexact},
          {"1 / 0 = inf, division by zero", kOne, kZero, kInf, kFlagDivByZero},
          {"-1 / 0 = -inf, division by zero", kNegOne, kZero, kNegInf, kFlagDivByZero},
          {"1 / -0 = -inf, division by zero", kOne, kNegZero, kNegInf, kFlagDivByZero},
          {"min subnormal / 0 = inf, division by zero", kMinSubnormal, kZero, kInf, kFlagDivByZero},
          {"0 / 0 = default NaN, invalid", kZero, kZero, kDefaultNaN, kFlagInvalid},
          {"-0 / 0 = default NaN, invalid", kNegZero, kZero, kDefaultNaN, kFlagInvalid},
          {"inf / inf = default NaN, invalid", kInf, kNegInf, kDefaultNaN, kFlagInvalid},
          {"inf / 0 = inf, no flags", kInf, kZero, kInf, kExact},
          {"-inf / 2 = -inf", kNegInf, kTwo, kNegInf, kExact},
          {"0 / inf = +0", kZero, kInf, kZero, kExact},
          {"1 / -inf = -0", kOne, kNegInf, kNegZero, kExact},
          {"0 / -5 = -0", kZero, TExtended(-5), kNegZero, kExact},
          {"max finite / 1/2 overflows", kMaxFinite, kHalf, kInf, kOverflow},
          {"max finite / min subnormal overflows", kMaxFinite, kMinSubnormal, kInf, kOverflow},
          {"min normal / 2 = subnormal, exact", kMinNormal, kTwo, X(0x0000, 0x4000'0000'0000'0000), kExact},
          {"min subnormal / 2 (tie) = +0", kMinSubnormal, kTwo, kZero, kUnderflow},
          {"min subnormal / 3 = +0", kMinSubnormal, kThree, kZero, kUnderflow},
          {"min subnormal / 1.5 = min subnormal", kMinSubnormal, X(0x3FFF, 0xC000'0000'0000'0000), kMinSubnormal,
           kUnderflow},
          {"3 min subnormal / 2 (tie, odd) = 2 min subnormal", X(0x0000, 3), kTwo, X(0x0000, 2), kUnderflow},
          {"6 min subnormal / 3 min subnormal = 2", X(0x0000, 6), X(0x0000, 3), kTwo, kExact},
          {"1 / max finite = 2^-16384 after rounding", kOne, kMaxFinite, X(0x0000, 0x2000'0000'0000'0000), kUnderflow},
          {"min subnormal / max finite = +0", kMinSubnormal, kMaxFinite, kZero, kUnderflow},
          {"sNaN / 0 = quieted sNaN, invalid only", kSNaN, kZero, kSNaNQuieted, kFlagInvalid},
          {"0 / qNaN = qNaN", kZero, kQNaN, kQNaN, kExact},
          {"qNaN / sNaN(larger) = the quiet one, invalid", kQNaN, kSNaNLarger, kQNaN, kFlagInvalid},
      });
}

struct UnaryCase {
  const char* name;
  TExtended a;
  TExtended want;
  unsigned flags;
};

// Ties go to the even integer on both sides of zero: 2.5 gives 2, and -3.5 gives -4. A result of
// zero keeps the operand's sign, so -0.3 becomes -0. From exponent field 0x403E (2^63) upwards the
// lowest significand bit is worth at least 1, so such values come back unchanged and raise
// nothing.
TEST(ExtRoundToInt, HandWorkedCases) {
  // Exponent field 0x403D means 2^62, where the lowest significand bit is worth 2^(62-63) = 1/2.
  // This is the largest exponent at which a fraction can exist.
  constexpr TExtended kTwoToThe62PlusHalf = X(0x403D, kInt | 1);
  const std::vector<UnaryCase> cases = {
      {"0.5 -> 0 (tie to even)", kHalf, kZero, kInexact},
      {"-0.5 -> -0", ExtNeg(kHalf), kNegZero, kInexact},
      {"1.5 -> 2", X(0x3FFF, 0xC000'0000'0000'0000), kTwo, kInexact},
      {"2.5 -> 2", X(0x4000, 0xA000'0000'0000'0000), kTwo, kInexact},
      {"3.5 -> 4", X(0x4000, 0xE000'0000'0000'0000), TExtended(4), kInexact},
      {"-2.5 -> -2", X(0xC000, 0xA000'0000'0000'0000), TExtended(-2), kInexact},
      {"-3.5 -> -4", X(0xC000, 0xE000'0000'0000'0000), TExtended(-4), kInexact},
      {"0.3 -> +0", X(0x3FFD, 0x9999'9999'9999'999A), kZero, kInexact},
      {"-0.3 -> -0", X(0xBFFD, 0x9999'9999'9999'999A), kNegZero, kInexact},
      {"just below 0.5 -> 0", X(0x3FFD, kOnes), kZero, kInexact},
      {"just above 0.5 -> 1", X(0x3FFE, kInt | 1), kOne, kInexact},
      {"0.75 -> 1", X(0x3FFE, 0xC000'0000'0000'0000), kOne, kInexact},
      {"1 - 2^-64 -> 1", kBelowOne, kOne, kInexact},
      {"1 -> 1, exact", kOne, kOne, kExact},
      {"2 - 2^-63 -> 2 (carries)", kBelowTwo, kTwo, kInexact},
      {"2^62 + 0.5 -> 2^62 (tie, even)", kTwoToThe62PlusHalf, Pow2(62), kInexact},
      {"2^62 + 1.5 -> 2^62 + 2 (tie, odd)", X(0x403D, kInt | 3), X(0x403D, kInt | 4), kInexact},
      {"2^63 - 0.5 -> 2^63 (tie, carries into the exponent)", X(0x403D, kOnes), Pow2(63), kInexact},
      {"2^63 + 1 is already integral", X(0x403E, kInt | 1), X(0x403E, kInt | 1), kExact},
      {"2^64 - 1 is already integral", X(0x403E, kOnes), X(0x403E, kOnes), kExact},
      {"max finite is integral", kMaxFinite, kMaxFinite, kExact},
      {"min subnormal -> +0", kMinSubnormal, kZero, kInexact},
      {"-min subnormal -> -0", kNegMinSubnormal, kNegZero, kInexact},
      {"+0 stays", kZero, kZero, kExact},
      {"-0 stays", kNegZero, kNegZero, kExact},
      {"inf stays", kInf, kInf, kExact},
      {"-inf stays", kNegInf, kNegInf, kExact},
      {"-qNaN stays", kNegQNaN, kNegQNaN, kExact},
      {"sNaN is quieted, invalid", kSNaN, kSNaNQuieted, kFlagInvalid},
  };
  for (const UnaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new environment for each row, since the flags would otherwise add up across rows.
    FpEnv env;
    const TExtended got = ExtRoundToInt(c.a, env);
    EXPECT_TRUE(SameBits(got, c.want)) << "got " << Hex(got) << ", want " << Hex(c.want);
    EXPECT_EQ(env.flags, c.flags);
  }
}

// A 64-bit significand holds every 64-bit integer, so no conversion may round. The argument's type
// matters: 2^63 + 1 passed as unsigned must not turn negative. The int64 minimum has magnitude
// 2^63, which does not fit in int64, so its negation needs care; one above it, the magnitude 2^63
// - 1 has 63 bits and is shifted left once, giving exponent 0x3D above 0x4000 and kOnes - 1.
TEST(TExtendedFromInteger, IsExact) {
  struct Case {
    const char* name;
    TExtended got;
    TExtended want;
  };
  const Case cases[] = {
      {"0 -> +0", TExtended(0), kZero},
      {"1", TExtended(1), kOne},
      {"-1", TExtended(-1), kNegOne},
      {"int8 min", TExtended(std::numeric_limits<std::int8_t>::min()), X(0xC006, kInt)},
      {"uint32 max", TExtended(std::numeric_limits<std::uint32_t>::max()), X(0x401E, 0xFFFF'FFFF'0000'0000)},
      {"int64 max", TExtended(std::numeric_limits<std::int64_t>::max()), X(0x403D, kOnes - 1)},
      {"int64 min", TExtended(std::numeric_limits<std::int64_t>::min()), X(0xC03E, kInt)},
      {"int64 min + 1", TExtended(std::numeric_limits<std::int64_t>::min() + 1), X(0xC03D, kOnes - 1)},
      {"uint64 max", TExtended(std::numeric_limits<std::uint64_t>::max()), X(0x403E, kOnes)},
      {"2^63 + 1", TExtended((std::uint64_t{1} << 63) + 1), X(0x403E, kInt | 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(SameBits(c.got, c.want)) << "got " << Hex(c.got) << ", want " << Hex(c.want);
  }
}

// The conversion never rounds: a fraction, a value out of range, an infinity or a NaN gives no
// value. The range is lopsided, so magnitude 2^63 is accepted only with a minus sign, and
// X(0xC03E, kInt | 1) is the first value beyond it.
TEST(ExtToInt64, IntegersInRangeOnly) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Case {
    const char* name;
    TExtended a;
    // An empty optional differs from one holding 0, so the subnormal row fails if the fraction is
    // silently dropped.
    std::optional<std::int64_t> want;
  };
  const Case cases[] = {
      {"+0", kZero, 0},
      {"-0", kNegZero, 0},
      {"1", kOne, 1},
      {"-15", TExtended(-15), -15},
      {"2^63 - 1", TExtended(kMax), kMax},
      {"2^63 is out of range", Pow2(63), std::nullopt},
      {"-2^63", TExtended(kMin), kMin},
      {"-(2^63 + 1) is out of range", X(0xC03E, kInt | 1), std::nullopt},
      {"2^64 - 1 is out of range", TExtended(~std::uint64_t{0}), std::nullopt},
      {"2^64 is out of range", Pow2(64), std::nullopt},
      {"2^62 + 0.5 is not an integer", X(0x403D, kInt | 1), std::nullopt},
      {"2^62 + 1", X(0x403D, kInt | 2), (std::int64_t{1} << 62) + 1},
      {"0.5 is not an integer", kHalf, std::nullopt},
      {"1.5 is not an integer", X(0x3FFF, 0xC000'0000'0000'0000), std::nullopt},
      {"min subnormal is not an integer", kMinSubnormal, std::nullopt},
      {"max finite is out of range", kMaxFinite, std::nullopt},
      {"inf", kInf, std::nullopt},
      {"-inf", kNegInf, std::nullopt},
      {"NaN", kQNaN, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExtToInt64(c.a), c.want);
  }
}

// Infinities and NaNs share exponent field 0x7FFF and differ only in the significand, where
// infinity has the integer bit alone. The largest finite value has field 0x7FFE and must count as
// neither.
TEST(ExtClassify, NaNAndInfinity) {
  EXPECT_TRUE(ExtIsNaN(kQNaN));
  EXPECT_TRUE(ExtIsNaN(kSNaN));
  EXPECT_TRUE(ExtIsNaN(kDefaultNaN));
  EXPECT_FALSE(ExtIsNaN(kInf));
  EXPECT_FALSE(ExtIsNaN(kMaxFinite));
  EXPECT_TRUE(ExtIsInf(kInf));
  EXPECT_TRUE(ExtIsInf(kNegInf));
  EXPECT_FALSE(ExtIsInf(kQNaN));
  EXPECT_FALSE(ExtIsInf(kMaxFinite));
}

// Comparing encodings as integers would not do: +0 and -0 differ in bits but are equal, and for
// negative values the larger magnitude is the smaller number, so -1 > -(1 + 2^-63).
TEST(ExtCompare, OrdersByValue) {
  using std::partial_ordering;
  struct Case {
    const char* name;
    TExtended a;
    TExtended b;
    partial_ordering want;
  };
  const Case cases[] = {
      {"+0 == -0", kZero, kNegZero, partial_ordering::equivalent},
      {"1 == 1", kOne, kOne, partial_ordering::equivalent},
      {"1 < 1 + 2^-63", kOne, kOneUlp, partial_ordering::less},
      {"-1 > -(1 + 2^-63)", kNegOne, ExtNeg(kOneUlp), partial_ordering::greater},
      {"1 > 1 - 2^-64", kOne, kBelowOne, partial_ordering::greater},
      {"-1 < 2", kNegOne, kTwo, partial_ordering::less},
      {"-0 < min subnormal", kNegZero, kMinSubnormal, partial_ordering::less},
      {"-min subnormal < +0", kNegMinSubnormal, kZero, partial_ordering::less},
      {"max subnormal < min normal", kMaxSubnormal, kMinNormal, partial_ordering::less},
      {"inf > max finite", kInf, kMaxFinite, partial_ordering::greater},
      {"-inf < -max finite", kNegInf, kNegMaxFinite, partial_ordering::less},
      {"inf == inf", kInf, kInf, partial_ordering::equivalent},
      {"NaN ? 1", kQNaN, kOne, partial_ordering::unordered},
      {"1 ? NaN", kOne, kSNaN, partial_ordering::unordered},
      {"NaN ? NaN", kQNaN, kQNaN, partial_ordering::unordered},
      {"NaN ? inf", kInf, kNegQNaN, partial_ordering::unordered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExtCompare(c.a, c.b), c.want);
    // The operators have to agree with ExtCompare in every row. For NaN against itself the order
    // is unordered, so == must be false although the bits match.
    EXPECT_EQ(c.a <=> c.b, c.want);
    EXPECT_EQ(c.a == c.b, c.want == partial_ordering::equivalent);
  }
}

// The operators take no environment, so failures surface as exceptions. 0 / 0 counts as an invalid
// operation rather than a zero divide, and overflow throws for negative results too, as in the
// last line.
TEST(CheckedOperators, RaiseTheFailures) {
  EXPECT_THROW(kOne / kZero, EZeroDivide);
  EXPECT_THROW(kNegOne / kNegZero, EZeroDivide);
  EXPECT_THROW(kZero / kZero, EInvalidOp);
  EXPECT_THROW(kInf - kInf, EInvalidOp);
  EXPECT_THROW(kZero * kInf, EInvalidOp);
  EXPECT_THROW(kSNaN + kOne, EInvalidOp);
  EXPECT_THROW(kMaxFinite + kMaxFinite, EOverflow);
  EXPECT_THROW(kMaxFinite * kTwo, EOverflow);
  EXPECT_THROW(kMaxFinite / kHalf, EOverflow);
  EXPECT_THROW(kNegMaxFinite - kMaxFinite, EOverflow);
}

// One operation raises one of the three; flags gathered over several
// steps may hold more, and the first in this order wins.
TEST(RaiseFailures, InvalidThenDivisionByZeroThenOverflow) {
  // Builds an environment by hand, which allows flag combinations that no single operation raises.
  auto raise = [](unsigned flags) { RaiseFailures(FpEnv{flags}); };
  EXPECT_THROW(raise(kFlagInvalid | kFlagDivByZero | kFlagOverflow), EInvalidOp);
  EXPECT_THROW(raise(kFlagInvalid | kFlagOverflow), EInvalidOp);
  EXPECT_THROW(raise(kFlagDivByZero | kFlagOverflow | kFlagInexact), EZeroDivide);
  // kOverflow also carries inexact, which must neither hide the overflow nor throw by itself.
  EXPECT_THROW(raise(kOverflow), EOverflow);
  EXPECT_NO_THROW(raise(kUnderflow));
  EXPECT_NO_THROW(raise(0));
}

// These operations do raise inexact, and two of them underflow as well, yet the rounded result
// must be returned without an exception. 1 - 1 and the unary minus are exact.
TEST(CheckedOperators, InexactAndUnderflowAreNotFailures) {
  EXPECT_TRUE(SameBits(kOne / kThree, X(0x3FFD, 0xAAAA'AAAA'AAAA'AAAB)));
  EXPECT_TRUE(SameBits(kMinSubnormal / kTwo, kZero));
  EXPECT_TRUE(SameBits(kMinSubnormal * kHalf, kZero));
  EXPECT_TRUE(SameBits(kOne + Pow2(-64), kOne));
  EXPECT_TRUE(SameBits(kOne - kOne, kZero));
  EXPECT_TRUE(SameBits(-kOne, kNegOne));
}

// An unsigned big integer, least significant 32-bit limb first: enough to
// write 10^4608 out exactly and read off its nearest 64-bit significand.
class BigUint {
 public:
  // The braces make one limb holding value; parentheses would make a vector of that many zero
  // limbs. There is therefore always a top limb for BitLength to read.
  explicit BigUint(std::uint32_t value) : limbs_{value} {}

  // Schoolbook multiplication in place, carrying from the lowest limb up. 10^9 * 10 leaves
  // 1410065408 in the first limb and carries 2 into a new one. With a nonzero value and factor the
  // top limb stays nonzero, which BitLength relies on.
  void MulSmall(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      // One factor is widened first so that the product has 64 bits. Even with all three inputs at
      // 2^32 - 1 the sum is (2^32 - 1) * 2^32, so it cannot overflow.
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  // Counts full limbs below the top one plus the bits used in it: 10^10 has limbs 1410065408 and
  // 2, giving 32 + 2 = 34. A zero top limb would make the result too large.
  int BitLength() const {
    return static_cast<int>(32 * (limbs_.size() - 1)) + static_cast<int>(std::bit_width(limbs_.back()));
  }

  // Bit 0 is the least significant; bit 33 is bit 1 of the second limb. There is no bounds check,
  // so i must be from 0 up to below 32 times the limb count.
  bool Bit(int i) const { return ((limbs_[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1) != 0; }

  // Tells an exact tie from a value just above it. For i = 0 there is nothing below and the answer
  // is false.
  bool AnyBitBelow(int i) const {
    for (int k = 0; k < i; ++k) {
      if (Bit(k)) return true;
    }
    return false;
  }

  // The value rounded to 64 significant bits, to nearest with ties to even.
  TExtended Nearest() const {
    // The value must be nonzero: a length of 0 would make the alignment shift below 64 bits wide,
    // which is undefined.
    const int length = BitLength();
    const int low = length > 64 ? length - 64 : 0;  // bit index of the kept LSB
    std::uint64_t sig = 0;
    for (int i = length - 1; i >= low; --i) sig = (sig << 1) | (Bit(i) ? 1 : 0);
    // Moves a short value up so that its top bit becomes the integer bit. For 10 the loop collects
    // binary 1010, the shift is 60, and the result is 0xA000'0000'0000'0000 with exponent 3. From
    // 64 bits upwards the shift is 0.
    sig <<= 64 - (length - low);
    int exp = length - 1;
    // The first dropped bit is the half. Round up when it is set and either a lower bit is set,
    // meaning above half, or the kept significand is odd, meaning a tie moved to even. Testing low
    // > 0 first keeps Bit from being asked for index -1.
    if (low > 0 && Bit(low - 1) && (AnyBitBelow(low - 1) || (sig & 1) != 0)) {
      ++sig;
      // An all-ones significand wraps to 0 when incremented. The true value is then 2^64, so it
      // becomes the integer bit alone with the exponent one higher.
      if (sig == 0) {
        sig = TExtended::kIntBit;
        ++exp;
      }
    }
    return X(static_cast<std::uint16_t>(TExtended::kBias + exp), sig);
  }

 private:
  std::vector<std::uint32_t> limbs_;
};

// Each tabulated power must be the correctly rounded one, not the result of repeated rounded
// multiplications. BigUint keeps every digit, about 15,300 bits at 10^4608, and rounds only a copy
// for the comparison.
TEST(PowerOfTen, MatchesExactBigIntegers) {
  constexpr unsigned kLargest = 4608;
  BigUint power(1);
  for (unsigned n = 0; n <= kLargest; ++n) {
    // Three groups are tabulated: 0 to 31, multiples of 32 up to 480, and multiples of 512 up to
    // 4608. One entry from each is enough to form an exponent up to 5119, for example 1234 = 1024
    // + 192 + 18.
    const bool inTable = n < 32 || (n % 32 == 0 && n / 32 < 16) || (n % 512 == 0 && n / 512 < 10);
    if (inTable) {
      SCOPED_TRACE("10^" + std::to_string(n));
      const TExtended want = power.Nearest();
      const TExtended got = PowerOfTen(n);
      EXPECT_TRUE(SameBits(got, want)) << "got " << Hex(got) << ", want " << Hex(want);
    }
    // Runs for untabulated exponents too, after the check, so that power is exactly 10^n at the
    // top of each pass.
    power.MulSmall(10);
  }
}

TEST(PowerOfTen, ExactUpTo27) {
  // 10^n = 10^(n-1) * 10 without rounding while 10^n fits in 64 bits of
  // significand, i.e. 5^n < 2^64.
  TExtended product = kOne;
  for (unsigned n = 1; n <= 27; ++n) {
    SCOPED_TRACE("10^" + std::to_string(n));
    // Fresh for each step, so a failure points to the first multiplication that rounded. While
    // every step is exact, the running product carries no error into the next.
    FpEnv env;
    product = ExtMul(product, TExtended(10), env);
    EXPECT_EQ(env.flags, kExact);
    EXPECT_TRUE(SameBits(PowerOfTen(n), product));
  }
  FpEnv env;
  // 10^28 needs 5^28, an odd number of 66 bits, so two bits are lost. The product is discarded
  // because only the flag matters here.
  ExtMul(PowerOfTen(27), TExtended(10), env);
  EXPECT_EQ(env.flags, kInexact) << "10^28 is the first inexact power";
}

// An exponent outside the table gives a NaN rather than a nearby power. The values sit at the
// edges: 33 follows the dense group, 511 and 513 surround an entry, and 5120 is the next multiple
// of 512 after the last one.
TEST(PowerOfTen, OtherExponentsAreNotTabulated) {
  for (unsigned n : {33U, 100U, 511U, 513U, 5120U}) {
    SCOPED_TRACE("10^" + std::to_string(n));
    EXPECT_TRUE(ExtIsNaN(PowerOfTen(n)));
  }
}

}  // namespace
}  // namespace calc
