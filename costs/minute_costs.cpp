// SPDX-License-Identifier: MIT
#include "costs/minute_costs.h"

#include <algorithm>

#include "costs/billed_pricing.h"
#include "plans/work_sharing.h"
#include "pricing/amount.h"

namespace costs {
namespace {

// Below this many plans converting them is not worth a thread.
constexpr std::size_t kConversionsPerThread = 2000;

// A billed plan on the usage of its file; nothing when either does not
// convert.
MinutePricing BilledAtMinutes(const plans::PlanFile& file, const plans::Plan& plan,
                              const Converted<BilledUsage>& usage) {
  // A usage that did not convert leaves every billed plan of the file with an empty pricing, whose
  // At gives nothing at any minute.
  if (!usage.value) return {};
  const Converted<pricing::BilledTerms> terms = BilledTermsOf(file, plan);
  if (!terms.value) return {};
  return MinutePricing(pricing::TypedPricing(*terms.value, usage.value->usage), usage.value->rate);
}

}  // namespace

std::optional<MinuteCost> MinutePricing::At(int minutes) const {
  if (old_) {
    // The count is widened to the money type before it is scaled to ten-thousandths: 90 minutes go
    // in as 900,000.
    const calc::TMinuteCost priced = old_->At(calc::TMoney{minutes} * calc::kMoneyOne);
    if (priced.Kind != calc::pkResult) return std::nullopt;
    return MinuteCost{priced.Roubles, priced.Amount};
  }
  if (!billed_) return std::nullopt;
  const pricing::Priced<pricing::TenThousandths> roubles =
      billed_->At(pricing::TenThousandths{minutes} * pricing::kOne);
  if (!roubles.ok()) return std::nullopt;
  // The amount is derived from the roubles already rounded to ten-thousandths, not from the exact
  // total.
  const pricing::Priced<pricing::TenThousandths> amount = pricing::AmountOfRoubles(*roubles.value, rate_);
  if (!amount.ok()) return std::nullopt;
  return MinuteCost{*roubles.value, *amount.value};
}

MinutePricing PlanAtMinutes(const plans::PlanFile& file, const plans::Plan& plan) {
  if (!plan.billed()) return MinutePricing(PlanInputs(file, plan));
  return BilledAtMinutes(file, plan, BilledUsageOf(file));
}

std::vector<MinutePricing> PlansAtMinutes(const plans::PlanFile& file) {
  // Sized up front, so each thread writes only its own slots and file order holds whichever range
  // ends first.
  std::vector<MinutePricing> plans(file.plans.size());
  const bool anyBilled =
      std::any_of(file.plans.begin(), file.plans.end(), [](const plans::Plan& plan) { return plan.billed(); });
  // Converted once and only read by the threads; the empty value stands in when no plan would look
  // at it.
  const Converted<BilledUsage> billedUsage = anyBilled ? BilledUsageOf(file) : Converted<BilledUsage>{};
  plans::ShareOut(plans.size(), kConversionsPerThread, [&](std::size_t first, std::size_t last) {
    // Each range has its own inputs: SetPlanInputs overwrites the plan's part for each old plan,
    // while the usage texts stay.
    calc::TPlanInputs inputs = UsageInputs(file);
    for (std::size_t i = first; i < last; ++i) {
      const plans::Plan& plan = file.plans[i];
      if (plan.billed()) {
        plans[i] = BilledAtMinutes(file, plan, billedUsage);
        continue;
      }
      SetPlanInputs(plan, inputs);
      plans[i] = MinutePricing(inputs);
    }
  });
  return plans;
}

void CostsAtMinutes(const MinutePricing& plan, std::span<const int> minutes,
                    std::span<std::optional<MinuteCost>> costs) {
  // `minutes` must be at least as long as `costs`, whose size alone bounds the loop.
  for (std::size_t i = 0; i < costs.size(); ++i) costs[i] = plan.At(minutes[i]);
}

void CheapestAtMinutes::Offer(std::size_t plan, std::span<const std::optional<MinuteCost>> costs) {
  for (std::size_t m = 0; m < costs.size(); ++m) {
    if (Undercuts(costs[m], costs_[m])) {
      plans_[m] = plan;
      costs_[m] = costs[m];
    }
  }
}

void CheapestAtMinutes::Consider(std::size_t m, std::size_t plan, MinuteCost cost) {
  // Offers may come out of file order, so a tie is settled by index: at equal cost plan 2
  // displaces plan 5, but not the reverse. A held cost implies a held plan, which makes reading
  // *plans_[m] valid.
  if (!costs_[m] || cost < *costs_[m] || (cost == *costs_[m] && plan < *plans_[m])) {
    plans_[m] = plan;
    costs_[m] = cost;
  }
}

void CheapestAtMinutes::Take(std::size_t m, std::size_t plan) {
  plans_[m] = plan;
  // With the cost gone, a later Consider, or an Offer with a cost, would win here whatever its
  // price, hence Take comes last.
  costs_[m].reset();
}

void CheapestAtMinutes::Append(const CheapestAtMinutes& next) {
  // The entries are indices into the file's plans, so they need no shift; only the minute
  // positions move, by the length before the call.
  plans_.insert(plans_.end(), next.plans_.begin(), next.plans_.end());
  costs_.insert(costs_.end(), next.costs_.begin(), next.costs_.end());
}

}  // namespace costs
