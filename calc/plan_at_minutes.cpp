// SPDX-License-Identifier: MIT
// The steps of the monthly cost, the texts converted before the minutes.
//
// The integer shortcuts rest on two facts. An integer below 2^63 in
// magnitude is exact in the extended format, so a step whose exact result is
// such an integer gives that integer. A step that rounds (a division, a
// factor such as 1.18) gives the nearest integer to its exact value whenever
// the extended rounding errors, at most 2^-64 relative each, stay below the
// distance from that value to the nearest half; each shortcut bounds its
// operands so that they do, and leaves ties to the extended steps.
#include "calc/plan_at_minutes.h"

#include <cstddef>
#include <cstdint>
#include <optional>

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

// The decimals of the factors of plan_constants.h, for the shortcuts: the
// factor is num / den, the constant its nearest extended value.
constexpr TMoney kOnePercentDen = 100;
constexpr TMoney kSurchargeNum = 104;
constexpr TMoney kResultFactorNum = 118;
constexpr TMoney kFactorDen = 100;

constexpr unsigned kFailureFlags = kFlagInvalid | kFlagDivByZero | kFlagOverflow;

TExtended Ext(TMoney count) { return TExtended(count); }

// The money arithmetic of the steps. Each operation is the flagged one, so a
// failure (invalid, division by zero, overflow) is gathered; the next store
// fails on it, as the raising arithmetic would.
class CostArithmetic {
 public:
  explicit CostArithmetic(FpEnv env = {}) : env_(env) {}

  TExtended Add(TExtended a, TExtended b) { return ExtAdd(a, b, env_); }
  TExtended Sub(TExtended a, TExtended b) { return ExtSub(a, b, env_); }
  TExtended Mul(TExtended a, TExtended b) { return ExtMul(a, b, env_); }
  TExtended Div(TExtended a, TExtended b) { return ExtDiv(a, b, env_); }

  // store(...): the nearest count, ties to even; false on a failure.
  bool Store(TExtended value, TMoney& count) const {
    if (Failed()) return false;
    const std::optional<TMoney> stored = StoredCount(value);
    count = stored.value_or(0);
    return stored.has_value();
  }

  bool Failed() const { return (env_.flags & kFailureFlags) != 0; }
  FpEnv Env() const { return env_; }

 private:
  FpEnv env_;
};

std::uint64_t Magnitude(TMoney value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return value < 0 ? 0 - bits : bits;
}

// n / d to the nearest integer, ties to even; d > 0.
TMoney DivideRoundingEven(TMoney n, TMoney d) {
  TMoney q = n / d;
  const TMoney r = n % d;
  const std::uint64_t twice = 2 * Magnitude(r);
  const auto divisor = static_cast<std::uint64_t>(d);
  if (twice > divisor || (twice == divisor && (q & 1) != 0)) q += r < 0 ? -1 : 1;
  return q;
}

// n / d to the nearest integer; false at a tie. d != 0, and n / d must not
// overflow. (Flags and out-parameters here and below: an optional count
// costs a store-forwarding stall at every step.)
bool DivideRoundingNoTie(TMoney n, TMoney d, TMoney& quotient) {
  quotient = n / d;
  const TMoney r = n % d;
  const std::uint64_t twice = 2 * Magnitude(r);
  const std::uint64_t divisor = Magnitude(d);
  if (twice == divisor) return false;
  if (twice > divisor) quotient += (r < 0) != (d < 0) ? -1 : 1;
  return true;
}

bool Below(TMoney value, std::uint64_t limit) { return Magnitude(value) < limit; }

// The value one factor of plan_constants.h gives to `c`, stored. The steps
// come within 2^-62 relative of c × num / den, under 2^-7 for |c| < 2^54,
// while a value that is no tie lies 1/den or more from the nearest half.
bool FactorByCounts(TMoney c, TMoney num, TMoney& stored) {
  return Below(c, std::uint64_t{1} << 54) && DivideRoundingNoTie(c * num, kFactorDen, stored);
}

// One stored value: by its shortcut where that applies, else by the steps;
// false when the steps fail.
template <bool kShortcuts, typename Shortcut, typename Steps>
bool StoreStep(TMoney& stored, Shortcut shortcut, Steps steps) {
  if constexpr (kShortcuts) {
    if (shortcut(stored)) return true;
  }
  return steps(stored);
}

TMinuteCost Failure(TPlanOutcomeKind kind) {
  TMinuteCost cost;
  cost.Kind = kind;
  return cost;
}

}  // namespace

std::optional<TMoney> StoredCount(TExtended value) {
  FpEnv env;
  return ExtToInt64(ExtRoundToInt(value, env));
}

TPlanAtMinutes::TPlanAtMinutes(const TPlanInputs& inputs) noexcept {
  try {
    Convert(inputs);
  } catch (...) {
    // A text that does not convert.
    kind_ = pkInputError;
  }
}

void TPlanAtMinutes::Convert(const TPlanInputs& inputs) {
  CostArithmetic m;

  // 1. Share check: every share converted first, then added in order.
  TMoney shares[kCallDirections];
  for (std::size_t i = 0; i < kCallDirections; ++i) shares[i] = ParseMoney(inputs.Directions[i].ShareText);
  TExtended shareSum = Ext(shares[0]);
  for (std::size_t i = 1; i < kCallDirections; ++i) shareSum = m.Add(shareSum, Ext(shares[i]));
  if (m.Failed()) return;
  if (shareSum != Ext(kFullShare)) {
    kind_ = pkSharesNot100;
    return;
  }

  // 2. The fixed parts of the base cost. (The minutes come in between the
  // share check and the fee; a failure is the same whichever text fails.)
  const TMoney fee = ParseMoney(inputs.FeeText);
  feeTerm_ = m.Mul(Ext(fee), Ext(kCallTermScale));
  for (std::size_t i = 0; i < kCallDirections; ++i) {
    shareFractions_[i] = m.Div(Ext(shares[i]), Ext(kPerCent));
    prices_[i] = ParseMoney(inputs.Directions[i].PriceText);
  }

  perSecond_ = inputs.PerSecond;
  if (!perSecond_) {
    // 3. The short-call figures, read only for per-minute billing.
    shortShare_ = ParseMoney(inputs.ShortShareText);
    const TMoney seconds = ParseMoney(inputs.ShortSecondsText);
    TMoney d = 0;
    if (!m.Store(m.Div(Ext(seconds), Ext(kSecondsPerMinute)), d)) return;
    shortDivisor_ = d == 0 ? kMoneyOne : d;
  }
  rate_ = ParseMoney(inputs.RateText);
  env_ = m.Env();

  // The terms as counts, found in integers rather than read back from the
  // extended values: fee × 10^8 is the exact product whenever that fits
  // TMoney (a product beyond it is no multiple of 2^63), and share / 100 an
  // integer only where 100 divides the share (any other quotient below 2^57
  // lies 0.01 or more from an integer, beyond its rounding error).
  countTerms_ = !__builtin_mul_overflow(fee, kCallTermScale, &feeTermCount_);
  for (std::size_t i = 0; i < kCallDirections; ++i) {
    countTerms_ = countTerms_ && shares[i] % kPerCent == 0;
    shareCounts_[i] = shares[i] / kPerCent;
  }
  kind_ = pkResult;
}

TMinuteCost TPlanAtMinutes::At(TMoney minutes) const noexcept { return Price<true>(minutes); }
TMinuteCost TPlanAtMinutes::AtEveryStep(TMoney minutes) const noexcept { return Price<false>(minutes); }

template <bool kShortcuts>
TMinuteCost TPlanAtMinutes::Price(TMoney minutes) const noexcept {
  if (kind_ != pkResult) return Failure(kind_);
  CostArithmetic m(env_);

  // 2. Base cost: in integers every term is exact, and the quotient lies
  // below 2^37, so that the division's rounding cannot reach a half.
  TMoney c = 0;
  const bool based = StoreStep<kShortcuts>(
      c,
      [&](TMoney& base) {
        if (!countTerms_) return false;
        TMoney cost = feeTermCount_;
        for (std::size_t i = 0; i < kCallDirections; ++i) {
          TMoney term = 0;
          if (__builtin_mul_overflow(shareCounts_[i], minutes, &term) ||
              __builtin_mul_overflow(term, prices_[i], &term) || __builtin_add_overflow(cost, term, &cost)) {
            return false;
          }
        }
        base = DivideRoundingEven(cost, kCallTermScale);
        return true;
      },
      [&](TMoney& base) {
        TExtended cost = feeTerm_;
        for (std::size_t i = 0; i < kCallDirections; ++i) {
          cost = m.Add(cost, m.Mul(m.Mul(shareFractions_[i], Ext(minutes)), Ext(prices_[i])));
        }
        return m.Store(m.Div(cost, Ext(kCallTermScale)), base);
      });
  if (!based) return Failure(pkInputError);

  if (!perSecond_) {
    // 3. Short calls are paid as full minutes. k: within 2^-62 relative of
    // shortShare × c / 10^6, whose nearest half is 10^-6 away unless a tie.
    TMoney k = 0;
    TMoney l = 0;
    const bool split =
        StoreStep<kShortcuts>(
            k,
            [&](TMoney& part) {
              TMoney x = 0;
              return !__builtin_mul_overflow(shortShare_, c, &x) && Below(x, std::uint64_t{1} << 61) &&
                     DivideRoundingNoTie(x, kOnePercentDen * kMoneyOne, part);
            },
            [&](TMoney& part) {
              return m.Store(m.Div(m.Mul(m.Mul(Ext(shortShare_), Ext(c)), kOnePercent), Ext(kMoneyOne)), part);
            }) &&
        StoreStep<kShortcuts>(
            l, [&](TMoney& rest) { return !__builtin_sub_overflow(c, k, &rest); },
            [&](TMoney& rest) { return m.Store(m.Sub(Ext(c), Ext(k)), rest); });
    if (!split) return Failure(pkInputError);
    // k / d × 10^4 + l: with k × 10^4 and l × d below 2^58 the error stays
    // below a quarter of 1/(2d), the distance from a non-tie to a half.
    const bool paid = StoreStep<kShortcuts>(
        c,
        [&](TMoney& cost) {
          constexpr std::uint64_t kLimit = std::uint64_t{1} << 58;
          TMoney quotient = 0;
          if (!Below(k, kLimit / kMoneyOne) || Magnitude(l) >= kLimit / Magnitude(shortDivisor_) ||
              !DivideRoundingNoTie(k * kMoneyOne, shortDivisor_, quotient)) {
            return false;
          }
          cost = quotient + l;
          return true;
        },
        [&](TMoney& cost) {
          return m.Store(m.Add(m.Mul(m.Div(Ext(k), Ext(shortDivisor_)), Ext(kMoneyOne)), Ext(l)), cost);
        });
    if (!paid) return Failure(pkInputError);
  } else {
    // 4. Per-second surcharge.
    const TMoney base = c;
    const bool surcharged = StoreStep<kShortcuts>(
        c, [&](TMoney& cost) { return FactorByCounts(base, kSurchargeNum, cost); },
        [&](TMoney& cost) { return m.Store(m.Mul(Ext(base), kPerSecondSurcharge), cost); });
    if (!surcharged) return Failure(pkInputError);
  }

  // 5.-6. Final factor; the amount.
  TMoney amount = 0;
  const bool finished = StoreStep<kShortcuts>(
      amount, [&](TMoney& cost) { return FactorByCounts(c, kResultFactorNum, cost); },
      [&](TMoney& cost) { return m.Store(m.Mul(Ext(c), kResultFactor), cost); });
  if (!finished) return Failure(pkInputError);

  // 7. Roubles: an exact product, its quotient below 2^50, so that the
  // division's rounding cannot reach a half.
  TMoney roubles = 0;
  const bool converted = StoreStep<kShortcuts>(
      roubles,
      [&](TMoney& sum) {
        TMoney product = 0;
        if (__builtin_mul_overflow(rate_, amount, &product)) return false;
        sum = DivideRoundingEven(product, kMoneyOne);
        return true;
      },
      [&](TMoney& sum) { return m.Store(m.Div(m.Mul(Ext(rate_), Ext(amount)), Ext(kMoneyOne)), sum); });
  if (!converted) return Failure(pkInputError);

  TMinuteCost cost;
  cost.Kind = pkResult;
  cost.Amount = amount;
  cost.Roubles = roubles;
  return cost;
}

}  // namespace calc
