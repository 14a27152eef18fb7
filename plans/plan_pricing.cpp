// SPDX-License-Identifier: MIT
// Pricing a plan with the calculation of the main window.
#include "plans/plan_pricing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "plans/figure_text.h"
#include "plans/figures.h"
#include "plans/work_sharing.h"

namespace plans {
namespace {

// Below this many plans a thread is not worth starting.
constexpr std::size_t kPlansPerThread = 250;

// The outcome of `inputs`, and where it failed when it did.
PlanPrice Priced(const PlanFile& file, const Plan& plan, const calc::TPlanInputs& inputs) {
  PlanPrice price;
  price.outcome = calc::CalculatePlanCost(inputs);
  if (price.priced()) return price;
  if (price.outcome.Kind == calc::pkSharesNot100) {
    price.error = {file.usage.sharesPosition, DiagnosticKind::kSharesNot100};
    return price;
  }
  // The first figure, in the calculation's order of conversion, that lies
  // outside the money range; else a step of the calculation did.
  for (const FigureInfo& info : kFigures) {
    if (info.perMinuteOnly && plan.perSecond) continue;
    const Figure& figure = IsPlanFigure(info) ? PlanFigure(info, plan) : FileFigure(info, file);
    if (!FigureValue(figure.text)) {
      price.error = {figure.position, DiagnosticKind::kFigureBeyondAmounts, info.section, std::string(info.key),
                     figure.text};
      return price;
    }
  }
  price.error = {plan.position, DiagnosticKind::kCostBeyondAmounts};
  return price;
}

// The calculation's outcome does not apply to a billed plan: its figures
// are roubles, billed in steps.
PlanPrice NotPriced(const Plan& plan) {
  PlanPrice price;
  price.error = {plan.position, DiagnosticKind::kBilledNotPriced};
  return price;
}

}  // namespace

calc::TPlanInputs UsageInputs(const PlanFile& file) {
  calc::TPlanInputs inputs;
  for (const FigureInfo* info : kFileFigures) info->input(inputs) = FigureToFieldText(FileFigure(*info, file).text);
  return inputs;
}

void SetPlanInputs(const Plan& plan, calc::TPlanInputs& inputs) {
  for (const FigureInfo* info : kPlanFigures) info->input(inputs) = FigureToFieldText(PlanFigure(*info, plan).text);
  inputs.PerSecond = plan.perSecond;
}

calc::TPlanInputs PlanInputs(const PlanFile& file, const Plan& plan) {
  calc::TPlanInputs inputs = UsageInputs(file);
  SetPlanInputs(plan, inputs);
  return inputs;
}

PlanPrice PricePlan(const PlanFile& file, const Plan& plan) {
  return plan.billed() ? NotPriced(plan) : Priced(file, plan, PlanInputs(file, plan));
}

std::vector<PlanPrice> PricePlans(const PlanFile& file) {
  std::vector<PlanPrice> prices(file.plans.size());
  ShareOut(file.plans.size(), kPlansPerThread, [&file, &prices](std::size_t first, std::size_t last) {
    calc::TPlanInputs inputs = UsageInputs(file);
    for (std::size_t i = first; i < last; ++i) {
      const Plan& plan = file.plans[i];
      if (plan.billed()) {
        prices[i] = NotPriced(plan);
        continue;
      }
      SetPlanInputs(plan, inputs);
      prices[i] = Priced(file, plan, inputs);
    }
  });
  return prices;
}

}  // namespace plans
