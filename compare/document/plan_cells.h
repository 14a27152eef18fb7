// SPDX-License-Identifier: MIT
#ifndef COMPARE_DOCUMENT_PLAN_CELLS_H
#define COMPARE_DOCUMENT_PLAN_CELLS_H

// A plan's cells by column of the plans table.

#include "compare/document/comparison_document.h"
#include "compare/document/plan_columns.h"

namespace compare {

// The columns that hold a text the user types: all inputs but the box.
constexpr bool IsTextColumn(int column) { return column >= 0 && column < kInputColumns && column != kPerSecondColumn; }

// The text of a plan's text column, changeable when the plan is.
template <typename Row>
auto& CellOf(Row& plan, int column) {
  if (column == kNameColumn) return plan.name;
  if (column == kFeeColumn) return plan.fee;
  return plan.prices[PriceIndex(column)];
}

}  // namespace compare

#endif  // COMPARE_DOCUMENT_PLAN_CELLS_H
