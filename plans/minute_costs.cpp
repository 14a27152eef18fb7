// SPDX-License-Identifier: MIT
#include "plans/minute_costs.h"

#include "plans/plan_pricing.h"
#include "plans/work_sharing.h"

namespace plans {
namespace {

// Below this many plans converting them is not worth a thread.
constexpr std::size_t kConversionsPerThread = 2000;

}  // namespace

MinutePricing PlanAtMinutes(const PlanFile& file, const Plan& plan) {
  if (plan.billed()) return std::nullopt;
  return calc::TPlanAtMinutes(PlanInputs(file, plan));
}

std::vector<MinutePricing> PlansAtMinutes(const PlanFile& file) {
  std::vector<MinutePricing> plans(file.plans.size());
  ShareOut(plans.size(), kConversionsPerThread, [&](std::size_t first, std::size_t last) {
    // The usage's figures are set once for each range, and SetPlanInputs then overwrites the plan
    // before. `inputs` is local to the call, so ranges running at once share only `file`, which
    // they read, and `plans`, where each writes its own slots.
    calc::TPlanInputs inputs = UsageInputs(file);
    for (std::size_t i = first; i < last; ++i) {
      // The slot stays empty, so that indices still match those of file.plans.
      if (file.plans[i].billed()) continue;
      SetPlanInputs(file.plans[i], inputs);
      plans[i].emplace(inputs);
    }
  });
  return plans;
}

void CostsAtMinutes(const MinutePricing& plan, std::span<const int> minutes,
                    std::span<std::optional<calc::TMoney>> costs) {
  // `minutes` must hold at least as many entries as `costs`; nothing checks it.
  for (std::size_t i = 0; i < costs.size(); ++i) {
    const calc::TMinuteCost priced = plan ? plan->At(calc::TMoney{minutes[i]} * calc::kMoneyOne) : calc::TMinuteCost{};
    costs[i] = priced.Kind == calc::pkResult ? std::optional<calc::TMoney>(priced.Amount) : std::nullopt;
  }
}

void CheapestAtMinutes::Offer(std::size_t plan, std::span<const std::optional<calc::TMoney>> costs) {
  // `costs` must not be longer than the run of minutes given to the constructor, since amounts_ is
  // indexed unchecked.
  for (std::size_t m = 0; m < costs.size(); ++m) {
    if (Undercuts(costs[m], amounts_[m])) {
      plans_[m] = plan;
      amounts_[m] = costs[m];
    }
  }
}

}  // namespace plans
