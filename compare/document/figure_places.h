// SPDX-License-Identifier: MIT
#ifndef COMPARE_DOCUMENT_FIGURE_PLACES_H
#define COMPARE_DOCUMENT_FIGURE_PLACES_H

// The figures of plans::kFigures where the window shows them: each usage
// field holds one figure of the file, each figure column one of a plan's.

#include <algorithm>
#include <cstddef>

#include "compare/document/comparison_document.h"
#include "compare/document/plan_cells.h"
#include "compare/document/plan_columns.h"
#include "plans/figures.h"

namespace compare {

// The figure in the usage panel's `field`.
constexpr const plans::FigureInfo& FigureOfField(UsageField field) {
  return *std::find_if(plans::kFigures.begin(), plans::kFigures.end(), [field](const plans::FigureInfo& info) {
    return !plans::IsPlanFigure(info) && info.windowPlace == static_cast<int>(field);
  });
}

// The figure in the plans table's `column`, or null for a column that holds
// none.
constexpr const plans::FigureInfo* FigureOfColumn(int column) {
  const auto found = std::find_if(
      plans::kFigures.begin(), plans::kFigures.end(),
      [column](const plans::FigureInfo& info) { return plans::IsPlanFigure(info) && info.windowPlace == column; });
  return found == plans::kFigures.end() ? nullptr : &*found;
}

// Every usage field holds exactly one figure of the file, and every figure
// of a plan a text column of its own.
constexpr bool EveryFigureHasItsPlace() {
  std::size_t fileFigures = 0;
  for (const plans::FigureInfo& info : plans::kFigures) {
    const bool planFigure = plans::IsPlanFigure(info);
    fileFigures += planFigure ? 0 : 1;
    const int places = static_cast<int>(
        std::count_if(plans::kFigures.begin(), plans::kFigures.end(), [&](const plans::FigureInfo& other) {
          return plans::IsPlanFigure(other) == planFigure && other.windowPlace == info.windowPlace;
        }));
    const bool inRange = planFigure ? IsTextColumn(info.windowPlace) && info.windowPlace != kNameColumn
                                    : info.windowPlace >= 0 && info.windowPlace < static_cast<int>(kUsageFields);
    if (places != 1 || !inRange) return false;
  }
  return fileFigures == kUsageFields;
}
static_assert(EveryFigureHasItsPlace());

}  // namespace compare

#endif  // COMPARE_DOCUMENT_FIGURE_PLACES_H
