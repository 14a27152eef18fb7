// The monthly cost of a plan, step by step in the money arithmetic.
#include "calc/plan_cost.h"

#include <cstddef>
#include <string>

#include "calc/plan_constants.h"

namespace calc {
namespace {

// The shares must add up to 100 per cent, as a count.
constexpr TMoney kFullShare = 100 * kMoneyOne;
// The fee is brought to the scale of the call terms, minutes × share × price
// in units of 10^-12.
constexpr TMoney kCallTermScale = 100000000;
constexpr TMoney kPerCent = 100;
constexpr TMoney kSecondsPerMinute = 60;

TExtended Ext(TMoney count) { return TExtended(count); }

TPlanOutcome Result(TMoney amount, TMoney roubles) {
  TPlanOutcome outcome;
  outcome.Kind = pkResult;
  outcome.Amount = amount;
  outcome.Roubles = roubles;
  outcome.AmountText = MoneyToText(amount) + " $.";
  outcome.RoublesText = MoneyToText(roubles) + " \u0440.";
  return outcome;
}

TPlanOutcome Calculate(const TPlanInputs& inputs) {
  // 1. Share check: every share converted first, then added in order.
  TMoney shares[6];
  for (std::size_t i = 0; i < inputs.Directions.size(); ++i) {
    shares[i] = ParseMoney(inputs.Directions[i].ShareText);
  }
  TExtended shareSum = Ext(shares[0]);
  for (std::size_t i = 1; i < inputs.Directions.size(); ++i) shareSum = shareSum + Ext(shares[i]);
  if (shareSum != Ext(kFullShare)) {
    TPlanOutcome outcome;
    outcome.Kind = pkSharesNot100;
    return outcome;
  }

  // 2. Base cost.
  const TMoney minutes = ParseMoney(inputs.MinutesText);
  const TMoney fee = ParseMoney(inputs.FeeText);
  TExtended cost = Ext(fee) * Ext(kCallTermScale);
  for (std::size_t i = 0; i < inputs.Directions.size(); ++i) {
    const TMoney price = ParseMoney(inputs.Directions[i].PriceText);
    cost = cost + (((Ext(shares[i]) / Ext(kPerCent)) * Ext(minutes)) * Ext(price));
  }
  TMoney c = RoundToMoney(cost / Ext(kCallTermScale));

  if (!inputs.PerSecond) {
    // 3. Short calls are paid as full minutes.
    const TMoney shortShare = ParseMoney(inputs.ShortShareText);
    const TMoney k = RoundToMoney(((Ext(shortShare) * Ext(c)) * kOnePercent) / Ext(kMoneyOne));
    const TMoney l = RoundToMoney(Ext(c) - Ext(k));
    const TMoney seconds = ParseMoney(inputs.ShortSecondsText);
    TMoney d = RoundToMoney(Ext(seconds) / Ext(kSecondsPerMinute));
    if (d == 0) d = kMoneyOne;
    c = RoundToMoney(((Ext(k) / Ext(d)) * Ext(kMoneyOne)) + Ext(l));
  } else {
    // 4. Per-second surcharge.
    c = RoundToMoney(Ext(c) * kPerSecondSurcharge);
  }

  // 5.-6. Final factor; the amount.
  c = RoundToMoney(Ext(c) * kResultFactor);

  // 7. Roubles, converting the rate last.
  const TMoney rate = ParseMoney(inputs.RateText);
  const TMoney roubles = RoundToMoney((Ext(rate) * Ext(c)) / Ext(kMoneyOne));
  return Result(c, roubles);
}

}  // namespace

TPlanOutcome CalculatePlanCost(const TPlanInputs& inputs) noexcept {
  try {
    return Calculate(inputs);
  } catch (...) {
    // Conversion, store, arithmetic or allocation failures alike.
    TPlanOutcome failed;
    failed.Kind = pkInputError;
    return failed;
  }
}

}  // namespace calc
