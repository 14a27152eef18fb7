// SPDX-License-Identifier: MIT
#include "plans/minute_costs.h"

#include "plans/plan_pricing.h"
#include "plans/work_sharing.h"

namespace plans {
namespace {

// Below this many plans converting them is not worth a thread.
constexpr std::size_t kConversionsPerThread = 2000;

}  // namespace

calc::TPlanAtMinutes PlanAtMinutes(const PlanFile& file, const Plan& plan) {
  return calc::TPlanAtMinutes(PlanInputs(file, plan));
}

std::vector<calc::TPlanAtMinutes> PlansAtMinutes(const PlanFile& file) {
  std::vector<calc::TPlanAtMinutes> plans(file.plans.size(), calc::TPlanAtMinutes(calc::TPlanInputs{}));
  ShareOut(plans.size(), kConversionsPerThread, [&](std::size_t first, std::size_t last) {
    calc::TPlanInputs inputs = UsageInputs(file);
    for (std::size_t i = first; i < last; ++i) {
      SetPlanInputs(file.plans[i], inputs);
      plans[i] = calc::TPlanAtMinutes(inputs);
    }
  });
  return plans;
}

void CostsAtMinutes(const calc::TPlanAtMinutes& plan, std::span<const int> minutes,
                    std::span<std::optional<calc::TMoney>> costs) {
  for (std::size_t i = 0; i < costs.size(); ++i) {
    const calc::TMinuteCost priced = plan.At(calc::TMoney{minutes[i]} * calc::kMoneyOne);
    costs[i] = priced.Kind == calc::pkResult ? std::optional<calc::TMoney>(priced.Amount) : std::nullopt;
  }
}

void CheapestAtMinutes::Offer(std::size_t plan, std::span<const std::optional<calc::TMoney>> costs) {
  for (std::size_t m = 0; m < costs.size(); ++m) {
    if (Undercuts(costs[m], amounts_[m])) {
      plans_[m] = plan;
      amounts_[m] = costs[m];
    }
  }
}

}  // namespace plans
