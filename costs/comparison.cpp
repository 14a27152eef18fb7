// SPDX-License-Identifier: MIT
// Ranking the plans of a file.
#include "costs/comparison.h"

#include <algorithm>
#include <numeric>

#include "costs/plan_pricing.h"

namespace costs {

std::vector<ComparisonRow> ComparePlans(const plans::PlanFile& file) {
  const std::vector<PlanPrice> prices = PricePlans(file);
  std::vector<const PlanPrice*> each;
  each.reserve(prices.size());
  for (const PlanPrice& price : prices) each.push_back(&price);
  return RankPrices(file, each);
}

std::vector<ComparisonRow> RankPrices(const plans::PlanFile& file, std::span<const PlanPrice* const> prices) {
  std::vector<std::size_t> priced;
  std::vector<std::size_t> unpriced;
  for (std::size_t i = 0; i < prices.size(); ++i) (prices[i]->priced() ? priced : unpriced).push_back(i);
  // By roubles, then amount, then file order: an old plan's roubles never
  // fall as its amount grows, so old plans alone keep the order of amounts.
  std::stable_sort(priced.begin(), priced.end(), [&prices](std::size_t a, std::size_t b) {
    const PlanCost& x = *prices[a]->cost;
    const PlanCost& y = *prices[b]->cost;
    return x.roubles != y.roubles ? x.roubles < y.roubles : x.amount < y.amount;
  });

  std::vector<ComparisonRow> rows;
  rows.reserve(prices.size());
  std::vector<ComparisonRow> outOfRange;
  int rank = 0;
  for (const std::size_t i : priced) {
    ComparisonRow row;
    row.plan = i;
    // The difference of two counts is exact, but may leave the money range.
    if (__builtin_sub_overflow(prices[i]->cost->amount, prices[priced.front()]->cost->amount, &row.difference)) {
      row.difference = 0;
      row.error = {file.plans[i].position, plans::DiagnosticKind::kDifferenceBeyondAmounts};
      outOfRange.push_back(row);
      continue;
    }
    row.rank = ++rank;
    row.amount = prices[i]->cost->amount;
    row.roubles = prices[i]->cost->roubles;
    rows.push_back(row);
  }

  // The plans without a rank, in file order.
  const std::size_t ranked = rows.size();
  for (const std::size_t i : unpriced) {
    ComparisonRow row;
    row.plan = i;
    row.error = prices[i]->error;
    rows.push_back(row);
  }
  for (ComparisonRow& row : outOfRange) rows.push_back(std::move(row));
  std::stable_sort(rows.begin() + static_cast<std::ptrdiff_t>(ranked), rows.end(),
                   [](const ComparisonRow& a, const ComparisonRow& b) { return a.plan < b.plan; });
  return rows;
}

}  // namespace costs
