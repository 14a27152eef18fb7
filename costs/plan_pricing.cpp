// SPDX-License-Identifier: MIT
// Pricing a plan with the calculation of the main window, or a billed plan
// with the exact engine.
#include "costs/plan_pricing.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "costs/billed_pricing.h"
#include "costs/typed_roubles.h"
#include "plans/figure_text.h"
#include "plans/figures.h"
#include "plans/work_sharing.h"
#include "pricing/amount.h"

namespace costs {
namespace {

// Below this many plans a thread is not worth starting; over a call log,
// below this many calls priced.
constexpr std::size_t kPlansPerThread = 250;
constexpr std::size_t kCallsPerThread = 200'000;

// The cost of `inputs`, and where it failed when it did.
PlanPrice Priced(const plans::PlanFile& file, const plans::Plan& plan, const calc::TPlanInputs& inputs) {
  PlanPrice price;
  const calc::TPlanOutcome outcome = calc::CalculatePlanCost(inputs);
  if (outcome.Kind == calc::pkResult) {
    price.cost = PlanCost{outcome.Amount, outcome.Roubles};
    return price;
  }
  if (outcome.Kind == calc::pkSharesNot100) {
    price.error = {file.usage.sharesPosition, plans::DiagnosticKind::kSharesNot100};
    return price;
  }
  // The first figure, in the calculation's order of conversion, that lies
  // outside the money range; else a step of the calculation did.
  for (const plans::FigureInfo& info : plans::kFigures) {
    if (info.perMinuteOnly && plan.perSecond) continue;
    const plans::Figure& figure =
        plans::IsPlanFigure(info) ? plans::PlanFigure(info, plan) : plans::FileFigure(info, file);
    if (!plans::FigureValue(figure.text)) {
      price.error = {figure.position, plans::DiagnosticKind::kFigureBeyondAmounts, info.section, std::string(info.key),
                     figure.text};
      return price;
    }
  }
  price.error = {plan.position, plans::DiagnosticKind::kCostBeyondAmounts};
  return price;
}

PlanPrice NotPriced(plans::Diagnostic error) {
  PlanPrice price;
  price.error = std::move(error);
  return price;
}

PlanPrice PricedRoubles(const plans::PlanFile& file, const plans::Plan& plan, pricing::TenThousandths roubles,
                        pricing::TenThousandths rate) {
  const pricing::Priced<pricing::TenThousandths> amount = pricing::AmountOfRoubles(roubles, rate);
  if (!amount.ok()) return NotPriced(ProblemDiagnostic(file, plan, amount.problem, roubles));
  PlanPrice price;
  price.cost = PlanCost{*amount.value, roubles};
  return price;
}

// A billed plan on the usage of its file, converted once for all of them.
PlanPrice PricedBilled(const plans::PlanFile& file, const plans::Plan& plan, const Converted<BilledUsage>& usage) {
  if (!usage.value) return NotPriced(usage.error);
  const Converted<pricing::BilledTerms> terms = BilledTermsOf(file, plan);
  if (!terms.value) return NotPriced(terms.error);
  const pricing::Priced<pricing::TenThousandths> roubles = TypedRoubles(*terms.value, usage.value->usage);
  if (!roubles.ok()) return NotPriced(ProblemDiagnostic(file, plan, roubles.problem));
  return PricedRoubles(file, plan, *roubles.value, usage.value->rate);
}

// A billed plan call by call over `callLog`: the average of the months used,
// or, for one month asked for after others, that month's cost.
PlanPrice PricedOverCallLog(const plans::PlanFile& file, const plans::Plan& plan, const CallLog& callLog,
                            const Converted<pricing::TenThousandths>& rate) {
  if (!rate.value) return NotPriced(rate.error);
  const Converted<pricing::BilledTerms> terms = BilledTermsOf(file, plan);
  if (!terms.value) return NotPriced(terms.error);
  const pricing::Priced<pricing::CallLogCost> cost = pricing::PriceCallLog(*terms.value, callLog.months);
  if (!cost.ok()) return NotPriced(ProblemDiagnostic(file, plan, cost.problem));
  const std::vector<pricing::TenThousandths>& months = cost.value->monthCosts;
  const pricing::TenThousandths roubles = callLog.firstUsed == 0 ? cost.value->roubles : months.back();
  PlanPrice price = PricedRoubles(file, plan, roubles, *rate.value);
  if (price.priced()) {
    price.monthCosts.assign(months.begin() + static_cast<std::ptrdiff_t>(callLog.firstUsed), months.end());
  }
  return price;
}

// What every billed plan of the file is priced on: the usage and the rate,
// or over a call log the rate alone.
struct BilledInputs {
  Converted<BilledUsage> usage;
  Converted<pricing::TenThousandths> rate;
};

// Converted once, and only when the file has a billed plan.
BilledInputs BilledInputsOf(const plans::PlanFile& file, const CallLog* callLog) {
  BilledInputs inputs;
  if (std::none_of(file.plans.begin(), file.plans.end(), [](const plans::Plan& plan) { return plan.billed(); })) {
    return inputs;
  }
  if (callLog) {
    inputs.rate = BilledRateOf(file);
  } else {
    inputs.usage = BilledUsageOf(file);
  }
  return inputs;
}

PlanPrice PricedBilled(const plans::PlanFile& file, const plans::Plan& plan, const BilledInputs& inputs,
                       const CallLog* callLog) {
  return callLog ? PricedOverCallLog(file, plan, *callLog, inputs.rate) : PricedBilled(file, plan, inputs.usage);
}

}  // namespace

std::string AmountText(const PlanCost& cost) { return calc::MoneyToText(cost.amount) + " $."; }

std::string RoublesText(const PlanCost& cost) { return calc::MoneyToText(cost.roubles) + " \u0440."; }

calc::TPlanInputs UsageInputs(const plans::PlanFile& file) {
  calc::TPlanInputs inputs;
  for (const plans::FigureInfo* info : plans::kFileFigures)
    info->input(inputs) = plans::FigureToFieldText(plans::FileFigure(*info, file).text);
  return inputs;
}

void SetPlanInputs(const plans::Plan& plan, calc::TPlanInputs& inputs) {
  for (const plans::FigureInfo* info : plans::kPlanFigures)
    info->input(inputs) = plans::FigureToFieldText(plans::PlanFigure(*info, plan).text);
  inputs.PerSecond = plan.perSecond;
}

calc::TPlanInputs PlanInputs(const plans::PlanFile& file, const plans::Plan& plan) {
  calc::TPlanInputs inputs = UsageInputs(file);
  SetPlanInputs(plan, inputs);
  return inputs;
}

PlanPrice PricePlan(const plans::PlanFile& file, const plans::Plan& plan, const CallLog* callLog) {
  if (!plan.billed()) return Priced(file, plan, PlanInputs(file, plan));
  return PricedBilled(file, plan, BilledInputsOf(file, callLog), callLog);
}

std::vector<PlanPrice> PricePlans(const plans::PlanFile& file, const CallLog* callLog,
                                  const plans::Progress& progress) {
  std::vector<PlanPrice> prices(file.plans.size());
  const BilledInputs billed = BilledInputsOf(file, callLog);
  const std::size_t leastPlans =
      callLog ? std::clamp<std::size_t>(kCallsPerThread / std::max<std::size_t>(callLog->calls.size(), 1), 1,
                                        kPlansPerThread)
              : kPlansPerThread;
  std::atomic<std::size_t> done{0};
  const auto work = [&] {
    plans::ShareOut(file.plans.size(), leastPlans, [&](std::size_t first, std::size_t last) {
      calc::TPlanInputs inputs = UsageInputs(file);
      for (std::size_t i = first; i < last; ++i) {
        const plans::Plan& plan = file.plans[i];
        if (plan.billed()) {
          prices[i] = PricedBilled(file, plan, billed, callLog);
        } else {
          SetPlanInputs(plan, inputs);
          prices[i] = Priced(file, plan, inputs);
        }
        done.fetch_add(1, std::memory_order_relaxed);
      }
    });
  };
  if (progress) {
    plans::RunTelling(work, done, file.plans.size(), progress);
  } else {
    work();
  }
  return prices;
}

}  // namespace costs
