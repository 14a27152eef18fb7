// SPDX-License-Identifier: MIT
#include "compare/document/drawn_plans.h"

#include <algorithm>

namespace compare {

// Picks plan indices in three passes, none adding a plan twice: the plans of the minute ranges,
// then the best ranks at the usage, then the plan of the current row. The first two passes stop at
// eight plans; the last ignores that cap, so the current plan can be the ninth.
std::vector<std::size_t> PlansToDraw(const DocumentCheck& check, const std::vector<RowResult>& results,
                                     const std::vector<costs::MinuteRange>& ranges,
                                     std::optional<std::size_t> currentRow) {
  std::vector<std::size_t> drawn;
  const auto add = [&drawn](std::size_t plan) {
    if (std::find(drawn.begin(), drawn.end(), plan) == drawn.end()) drawn.push_back(plan);
  };
  for (const costs::MinuteRange& range : ranges) {
    if (range.plan && drawn.size() < kCheapestLinesDrawn) add(*range.plan);
  }
  // The ranks 1, 2, 3, ... that are still missing.
  std::vector<std::size_t> byRank(kCheapestLinesDrawn, check.file.plans.size());
  for (std::size_t plan = 0; plan < check.rowOfPlan.size(); ++plan) {
    const std::size_t row = check.rowOfPlan[plan];
    if (row >= results.size()) continue;
    const int rank = results[row].rank;
    // Rank 3 goes to byRank[2]; a slot no plan fills keeps plans.size(), which the next loop
    // passes over.
    if (rank >= 1 && rank <= static_cast<int>(kCheapestLinesDrawn)) byRank[static_cast<std::size_t>(rank - 1)] = plan;
  }
  for (const std::size_t plan : byRank) {
    if (plan < check.file.plans.size() && drawn.size() < kCheapestLinesDrawn) add(plan);
  }
  if (currentRow) {
    // The binary search needs rowOfPlan in row order; a row without a plan adds nothing.
    const auto at = std::lower_bound(check.rowOfPlan.begin(), check.rowOfPlan.end(), *currentRow);
    if (at != check.rowOfPlan.end() && *at == *currentRow) add(static_cast<std::size_t>(at - check.rowOfPlan.begin()));
  }
  return drawn;
}

}  // namespace compare
