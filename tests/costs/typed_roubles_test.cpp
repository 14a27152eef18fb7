// SPDX-License-Identifier: MIT
// The roubles of the typed rule in whole numbers against the exact engine's
// reduced fractions, on plans and usages of every kind: the same digits, and
// the same problems.
#include "costs/typed_roubles.h"

#include <gtest/gtest.h>

#include <random>

#include "pricing/typed_pricing.h"
#include "tests/test_seed.h"

namespace costs {
namespace {

using pricing::kOne;

TEST(TypedRoubles, GivesTheEnginesDigitsAndProblems) {
  std::mt19937_64 random(TestSeed(20270106));
  const auto pick = [&random](auto const& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, std::size(choices) - 1)(random)];
  };
  const auto upTo = [&random](std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(0, high)(random);
  };
  const std::array<pricing::Billing, 6> billings = {
      {{60, 60, 0}, {1, 1, 0}, {60, 1, 3}, {30, 6, 5}, {3600, 3600, 60}, {7, 13, 2}}};
  int compared = 0;
  int problems = 0;
  for (int round = 0; round < 3000; ++round) {
    pricing::BilledTerms terms;
    terms.fee = pick(std::array<std::int64_t, 5>{0, 5'100'000, 12'345, 90'000, 1'000'000'000'000'000'000});
    terms.feePeriod = random() % 3 == 0 ? pricing::FeePeriod::kDay : pricing::FeePeriod::kMonth;
    terms.billing = pick(billings);
    for (auto& price : terms.prices) price = random() % 3 == 0 ? 0 : upTo(50 * kOne);
    const int packages = static_cast<int>(random() % 4);
    for (int j = 0; j < packages; ++j) {
      pricing::Package package;
      package.minutes = static_cast<int>(1 + random() % 1000);
      for (bool& covers : package.covers) covers = random() % 2 == 0;
      package.covers[random() % pricing::kDirections] = true;
      terms.packages.push_back(package);
    }
    pricing::TypedUsage usage;
    usage.shortShare = random() % 4 == 0 ? 0 : upTo(100 * kOne);
    usage.shortSeconds = random() % 4 == 0 ? 0 : upTo(60 * kOne);
    usage.longSeconds = random() % 3 == 0 ? 0 : 60 * kOne + upTo(86'340 * kOne);
    std::int64_t left = 100 * kOne;
    for (std::size_t d = 0; d + 1 < pricing::kDirections; ++d) {
      usage.shares[d] = upTo(left);
      left -= usage.shares[d];
    }
    usage.shares.back() = left;
    // Now and then a term or a figure the engine refuses.
    if (round % 50 == 7) terms.prices[2] = -1;
    if (round % 50 == 19) usage.longSeconds = 30 * kOne;
    usage.minutes =
        pick(std::array<std::int64_t, 4>{0, upTo(1000 * kOne), upTo(100'000 * kOne), upTo(std::int64_t{1} << 62)});
    SCOPED_TRACE("round " + std::to_string(round));
    const pricing::Priced<pricing::TenThousandths> want = pricing::PriceTypedUsage(terms, usage);
    const pricing::Priced<pricing::TenThousandths> got = TypedRoubles(terms, usage);
    ASSERT_EQ(got.value, want.value);
    if (!want.ok()) {
      EXPECT_EQ(got.problem, want.problem);
      ++problems;
    }
    ++compared;
  }
  // Both kinds of outcome were met.
  EXPECT_GT(problems, 100);
  EXPECT_GT(compared - problems, 1000);
}

// Worked by hand: by the second, all talk on out_own at 0.0001 р. a
// minute, no fee; m minutes are 60 m seconds, 60 m ÷ 60 × 1 ten-thousandths.
// Half a ten-thousandth goes to the even neighbour; a package that holds
// the talk exactly leaves nothing to pay.
TEST(TypedRoubles, RoundsHalvesToEvenAndEmptiesAPackageExactly) {
  pricing::BilledTerms terms;
  terms.billing = {1, 1, 0};
  terms.prices[0] = 1;
  pricing::TypedUsage usage;
  usage.shares[0] = 100 * kOne;
  const struct {
    std::int64_t minutes;
    int packageMinutes;  // 0: none
    std::int64_t roubles;
  } cases[] = {
      {5'000, 0, 0},   // 0.5 → 0
      {15'000, 0, 2},  // 1.5 → 2
      {25'000, 0, 2},  // 2.5 → 2
      {26'000, 0, 3},  // 2.6 → 3
      {10'000, 1, 0},  // 60 s in a package of 60 s
      {30'000, 1, 2},  // 180 s, 120 beyond it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minutes);
    terms.packages.clear();
    if (c.packageMinutes > 0) terms.packages.push_back({c.packageMinutes, {true}, false});
    usage.minutes = c.minutes;
    EXPECT_EQ(TypedRoubles(terms, usage).value, std::optional<pricing::TenThousandths>(c.roubles));
    EXPECT_EQ(pricing::PriceTypedUsage(terms, usage).value, std::optional<pricing::TenThousandths>(c.roubles));
  }
}

}  // namespace
}  // namespace costs
