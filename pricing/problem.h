// SPDX-License-Identifier: MIT
#ifndef PRICING_PROBLEM_H
#define PRICING_PROBLEM_H

// Why a billed plan cannot be priced, and the result type that carries
// either a value or that reason.

#include <cstdint>
#include <optional>
#include <utility>

namespace pricing {

enum class ProblemKind : std::uint8_t {
  kNotANumber,  // a figure text that is not a decimal number
  kTooLarge,    // a figure, product or sum beyond the 64-bit counts
  kOutOfRange,  // a term or usage figure outside what a plan file allows
  kBadInput,    // months not consecutive, a direction beyond the six
};

// The figure a problem is about; `Problem::index` says which one where
// there are several (a direction, a package, a month index).
enum class Quantity : std::uint8_t {
  kFigureText,
  kFee,
  kPrice,  // index: direction
  kFirst,
  kNext,
  kFreeUnder,
  kPackageMinutes,  // index: package
  kPackageCovers,   // index: package
  kMonths,          // index: the month that breaks the run
  kCallDirection,   // index: month
  kCallSeconds,     // index: month
  kMonthCost,       // index: month
  kRoubles,
  kRate,
  kAmount,
  kUsageMinutes,
  kShortShare,
  kShortSeconds,
  kLongSeconds,
  kShare,  // index: direction
};

struct Problem {
  ProblemKind kind = ProblemKind::kBadInput;
  Quantity quantity = Quantity::kFigureText;
  std::int64_t index = 0;
  friend bool operator==(const Problem&, const Problem&) = default;
};

// A value, or the problem that kept it from being computed.
template <class T>
struct Priced {
  std::optional<T> value;
  Problem problem;  // meaningful only without a value

  static Priced Of(T v) { return Priced{std::move(v), {}}; }
  static Priced Failed(Problem p) { return Priced{std::nullopt, p}; }
  bool ok() const { return value.has_value(); }
};

}  // namespace pricing

#endif  // PRICING_PROBLEM_H
