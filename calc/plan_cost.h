// SPDX-License-Identifier: MIT
#ifndef CALC_PLAN_COST_H
#define CALC_PLAN_COST_H

#include <array>
#include <cstddef>
#include <string>

#include "calc/money.h"

namespace calc {

// One call direction as typed: per cent of all talk time, price per minute.
struct TCallDirection {
  std::string ShareText;
  std::string PriceText;
};

// Three outgoing and three incoming.
inline constexpr std::size_t kCallDirections = 6;

// The texts of the plan's figure fields, unconverted (UTF-8), and the billing
// mode. Directions: three outgoing, then three incoming, in window order.
struct TPlanInputs {
  std::string FeeText;
  std::array<TCallDirection, kCallDirections> Directions;
  std::string MinutesText;
  std::string ShortShareText;
  std::string ShortSecondsText;
  std::string RateText;
  bool PerSecond = false;
};

enum TPlanOutcomeKind {
  pkSharesNot100,  // the six shares do not add up to exactly 100
  pkInputError,    // a text does not convert, or a stored value is out of range
  pkResult,        // Amount and Roubles hold the monthly cost
};

struct TPlanOutcome {
  TPlanOutcomeKind Kind = pkInputError;
  TMoney Amount = 0;        // conventional units; 0 unless pkResult
  TMoney Roubles = 0;       // Amount at the exchange rate; 0 unless pkResult
  std::string AmountText;   // "6,018 $."; empty unless pkResult
  std::string RoublesText;  // "172,1148 р."; empty unless pkResult
};

// The monthly cost of a plan. Pure: depends only on `inputs` and the decimal
// separator, and never throws; every failure becomes pkInputError.
TPlanOutcome CalculatePlanCost(const TPlanInputs& inputs) noexcept;

}  // namespace calc

#endif  // CALC_PLAN_COST_H
