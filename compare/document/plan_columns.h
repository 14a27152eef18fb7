// SPDX-License-Identifier: MIT
#ifndef COMPARE_DOCUMENT_PLAN_COLUMNS_H
#define COMPARE_DOCUMENT_PLAN_COLUMNS_H

// The columns of the plans table: the plan's own figures, which the user
// edits, a billed plan's terms, shown only, then the ranking's results,
// which follow from them.

#include <cstddef>

namespace compare {

enum PlanColumn : int {
  kNameColumn,
  kFeeColumn,
  kPerSecondColumn,
  kFirstPriceColumn,  // six prices, TPlanInputs::Directions order
  kBillingColumn = kFirstPriceColumn + 6,
  kPackagesColumn,
  kRankColumn,
  kAmountColumn,
  kRoublesColumn,
  kDifferenceColumn,
  kPlanColumns,
};

// The columns the user edits, kNameColumn up to the last price.
inline constexpr int kInputColumns = kBillingColumn;

constexpr bool IsPriceColumn(int column) { return column >= kFirstPriceColumn && column < kInputColumns; }
constexpr bool IsTermsColumn(int column) { return column == kBillingColumn || column == kPackagesColumn; }
constexpr bool IsResultColumn(int column) { return column >= kRankColumn && column < kPlanColumns; }
constexpr std::size_t PriceIndex(int column) { return static_cast<std::size_t>(column - kFirstPriceColumn); }

}  // namespace compare

#endif  // COMPARE_DOCUMENT_PLAN_COLUMNS_H
