// Ranking the plans of a file.
#include "plans/comparison.h"

#include <algorithm>

#include "plans/plan_pricing.h"

namespace plans {

std::vector<ComparisonRow> ComparePlans(const PlanFile& file) {
  std::vector<ComparisonRow> ranked;
  std::vector<ComparisonRow> unpriced;
  ranked.reserve(file.plans.size());
  for (std::size_t i = 0; i < file.plans.size(); ++i) {
    const PlanPrice price = PricePlan(file, file.plans[i]);
    ComparisonRow row;
    row.plan = i;
    if (price.priced()) {
      row.amount = price.outcome.Amount;
      row.roubles = price.outcome.Roubles;
      ranked.push_back(row);
    } else {
      row.error = price.error;
      unpriced.push_back(row);
    }
  }
  // Stability keeps plans of equal amount in file order; they still get separate, consecutive
  // ranks.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const ComparisonRow& a, const ComparisonRow& b) { return a.amount < b.amount; });

  std::vector<ComparisonRow> rows;
  rows.reserve(file.plans.size());
  int rank = 0;
  for (ComparisonRow& row : ranked) {
    // The difference of two counts is exact, but may leave the money range.
    if (__builtin_sub_overflow(row.amount, ranked.front().amount, &row.difference)) {
      // On overflow the builtin has stored the wrapped difference, so it is cleared before the row
      // joins the unpriced ones.
      row.difference = 0;
      row.error = {file.plans[row.plan].position, "the difference to the cheapest plan lies outside the range of amounts"};
      unpriced.push_back(row);
      continue;
    }
    // Counted only for rows that are kept, so ranks run from 1 without gaps; the cheapest row
    // differs from itself by 0 and is always kept.
    row.rank = ++rank;
    rows.push_back(row);
  }
  // Rows whose difference overflowed were appended after the unpriced plans, so file order has to
  // be restored.
  std::stable_sort(unpriced.begin(), unpriced.end(),
                   [](const ComparisonRow& a, const ComparisonRow& b) { return a.plan < b.plan; });
  for (ComparisonRow& row : unpriced) {
    // Those overflowed rows still carry their computed costs.
    row.amount = row.roubles = 0;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace plans
