// SPDX-License-Identifier: MIT
#ifndef COSTS_MINUTE_COSTS_H
#define COSTS_MINUTE_COSTS_H

// The one loop that prices a plan at minutes, and the one rule that picks
// the cheapest at a minute: zolvex-calc cheapest and the chart of
// zolvex-compare both use them. A plan's texts are converted once
// (calc::TPlanAtMinutes, pricing::TypedPricing); each minute of an old plan
// then costs only the steps the minutes reach, with the result
// CalculatePlanCost gives, bit for bit, and a billed plan's is priced by
// the typed rule.

#include <compare>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "calc/money.h"
#include "calc/plan_at_minutes.h"
#include "costs/plan_pricing.h"
#include "plans/plan_file.h"
#include "pricing/typed_pricing.h"

namespace costs {

// A plan's cost at some minutes. Compared by roubles, then by amount.
struct MinuteCost {
  calc::TMoney roubles = 0;
  calc::TMoney amount = 0;
  friend auto operator<=>(const MinuteCost&, const MinuteCost&) = default;
};

// `plan` with the usage of `file`, ready to price at any minutes; prices
// nothing where the plan cannot be priced at all.
class MinutePricing {
 public:
  MinutePricing() = default;
  explicit MinutePricing(const calc::TPlanInputs& inputs) : old_(std::in_place, inputs) {}
  MinutePricing(pricing::TypedPricing billed, pricing::TenThousandths rate) : billed_(std::move(billed)), rate_(rate) {}

  std::optional<MinuteCost> At(int minutes) const;
  // Priced exactly by the typed rule, which takes far longer than an old
  // plan's steps; its cost never falls as the minutes grow.
  bool billed() const { return billed_.has_value(); }

 private:
  std::optional<calc::TPlanAtMinutes> old_;
  std::optional<pricing::TypedPricing> billed_;
  pricing::TenThousandths rate_ = 0;
};

MinutePricing PlanAtMinutes(const plans::PlanFile& file, const plans::Plan& plan);
// Every plan of the file so, in file order; a long list on several threads.
std::vector<MinutePricing> PlansAtMinutes(const plans::PlanFile& file);

// The cost at each of `minutes` (whole minutes), one for each of `costs`;
// nothing where the plan cannot be priced.
void CostsAtMinutes(const MinutePricing& plan, std::span<const int> minutes,
                    std::span<std::optional<MinuteCost>> costs);

// Whether a plan of cost `cost` takes the place of the cheapest so far, of
// cost `best`, when plans are offered in file order: at equal roubles and
// amount the earlier plan stays; a plan that cannot be priced never takes it.
inline bool Undercuts(std::optional<MinuteCost> cost, std::optional<MinuteCost> best) {
  return cost && (!best || *cost < *best);
}

// The cheapest plan at each of a run of minutes, by Undercuts. No plan where
// none can be priced.
class CheapestAtMinutes {
 public:
  explicit CheapestAtMinutes(std::size_t minutes) : plans_(minutes), costs_(minutes) {}

  // The costs of plan `plan` (an index into the file's plans, larger than
  // any offered before) at the same minutes.
  void Offer(std::size_t plan, std::span<const std::optional<MinuteCost>> costs);

  // Plan `plan` of cost `cost` at minute `m` of the run, offered in any
  // order: it takes the place at less cost, or at equal cost when earlier
  // in the file.
  void Consider(std::size_t m, std::size_t plan, MinuteCost cost);
  // Plan `plan` at minute `m` whatever was there, its cost not known:
  // for the last plan offered at that minute.
  void Take(std::size_t m, std::size_t plan);
  // The minutes of `next`, the run after these, added to the end.
  void Append(const CheapestAtMinutes& next);

  const std::vector<std::optional<std::size_t>>& plans() const { return plans_; }
  const std::vector<std::optional<MinuteCost>>& costs() const { return costs_; }

 private:
  std::vector<std::optional<std::size_t>> plans_;
  std::vector<std::optional<MinuteCost>> costs_;
};

}  // namespace costs

#endif  // COSTS_MINUTE_COSTS_H
