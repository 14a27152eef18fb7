// SPDX-License-Identifier: MIT
// The monthly cost of a plan, step by step in the money arithmetic.
#include "calc/plan_cost.h"

#include <string>

#include "calc/plan_at_minutes.h"

namespace calc {
namespace {

TPlanOutcome Outcome(const TMinuteCost& cost) {
  TPlanOutcome outcome;
  outcome.Kind = cost.Kind;
  if (cost.Kind != pkResult) return outcome;
  outcome.Amount = cost.Amount;
  outcome.Roubles = cost.Roubles;
  outcome.AmountText = MoneyToText(cost.Amount) + " $.";
  outcome.RoublesText = MoneyToText(cost.Roubles) + " \u0440.";
  return outcome;
}

}  // namespace

TPlanOutcome CalculatePlanCost(const TPlanInputs& inputs) noexcept {
  try {
    const TPlanAtMinutes plan(inputs);
    // The shares are checked before the minutes are read. The integer
    // shortcuts give the extended steps' counts bit for bit, at a tenth of
    // their time.
    if (plan.Kind() == pkSharesNot100) return Outcome(plan.At(0));
    return Outcome(plan.At(ParseMoney(inputs.MinutesText)));
  } catch (...) {
    // Conversion or allocation failures alike.
    TPlanOutcome failed;
    failed.Kind = pkInputError;
    return failed;
  }
}

}  // namespace calc
