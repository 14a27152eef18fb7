// SPDX-License-Identifier: MIT
#include "pricing/billed_terms.h"

#include <algorithm>

namespace pricing {
namespace {

// Checks a plan's terms against fixed ranges and stops at the first that fails, naming the
// quantity and, for prices and packages, its index. Terms that pass have a `next` of at least 1,
// which BilledSeconds needs as its divisor.
constexpr int kMaxStep = 3600;
constexpr int kMaxFreeUnder = 60;
constexpr int kMaxPackageMinutes = 100'000;

Problem OutOfRange(Quantity quantity, std::int64_t index = 0) { return {ProblemKind::kOutOfRange, quantity, index}; }

}  // namespace

std::optional<Problem> CheckTerms(const BilledTerms& terms) {
  if (terms.fee < 0) return OutOfRange(Quantity::kFee);
  for (std::size_t d = 0; d < kDirections; ++d) {
    if (terms.prices[d] < 0) return OutOfRange(Quantity::kPrice, static_cast<std::int64_t>(d));
  }
  const Billing& billing = terms.billing;
  if (billing.first < 1 || billing.first > kMaxStep) return OutOfRange(Quantity::kFirst);
  if (billing.next < 1 || billing.next > kMaxStep) return OutOfRange(Quantity::kNext);
  // 0 is allowed and makes no call free by its length.
  if (billing.freeUnder < 0 || billing.freeUnder > kMaxFreeUnder) return OutOfRange(Quantity::kFreeUnder);
  for (std::size_t j = 0; j < terms.packages.size(); ++j) {
    const Package& package = terms.packages[j];
    const auto index = static_cast<std::int64_t>(j);
    // Minutes come before coverage, so a package wrong in both is reported for its minutes.
    if (package.minutes < 1 || package.minutes > kMaxPackageMinutes) {
      return OutOfRange(Quantity::kPackageMinutes, index);
    }
    if (std::none_of(package.covers.begin(), package.covers.end(), [](bool c) { return c; })) {
      return OutOfRange(Quantity::kPackageCovers, index);
    }
  }
  return std::nullopt;
}

}  // namespace pricing
