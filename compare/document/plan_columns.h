// SPDX-License-Identifier: MIT
#ifndef COMPARE_DOCUMENT_PLAN_COLUMNS_H
#define COMPARE_DOCUMENT_PLAN_COLUMNS_H

// The columns of the plans table: the plan's own figures, which the user
// edits, then the ranking's results, which follow from them.

#include <cstddef>

namespace compare {

enum PlanColumn : int {
  kNameColumn,
  kFeeColumn,
  kPerSecondColumn,
  kFirstPriceColumn,  // six prices, TPlanInputs::Directions order
  kRankColumn = kFirstPriceColumn + 6,
  kAmountColumn,
  kRoublesColumn,
  kDifferenceColumn,
  kPlanColumns,
};

// The columns the user edits, kNameColumn up to the last price.
inline constexpr int kInputColumns = kRankColumn;

constexpr bool IsPriceColumn(int column) { return column >= kFirstPriceColumn && column < kRankColumn; }
constexpr std::size_t PriceIndex(int column) { return static_cast<std::size_t>(column - kFirstPriceColumn); }

}  // namespace compare

#endif  // COMPARE_DOCUMENT_PLAN_COLUMNS_H
