// SPDX-License-Identifier: MIT
#ifndef PLANS_PLAN_PRICING_H
#define PLANS_PLAN_PRICING_H

// The monthly cost of each plan of a file. An old plan: calc::CalculatePlanCost
// on the plan's figure texts and the file's usage, nothing computed besides.
// A billed plan: the exact engine (pricing/) on the typed usage, its amount
// the roubles ÷ the rate.

#include <cstdint>
#include <vector>

#include "calc/plan_cost.h"
#include "plans/plan_file.h"
#include "plans/plan_reader.h"

namespace plans {

// What the main window would pass for `plan`: every figure of the plan and
// of the usage, in the current decimal separator.
calc::TPlanInputs PlanInputs(const PlanFile& file, const Plan& plan);
// The same in two steps, for pricing many plans on one usage: the usage's
// figures, then one plan's over those of the plan before.
calc::TPlanInputs UsageInputs(const PlanFile& file);
void SetPlanInputs(const Plan& plan, calc::TPlanInputs& inputs);

// Where a file's usage comes from: typed ([usage], the window's panel), or
// worked out from call logs, which a billed plan is not priced over yet.
enum class UsageSource : std::uint8_t { kTyped, kCallLog };

// A plan's cost, or why it cannot be computed.
struct PlanPrice {
  calc::TPlanOutcome outcome;  // Kind pkResult when priced
  // When not priced: at the first figure that does not convert, or at the
  // plan when the calculation itself leaves the range of money amounts.
  Diagnostic error;
  bool priced() const { return outcome.Kind == calc::pkResult; }
};

PlanPrice PricePlan(const PlanFile& file, const Plan& plan, UsageSource source = UsageSource::kTyped);
// Every plan of the file, in file order; a long list on several threads.
std::vector<PlanPrice> PricePlans(const PlanFile& file, UsageSource source = UsageSource::kTyped);

}  // namespace plans

#endif  // PLANS_PLAN_PRICING_H
