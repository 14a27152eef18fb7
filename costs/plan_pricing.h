// SPDX-License-Identifier: MIT
#ifndef COSTS_PLAN_PRICING_H
#define COSTS_PLAN_PRICING_H

// The monthly cost of each plan of a file. An old plan: calc::CalculatePlanCost
// on the plan's figure texts and the file's usage, nothing computed besides.
// A billed plan: the exact engine (pricing/) on the typed usage or call by
// call over a call log, its amount the roubles ÷ the rate.

#include <optional>
#include <string>
#include <vector>

#include "calc/plan_cost.h"
#include "costs/call_log.h"
#include "plans/plan_file.h"
#include "plans/plan_reader.h"
#include "plans/progress.h"

namespace costs {

// What the main window would pass for `plan`: every figure of the plan and
// of the usage, in the current decimal separator.
calc::TPlanInputs PlanInputs(const plans::PlanFile& file, const plans::Plan& plan);
// The same in two steps, for pricing many plans on one usage: the usage's
// figures, then one plan's over those of the plan before.
calc::TPlanInputs UsageInputs(const plans::PlanFile& file);
void SetPlanInputs(const plans::Plan& plan, calc::TPlanInputs& inputs);

// A plan's monthly cost: an old plan's as calc::CalculatePlanCost gives it,
// a billed plan's roubles from the engine and its amount the roubles ÷ the
// rate.
struct PlanCost {
  calc::TMoney amount = 0;   // conventional units
  calc::TMoney roubles = 0;  // amount at the exchange rate
};

// As the main window shows them: "6,018 $.", "172,1148 р.".
std::string AmountText(const PlanCost& cost);
std::string RoublesText(const PlanCost& cost);

// A plan's cost, or why it cannot be computed.
struct PlanPrice {
  std::optional<PlanCost> cost;  // when priced
  // When not priced: kSharesNot100 at the shares, else at the first figure
  // that does not convert, or at the plan when the calculation itself
  // leaves the range of money amounts.
  plans::Diagnostic error;
  // A billed plan priced over a call log: the cost of each month used.
  std::vector<pricing::TenThousandths> monthCosts;
  bool priced() const { return cost.has_value(); }
};

// Without a call log a billed plan is priced from the file's [usage]; with
// one, call by call over it, and an old plan still from the [usage] (which
// the call log gives).
PlanPrice PricePlan(const plans::PlanFile& file, const plans::Plan& plan, const CallLog* callLog = nullptr);
// Every plan of the file, in file order; a long list, or billed plans over
// a long call log, on several threads, telling `progress` the share of the
// plans priced when given.
std::vector<PlanPrice> PricePlans(const plans::PlanFile& file, const CallLog* callLog = nullptr,
                                  const plans::Progress& progress = {});

}  // namespace costs

#endif  // COSTS_PLAN_PRICING_H
