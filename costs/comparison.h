// SPDX-License-Identifier: MIT
#ifndef COSTS_COMPARISON_H
#define COSTS_COMPARISON_H

// The plans of a file ranked by monthly cost.

#include <cstddef>
#include <span>
#include <vector>

#include "calc/money.h"
#include "costs/plan_pricing.h"
#include "plans/plan_file.h"
#include "plans/plan_reader.h"

namespace costs {

struct ComparisonRow {
  std::size_t plan = 0;  // index into plans::PlanFile::plans
  int rank = 0;          // 1, 2, 3, ...; 0 for a plan that cannot be priced
  calc::TMoney amount = 0;
  calc::TMoney roubles = 0;
  calc::TMoney difference = 0;  // amount minus the first-ranked plan's amount
  plans::Diagnostic error;      // why it cannot be priced; kNone when ranked
  bool ranked() const { return rank != 0; }
};

// The priced plans cheapest first: by roubles, equal roubles by amount,
// equal both in file order, ranked 1, 2, 3, ... in that order; then the
// plans that cannot be priced, in file order. A plan whose difference to
// the first lies outside the money range counts as one that cannot be
// priced.
std::vector<ComparisonRow> ComparePlans(const plans::PlanFile& file);
// The same with the plans priced already: prices[i] is file.plans[i]'s.
std::vector<ComparisonRow> RankPrices(const plans::PlanFile& file, std::span<const PlanPrice* const> prices);

}  // namespace costs

#endif  // COSTS_COMPARISON_H
