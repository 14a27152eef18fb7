// SPDX-License-Identifier: MIT
#include "pricing/figure_value.h"

#include <cstddef>
#include <cstdint>
#include <limits>

#include "calc/decimal_scan.h"

namespace pricing {
namespace {

// Turns decimal text into a signed count of ten-thousandths in integer arithmetic, so no binary
// fraction can disturb a tie. ScanDecimal splits the text, Digits joins its two digit runs, Whole
// builds the magnitude, and FigureTenThousandths rounds that by the digits left over and applies
// the sign last.
constexpr int kDecimals = 4;
constexpr std::uint64_t kMaxCount = std::numeric_limits<TenThousandths>::max();

Problem TooLarge() { return {ProblemKind::kTooLarge, Quantity::kFigureText, 0}; }

// The digits of both runs of a scanned number as one sequence.
class Digits {
 public:
  explicit Digits(const calc::DecimalScan& scan) : integer_(scan.integerDigits), fraction_(scan.fractionDigits) {}
  std::int64_t size() const { return static_cast<std::int64_t>(integer_.size() + fraction_.size()); }
  int At(std::int64_t i) const {
    const auto k = static_cast<std::size_t>(i);
    return (k < integer_.size() ? integer_[k] : fraction_[k - integer_.size()]) - '0';
  }

 private:
  std::string_view integer_;
  std::string_view fraction_;
};

// digits[from, to) followed by `zeros` zeros, or nothing beyond kMaxCount.
std::optional<std::uint64_t> Whole(const Digits& digits, std::int64_t from, std::int64_t to, std::int64_t zeros) {
  std::uint64_t value = 0;
  for (std::int64_t i = from; i < to + zeros; ++i) {
    const int digit = i < to ? digits.At(i) : 0;
    // Tested before the multiplication, so the new value cannot pass kMaxCount or wrap.
    if (value > (kMaxCount - static_cast<std::uint64_t>(digit)) / 10) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(digit);
  }
  return value;
}

}  // namespace

Priced<TenThousandths> FigureTenThousandths(std::string_view text) {
  const calc::DecimalScan scan = calc::ScanDecimal(text, '.');
  if (scan.error != calc::ScanError::kNone) {
    return Priced<TenThousandths>::Failed({ProblemKind::kNotANumber, Quantity::kFigureText, 0});
  }
  const Digits digits(scan);
  const std::int64_t n = digits.size();
  std::int64_t first = 0;  // the first digit that is not 0
  while (first < n && digits.At(first) == 0) ++first;
  if (first == n) return Priced<TenThousandths>::Of(0);

  // The value is digits × 10^shift ten-thousandths.
  const std::int64_t shift =
      static_cast<std::int64_t>(scan.exponent) - static_cast<std::int64_t>(scan.fractionDigits.size()) + kDecimals;
  std::optional<std::uint64_t> count;
  // "1.8" has digits 18 and shift 0 - 1 + 4 = 3, so three zeros follow: 18000.
  if (shift >= 0) {
    // kMaxCount has 19 digits, so a longer count cannot fit; stopping here also keeps a large
    // exponent from making Whole loop long.
    if (n - first + shift > 19) return Priced<TenThousandths>::Failed(TooLarge());
    count = Whole(digits, first, n, shift);
  } else {
    const std::int64_t cut = n + shift;  // the digits from `cut` on are below one ten-thousandth
    if (cut < 0) {
      count = 0;  // below a tenth of a ten-thousandth
    } else {
      if (cut - first > 19) return Priced<TenThousandths>::Failed(TooLarge());
      // With only leading zeros before `cut` the count is 0, yet the digit at `cut` can still
      // raise it: "0.00006" becomes 1.
      count = cut > first ? Whole(digits, first, cut, 0) : std::optional<std::uint64_t>(0);
      if (count) {
        const int dropped = digits.At(cut);
        bool beyondHalf = dropped > 5;
        if (dropped == 5) {
          // A dropped 5 is a tie only if zeros alone follow: "0.00025" stays at the even 2,
          // "0.000251" goes to 3.
          for (std::int64_t i = cut + 1; i < n && !beyondHalf; ++i) beyondHalf = digits.At(i) != 0;
        }
        const bool tie = dropped == 5 && !beyondHalf;
        if (beyondHalf || (tie && *count % 2 == 1)) {
          if (*count == kMaxCount) return Priced<TenThousandths>::Failed(TooLarge());
          ++*count;
        }
      }
    }
  }
  if (!count) return Priced<TenThousandths>::Failed(TooLarge());
  const auto value = static_cast<TenThousandths>(*count);
  // The magnitude is at most kMaxCount, so negating it cannot overflow.
  return Priced<TenThousandths>::Of(scan.negative ? -value : value);
}

}  // namespace pricing
