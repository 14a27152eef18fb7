// SPDX-License-Identifier: MIT
// Ranking the plans of a file.
#include "costs/comparison.h"

#include <algorithm>
#include <numeric>
#include <tuple>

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
  // The costs are sorted beside their plans rather than looked up through
  // `prices` at each comparison: the window ranks 50 000 plans at every key.
  struct Priced {
    PlanCost cost;
    std::size_t plan = 0;
  };
  std::vector<Priced> priced;
  std::vector<std::size_t> unpriced;
  for (std::size_t i = 0; i < prices.size(); ++i) {
    if (prices[i]->priced()) {
      priced.push_back({*prices[i]->cost, i});
    } else {
      unpriced.push_back(i);
    }
  }
  // By roubles, then amount, then file order: an old plan's roubles never
  // fall as its amount grows, so old plans alone keep the order of amounts.
  std::sort(priced.begin(), priced.end(), [](const Priced& x, const Priced& y) {
    return std::tie(x.cost.roubles, x.cost.amount, x.plan) < std::tie(y.cost.roubles, y.cost.amount, y.plan);
  });

  std::vector<ComparisonRow> rows;
  rows.reserve(prices.size());
  std::vector<ComparisonRow> outOfRange;
  int rank = 0;
  for (const Priced& each : priced) {
    ComparisonRow row;
    row.plan = each.plan;
    // The difference of two counts is exact, but may leave the money range.
    if (__builtin_sub_overflow(each.cost.amount, priced.front().cost.amount, &row.difference)) {
      row.difference = 0;
      row.error = {file.plans[each.plan].position, plans::DiagnosticKind::kDifferenceBeyondAmounts};
      outOfRange.push_back(row);
      continue;
    }
    row.rank = ++rank;
    row.amount = each.cost.amount;
    row.roubles = each.cost.roubles;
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
