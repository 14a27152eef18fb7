// SPDX-License-Identifier: MIT
// Money text conversion: the scanned parts into a count of ten-thousandths.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/decimal_scan.h"
#include "calc/money.h"

namespace calc {
namespace {

constexpr std::uint64_t kUint64Max = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kMoneyMaxMagnitude = std::uint64_t{1} << 63;  // |min TMoney|

// Scaling of a count: 10^4 per unit; a text's exponent and fraction shift it.
constexpr std::int64_t kCountDigits = 4;
// At this many decimal places and beyond, a positive scale is invalid and a
// negative one leaves 0.
constexpr std::int64_t kScaleLimit = 5120;

constexpr std::uint64_t kPow10[] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};
constexpr auto kMaxExactPow10 = static_cast<std::int64_t>(std::size(kPow10)) - 1;

// The largest A whose product with 10^p stays below 2^64, for each p: a
// table, so that the common path needs no division.
constexpr auto kMaxScalable = [] {
  std::array<std::uint64_t, std::size(kPow10)> limits{};
  for (std::size_t p = 0; p < limits.size(); ++p) limits[p] = kUint64Max / kPow10[p];
  return limits;
}();

// The digits' accumulator A := round(round(A * 10) + digit). While A stays
// below 2^64 every step is exact, so it is kept as an integer until the next
// digit would leave uint64; from there on each step is rounded.
class Accumulator {
 public:
  // A of at most 19 digits, which the scan has formed already.
  explicit Accumulator(std::uint64_t exact = 0) : exact_(exact) {}

  // False once A has overflowed the extended format.
  bool Add(std::string_view digits) {
    for (const char c : digits) {
      const auto digit = static_cast<unsigned>(c - '0');
      if (!rounded_) {
        if (exact_ <= (kUint64Max - digit) / 10) {
          exact_ = exact_ * 10 + digit;
          continue;
        }
        value_ = TExtended(exact_);
        rounded_ = true;
      }
      value_ = ExtAdd(ExtMul(value_, TExtended(10), env_), TExtended(digit), env_);
      if (env_.flags & kFlagOverflow) return false;
    }
    return true;
  }

  bool IsExact() const { return !rounded_; }
  std::uint64_t Exact() const { return exact_; }
  TExtended Value() const { return rounded_ ? value_ : TExtended(exact_); }

 private:
  std::uint64_t exact_ = 0;
  bool rounded_ = false;
  TExtended value_;
  FpEnv env_;
};

// A × 10^p for an exact integer A and p >= 0: the product is exact while it
// lies below 2^64, and at 2^64 or more it lies outside TMoney in any case.
bool ScaleExactUp(std::uint64_t a, std::int64_t p, bool negative, TMoney& count) {
  if (a == 0) {
    count = 0;
    return true;
  }
  if (p > kMaxExactPow10) return false;
  if (a > kMaxScalable[static_cast<std::size_t>(p)]) return false;
  const std::uint64_t magnitude = a * kPow10[p];
  if (magnitude > kMoneyMaxMagnitude || (!negative && magnitude == kMoneyMaxMagnitude)) return false;
  count = static_cast<TMoney>(negative ? 0 - magnitude : magnitude);
  return true;
}

// A × 10^p (p > 0) or A ÷ 10^-p (p < 0), in up to three rounded steps:
// 10^(n mod 32), 10^(32 * ((n div 32) mod 16)), 10^(512 * (n div 512)).
// A factor of 10^0 is skipped: the step would be exact.
std::optional<TExtended> ScaleRounded(TExtended a, std::int64_t p, FpEnv& env) {
  const std::int64_t n = p < 0 ? -p : p;
  if (n >= kScaleLimit) {
    if (p > 0) return std::nullopt;
    return TExtended();
  }
  const std::int64_t powers[] = {n % 32, 32 * ((n / 32) % 16), 512 * (n / 512)};
  for (const std::int64_t power : powers) {
    if (power == 0) continue;
    const TExtended factor = PowerOfTen(static_cast<unsigned>(power));
    a = p > 0 ? ExtMul(a, factor, env) : ExtDiv(a, factor, env);
  }
  return a;
}

// The count of a well-formed text; false when it is out of range. (A flag
// and an out-parameter: an optional returned here costs a store-forwarding
// stall on the common path.)
bool ConvertScan(const DecimalScan& scan, TMoney& count) {
  const bool shortDigits = scan.integerDigits.size() + scan.fractionDigits.size() <= kExactDigits;
  Accumulator accumulator(shortDigits ? scan.digitsValue : 0);
  if (!shortDigits && (!accumulator.Add(scan.integerDigits) || !accumulator.Add(scan.fractionDigits))) {
    return false;
  }
  const auto fractionDigits = static_cast<std::int64_t>(scan.fractionDigits.size());
  const std::int64_t p = scan.exponent - fractionDigits + kCountDigits;

  // Most texts: a few digits and no more than four decimals, all integer.
  if (accumulator.IsExact() && p >= 0) {
    return ScaleExactUp(accumulator.Exact(), p, scan.negative, count);
  }

  FpEnv env;
  std::optional<TExtended> a = ScaleRounded(accumulator.Value(), p, env);
  if (!a) return false;
  if (scan.negative) a = ExtNeg(*a);
  const TExtended rounded = ExtRoundToInt(*a, env);
  if (env.flags & (kFlagOverflow | kFlagInvalid)) return false;
  const std::optional<std::int64_t> integer = ExtToInt64(rounded);
  if (!integer) return false;
  count = *integer;
  return true;
}

// Kept out of line, so that the common path needs no room for the message.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowNotANumber(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 40);
  message += '\'';
  message += text;
  message += "' is not a valid floating point value";
  throw EConvertError(std::move(message));
}

}  // namespace

TMoney ParseMoney(std::string_view text) {
  const DecimalScan scan = ScanDecimal(text, DecimalSeparator());
  TMoney count = 0;
  if (scan.error == ScanError::kNone && ConvertScan(scan, count)) return count;
  ThrowNotANumber(text);
}

}  // namespace calc
