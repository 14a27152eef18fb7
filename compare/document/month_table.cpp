// SPDX-License-Identifier: MIT
#include "compare/document/month_table.h"

#include "costs/comparison.h"

namespace compare {

// Turns the row prices kept by the ranking into a table of costs by month, one line per plan in
// the order RankPrices gives. The months are filled in even when the usage is not ready, but then
// there are no lines.
MonthTable MonthCostTable(const DocumentCheck& check, const RowRanking& ranking, const ImportedCalls& calls) {
  MonthTable table;
  table.months = calls.months;
  if (!check.usageReady()) return table;
  // In plan order, as the months are worked out over them.
  std::vector<costs::PlanPrice> prices;
  prices.reserve(check.rowOfPlan.size());
  for (const std::size_t row : check.rowOfPlan) prices.push_back(ranking.priceOfRow(row));
  std::vector<const costs::PlanPrice*> each;
  each.reserve(prices.size());
  // The pointers hold because `prices` is complete and grows no more.
  for (const costs::PlanPrice& price : prices) each.push_back(&price);
  const std::vector<costs::MonthCosts> costs = costs::CostsByMonth(check.file, prices, calls.monthUsage);
  for (const costs::ComparisonRow& compared : costs::RankPrices(check.file, each)) {
    table.lines.push_back({check.rowOfPlan[compared.plan], costs[compared.plan]});
  }
  return table;
}

}  // namespace compare
