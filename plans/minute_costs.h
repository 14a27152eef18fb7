// SPDX-License-Identifier: MIT
#ifndef PLANS_MINUTE_COSTS_H
#define PLANS_MINUTE_COSTS_H

// The one loop that prices a plan at minutes, and the one rule that picks
// the cheapest at a minute: zolvex-calc cheapest and the chart of
// zolvex-compare both use them. A plan's texts are converted once
// (calc::TPlanAtMinutes); each minute then costs only the steps the minutes
// reach, with the result CalculatePlanCost gives, bit for bit.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "calc/money.h"
#include "calc/plan_at_minutes.h"
#include "plans/plan_file.h"

namespace plans {

// `plan` with the usage of `file`, ready to price at any minutes; nothing
// for a billed plan, which the calculation does not price.
using MinutePricing = std::optional<calc::TPlanAtMinutes>;
MinutePricing PlanAtMinutes(const PlanFile& file, const Plan& plan);
// Every plan of the file so, in file order; a long list on several threads.
std::vector<MinutePricing> PlansAtMinutes(const PlanFile& file);

// The amount at each of `minutes` (whole minutes), one for each of
// `costs`; nothing where the plan cannot be priced.
void CostsAtMinutes(const MinutePricing& plan, std::span<const int> minutes,
                    std::span<std::optional<calc::TMoney>> costs);

// Whether a plan of cost `cost` takes the place of the cheapest so far, of
// cost `best`, when plans are offered in file order: at equal cost the
// earlier plan stays; a plan that cannot be priced never takes it.
inline bool Undercuts(std::optional<calc::TMoney> cost, std::optional<calc::TMoney> best) {
  return cost && (!best || *cost < *best);
}

// The cheapest plan at each of a run of minutes, by Undercuts. No plan where
// none can be priced.
class CheapestAtMinutes {
 public:
  explicit CheapestAtMinutes(std::size_t minutes) : plans_(minutes), amounts_(minutes) {}

  // The costs of plan `plan` (an index into the file's plans, larger than
  // any offered before) at the same minutes.
  void Offer(std::size_t plan, std::span<const std::optional<calc::TMoney>> costs);

  const std::vector<std::optional<std::size_t>>& plans() const { return plans_; }

 private:
  std::vector<std::optional<std::size_t>> plans_;
  std::vector<std::optional<calc::TMoney>> amounts_;
};

}  // namespace plans

#endif  // PLANS_MINUTE_COSTS_H
