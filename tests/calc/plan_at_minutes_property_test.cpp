// SPDX-License-Identifier: MIT
// A plan priced at many counts of minutes, by the integer shortcuts and by
// every extended step, against CalculatePlanCost with the count as its
// minutes text: random plans, figures across the whole TMoney range and next
// to the edges of the integer shortcuts (ties, 2^54, 2^58, 2^61, 2^63), both
// billing modes, short-call figures at their edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calc/plan_at_minutes.h"
#include "calc/plan_cost.h"
#include "tests/scoped_decimal_separator.h"

namespace calc {

void PrintTo(const TMinuteCost& cost, std::ostream* out) {
  *out << "{kind " << cost.Kind << ", " << cost.Amount << ", " << cost.Roubles << "}";
}

namespace {

using Random = std::mt19937_64;
using testing::ScopedDecimalSeparator;

constexpr TMoney kMin = std::numeric_limits<TMoney>::min();
constexpr TMoney kMax = std::numeric_limits<TMoney>::max();

TMoney Between(Random& random, TMoney low, TMoney high) {
  return std::uniform_int_distribution<TMoney>(low, high)(random);
}

bool OneIn(Random& random, int n) { return std::uniform_int_distribution<int>(0, n - 1)(random) == 0; }

TMoney Signed(Random& random, TMoney magnitude) { return OneIn(random, 2) ? -magnitude : magnitude; }

// A count of any size: evenly over its number of bits, next to a power of
// two now and then, either end of the range.
TMoney AnyCount(Random& random) {
  switch (Between(random, 0, 5)) {
    case 0: return OneIn(random, 2) ? kMin : kMax;
    case 1: {
      const TMoney power = TMoney{1} << Between(random, 0, 62);
      return Signed(random, power + Between(random, -3, 3));
    }
    default: {
      const auto bits = static_cast<int>(Between(random, 1, 63));
      return Signed(random, Between(random, 0, bits == 63 ? kMax : (TMoney{1} << bits) - 1));
    }
  }
}

// A count a plan file would hold: a few units with up to four decimals,
// often round.
TMoney SmallCount(Random& random, TMoney units) {
  const TMoney count = Between(random, 0, units * kMoneyOne);
  switch (Between(random, 0, 3)) {
    case 0: return count / kMoneyOne * kMoneyOne;
    case 1: return count / 100 * 100;
    default: return count;
  }
}

TMoney Figure(Random& random, TMoney units) {
  if (OneIn(random, 4)) return AnyCount(random);
  if (OneIn(random, 10)) return -SmallCount(random, units);
  return SmallCount(random, units);
}

// Shares adding up to 100 (of every kind: whole, two decimals, four, some
// far beyond 100 that cancel), now and then not.
void SetShares(Random& random, TPlanInputs& inputs) {
  TMoney left = 100 * kMoneyOne;
  for (std::size_t i = 0; i + 1 < kCallDirections; ++i) {
    TMoney share = 0;
    if (OneIn(random, 8)) {
      share = AnyCount(random) / 4;
    } else if (left > 0) {
      share = SmallCount(random, left / kMoneyOne);
    }
    inputs.Directions[i].ShareText = MoneyToText(share);
    left -= share;
  }
  if (OneIn(random, 20)) left += Between(random, -2, 2);
  inputs.Directions[kCallDirections - 1].ShareText = MoneyToText(left);
}

// Short-call seconds: the edges of the stored divisor (0 and 60 give 1,
// 0.006 gives one count, negative ones) and any.
TMoney ShortSeconds(Random& random) {
  const TMoney edges[] = {0, 60 * kMoneyOne, 25 * kMoneyOne, -6 * kMoneyOne, 120 * kMoneyOne, 60, -60, 30, 90};
  if (OneIn(random, 2)) return edges[Between(random, 0, std::ssize(edges) - 1)];
  return Figure(random, 60);
}

TPlanInputs RandomPlan(Random& random) {
  TPlanInputs inputs;
  SetShares(random, inputs);
  inputs.FeeText =
      MoneyToText(OneIn(random, 6) ? Signed(random, TMoney{1} << Between(random, 48, 62)) : Figure(random, 50));
  for (TCallDirection& direction : inputs.Directions) {
    direction.PriceText = MoneyToText(OneIn(random, 30) ? 9'000'000'000'000 * kMoneyOne : Figure(random, 2));
  }
  const TMoney shortShares[] = {0, 50 * kMoneyOne, 100 * kMoneyOne, 150 * kMoneyOne, 20 * kMoneyOne};
  inputs.ShortShareText = MoneyToText(OneIn(random, 2) ? shortShares[Between(random, 0, std::ssize(shortShares) - 1)]
                                                       : Figure(random, 100));
  inputs.ShortSecondsText = MoneyToText(ShortSeconds(random));
  inputs.RateText = MoneyToText(Figure(random, 100));
  inputs.PerSecond = OneIn(random, 2);
  // Now and then a text that does not convert, where it is read or not.
  if (OneIn(random, 40)) inputs.ShortSecondsText = "x";
  if (OneIn(random, 60)) inputs.FeeText = "1e30";
  return inputs;
}

// Whole minutes from 0, then counts of any size.
std::vector<TMoney> MinuteCounts(Random& random) {
  std::vector<TMoney> counts;
  for (TMoney m = 0; m <= 120; ++m) counts.push_back(m * kMoneyOne);
  for (int i = 0; i < 60; ++i) counts.push_back(OneIn(random, 2) ? AnyCount(random) : Between(random, 0, 10'000'000));
  return counts;
}

TMinuteCost Reference(TPlanInputs inputs, TMoney minutes) {
  inputs.MinutesText = MoneyToText(minutes);
  const TPlanOutcome outcome = CalculatePlanCost(inputs);
  TMinuteCost cost;
  cost.Kind = outcome.Kind;
  cost.Amount = outcome.Amount;
  cost.Roubles = outcome.Roubles;
  return cost;
}

std::string Describe(const TPlanInputs& inputs) {
  std::string text = "fee " + inputs.FeeText + (inputs.PerSecond ? ", per second" : ", per minute") + "; shares";
  for (const TCallDirection& direction : inputs.Directions) text += " " + direction.ShareText;
  text += "; prices";
  for (const TCallDirection& direction : inputs.Directions) text += " " + direction.PriceText;
  return text + "; short " + inputs.ShortShareText + " % of " + inputs.ShortSecondsText + " s; rate " + inputs.RateText;
}

TEST(PlanAtMinutes, AgreesWithCalculatePlanCostBitForBit) {
  const ScopedDecimalSeparator point('.');
  constexpr std::uint64_t kSeed = 20261231;
  std::cout << "seed " << kSeed << "\n";
  Random random(kSeed);
  int priced = 0;
  for (int p = 0; p < 3000; ++p) {
    const TPlanInputs inputs = RandomPlan(random);
    const TPlanAtMinutes plan(inputs);
    for (const TMoney minutes : MinuteCounts(random)) {
      const TMinuteCost want = Reference(inputs, minutes);
      ASSERT_EQ(plan.At(minutes), want) << "plan " << p << ": " << Describe(inputs) << "; minutes " << minutes;
      ASSERT_EQ(plan.AtEveryStep(minutes), want) << "plan " << p << ": " << Describe(inputs) << "; minutes " << minutes;
      priced += want.Kind == pkResult ? 1 : 0;
    }
  }
  // Most plans must reach a result, or the test would check little.
  EXPECT_GT(priced, 3000 * 181 / 3);
}

// Plans at the edges the random ones seldom reach, each at one count of
// minutes, with the outcome written out.
struct EdgeCase {
  const char* what;
  const char* fee;
  const char* shortShare;
  const char* shortSeconds;
  bool perSecond;
  TMinuteCost want;
};

TEST(PlanAtMinutes, GivesTheOutcomeAtTheEdgesOfTheShortcuts) {
  const ScopedDecimalSeparator point('.');
  const EdgeCase cases[] = {
      // c = 2^62, k = -1.5c: c - k lies outside TMoney (though with d = -1
      // minute, k / d + c - k would not).
      {"the uncounted part overflows", "461168601842738.7904", "-150", "-60", false, {pkInputError, 0, 0}},
      // c = 3, k = 50 % of it = 1.5 exactly, to even: 2; d = 0.5 minute.
      {"the short part at a tie", "0.0003", "50", "30", false, {pkResult, 6, 6}},
      // Texts that per-second billing does not read.
      {"short-call texts unread", "0.0003", "x", "y", true, {pkResult, 4, 4}},
      {"a fee out of range", "1e30", "0", "0", false, {pkInputError, 0, 0}},
  };
  for (const EdgeCase& edge : cases) {
    SCOPED_TRACE(edge.what);
    TPlanInputs inputs;
    for (TCallDirection& direction : inputs.Directions) direction = {"0", "0"};
    inputs.Directions[0].ShareText = "100";
    inputs.FeeText = edge.fee;
    inputs.ShortShareText = edge.shortShare;
    inputs.ShortSecondsText = edge.shortSeconds;
    inputs.RateText = "1";
    inputs.PerSecond = edge.perSecond;
    EXPECT_EQ(TPlanAtMinutes(inputs).At(0), edge.want);
    EXPECT_EQ(TPlanAtMinutes(inputs).AtEveryStep(0), edge.want);
    EXPECT_EQ(Reference(inputs, 0), edge.want);
  }
}

}  // namespace
}  // namespace calc
