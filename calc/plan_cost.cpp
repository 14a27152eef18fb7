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

// The money arithmetic of the steps. Each operation is the flagged one, so a
// failure (invalid, division by zero, overflow) is gathered rather than
// raised at once; the next store, or the share check, raises it. Since every
// failure ends the calculation the same way, only the point of raising moves.
class CostArithmetic {
 public:
  TExtended Add(TExtended a, TExtended b) { return ExtAdd(a, b, env_); }
  TExtended Sub(TExtended a, TExtended b) { return ExtSub(a, b, env_); }
  TExtended Mul(TExtended a, TExtended b) { return ExtMul(a, b, env_); }
  TExtended Div(TExtended a, TExtended b) { return ExtDiv(a, b, env_); }

  // store(...): the nearest count, ties to even.
  TMoney Store(TExtended value) {
    RaiseFailures();
    return RoundToMoney(value);
  }

  void RaiseFailures() const { calc::RaiseFailures(env_); }

 private:
  FpEnv env_;
};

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
  CostArithmetic m;

  // 1. Share check: every share converted first, then added in order.
  TMoney shares[kCallDirections];
  for (std::size_t i = 0; i < inputs.Directions.size(); ++i) {
    shares[i] = ParseMoney(inputs.Directions[i].ShareText);
  }
  TExtended shareSum = Ext(shares[0]);
  for (std::size_t i = 1; i < inputs.Directions.size(); ++i) shareSum = m.Add(shareSum, Ext(shares[i]));
  m.RaiseFailures();
  if (shareSum != Ext(kFullShare)) {
    TPlanOutcome outcome;
    outcome.Kind = pkSharesNot100;
    return outcome;
  }

  // 2. Base cost.
  const TMoney minutes = ParseMoney(inputs.MinutesText);
  const TMoney fee = ParseMoney(inputs.FeeText);
  TExtended cost = m.Mul(Ext(fee), Ext(kCallTermScale));
  for (std::size_t i = 0; i < inputs.Directions.size(); ++i) {
    const TMoney price = ParseMoney(inputs.Directions[i].PriceText);
    cost = m.Add(cost, m.Mul(m.Mul(m.Div(Ext(shares[i]), Ext(kPerCent)), Ext(minutes)), Ext(price)));
  }
  TMoney c = m.Store(m.Div(cost, Ext(kCallTermScale)));

  if (!inputs.PerSecond) {
    // 3. Short calls are paid as full minutes.
    const TMoney shortShare = ParseMoney(inputs.ShortShareText);
    const TMoney k = m.Store(m.Div(m.Mul(m.Mul(Ext(shortShare), Ext(c)), kOnePercent), Ext(kMoneyOne)));
    const TMoney l = m.Store(m.Sub(Ext(c), Ext(k)));
    const TMoney seconds = ParseMoney(inputs.ShortSecondsText);
    TMoney d = m.Store(m.Div(Ext(seconds), Ext(kSecondsPerMinute)));
    if (d == 0) d = kMoneyOne;
    c = m.Store(m.Add(m.Mul(m.Div(Ext(k), Ext(d)), Ext(kMoneyOne)), Ext(l)));
  } else {
    // 4. Per-second surcharge.
    c = m.Store(m.Mul(Ext(c), kPerSecondSurcharge));
  }

  // 5.-6. Final factor; the amount.
  c = m.Store(m.Mul(Ext(c), kResultFactor));

  // 7. Roubles, converting the rate last.
  const TMoney rate = ParseMoney(inputs.RateText);
  const TMoney roubles = m.Store(m.Div(m.Mul(Ext(rate), Ext(c)), Ext(kMoneyOne)));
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
