// SPDX-License-Identifier: MIT
#ifndef CALC_PLAN_AT_MINUTES_H
#define CALC_PLAN_AT_MINUTES_H

// One plan priced at many counts of minutes: its texts converted once, then
// at each count only the steps the minutes reach. Every count gives, bit for
// bit, what CalculatePlanCost gives with that count as the minutes text.

#include <array>

#include "calc/float80.h"
#include "calc/money.h"
#include "calc/plan_cost.h"

namespace calc {

// A plan's cost at one count of minutes: TPlanOutcome without its texts.
struct TMinuteCost {
  TPlanOutcomeKind Kind = pkInputError;
  TMoney Amount = 0;   // 0 unless pkResult
  TMoney Roubles = 0;  // 0 unless pkResult
  friend bool operator==(const TMinuteCost&, const TMinuteCost&) = default;
};

class TPlanAtMinutes {
 public:
  // Converts every text of `inputs` but MinutesText; never throws.
  explicit TPlanAtMinutes(const TPlanInputs& inputs) noexcept;

  // pkResult when the texts convert and the shares add up to 100; else what
  // every count of minutes gives.
  TPlanOutcomeKind Kind() const { return kind_; }

  // The cost at `minutes` (a count: kMoneyOne a minute). Where a step's
  // value is an integer that the extended format holds exactly, or provably
  // rounds the same, it is computed in integers; elsewhere as AtEveryStep.
  TMinuteCost At(TMoney minutes) const noexcept;
  // The same with every step in the extended arithmetic: what the shortcuts
  // must agree with.
  TMinuteCost AtEveryStep(TMoney minutes) const noexcept;

 private:
  template <bool kShortcuts>
  TMinuteCost Price(TMoney minutes) const noexcept;
  void Convert(const TPlanInputs& inputs);

  TPlanOutcomeKind kind_ = pkInputError;
  FpEnv env_;                                                // the flags the conversion raised
  std::array<TExtended, kCallDirections> shareFractions_{};  // share / 100
  TExtended feeTerm_;                                        // fee × 10^8
  std::array<TMoney, kCallDirections> prices_{};
  TMoney shortShare_ = 0;
  TMoney shortDivisor_ = kMoneyOne;  // the stored short-call seconds / 60, or 1
  TMoney rate_ = 0;
  bool perSecond_ = false;
  // The share fractions and the fee term as counts, when all are integers.
  bool countTerms_ = false;
  std::array<TMoney, kCallDirections> shareCounts_{};
  TMoney feeTermCount_ = 0;
};

// The store rule without raising: the nearest count, ties to even, or
// nothing when it lies outside TMoney.
std::optional<TMoney> StoredCount(TExtended value);

}  // namespace calc

#endif  // CALC_PLAN_AT_MINUTES_H
