// SPDX-License-Identifier: MIT
#ifndef COMPARE_DOCUMENT_DRAWN_PLANS_H
#define COMPARE_DOCUMENT_DRAWN_PLANS_H

// Which plans the chart draws a line for: a chart of thousands of lines
// shows nothing, so only a handful are drawn.

#include <cstddef>
#include <optional>
#include <vector>

#include "compare/document/document_check.h"
#include "compare/document/ranking.h"
#include "costs/cheapest.h"

namespace compare {

// The cheapest plans drawn, besides the current one.
inline constexpr std::size_t kCheapestLinesDrawn = 8;

// Plans of check.file (indices), at most kCheapestLinesDrawn + 1: first those
// cheapest somewhere along the minutes (`ranges`), in the order they come,
// then the cheapest at the usage (`results`, by row), and the plan of
// `currentRow` besides when it is not among them.
std::vector<std::size_t> PlansToDraw(const DocumentCheck& check, const std::vector<RowResult>& results,
                                     const std::vector<costs::MinuteRange>& ranges,
                                     std::optional<std::size_t> currentRow);

}  // namespace compare

#endif  // COMPARE_DOCUMENT_DRAWN_PLANS_H
