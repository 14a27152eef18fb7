// SPDX-License-Identifier: MIT
// Billed plans priced call by call: packages, carried pools, daily fees,
// the one rounding a month, and the problems. Every expected figure is
// worked out by hand in its comment.
#include "pricing/call_log_pricing.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "pricing/billed_seconds.h"

namespace {

using pricing::BilledTerms;
using pricing::FeePeriod;
using pricing::MonthIndex;
using pricing::Package;
using pricing::PricedCall;
using pricing::ProblemKind;
using pricing::Quantity;

enum Direction : std::uint8_t { kOutOwn, kOutOther, kOutLandline, kInOwn, kInOther, kInLandline };

constexpr MonthIndex Month(int year, int month) { return year * 12 + month - 1; }

Package Covering(int minutes, std::initializer_list<Direction> directions, bool carryOver = false) {
  Package package;
  package.minutes = minutes;
  for (const Direction d : directions) package.covers[d] = true;
  package.carryOver = carryOver;
  return package;
}

// Calls by month from `first` on, consecutive.
class Log {
 public:
  explicit Log(MonthIndex first) : first_(first) {}
  Log& Month(std::vector<PricedCall> calls) {
    calls_.push_back(std::move(calls));
    return *this;
  }
  pricing::Priced<pricing::CallLogCost> Price(const BilledTerms& terms) const {
    std::vector<pricing::MonthCalls> months;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
      months.push_back({first_ + static_cast<MonthIndex>(i), calls_[i]});
    }
    return pricing::PriceCallLog(terms, months);
  }

 private:
  MonthIndex first_;
  std::vector<std::vector<PricedCall>> calls_;
};

std::vector<std::int64_t> MonthCosts(const pricing::Priced<pricing::CallLogCost>& cost) {
  return cost.ok() ? cost.value->monthCosts : std::vector<std::int64_t>{};
}

TEST(CallLogPricing, PackageEmptiedInACallPaysOnlyBeyondIt) {
  BilledTerms terms;
  terms.billing = {60, 1, 0};
  terms.prices[kOutOwn] = 12'000;  // 1.2 a minute
  terms.packages = {Covering(2, {kOutOwn})};
  // 50 s is billed 60 (60 of 120 left); 100 s draws the other 60 and pays
  // 40: 1.2 × 40 ÷ 60 = 0.8; 10 s is billed 60 and pays it all: 1.2.
  const auto cost = Log(Month(2024, 3)).Month({{kOutOwn, 50}, {kOutOwn, 100}, {kOutOwn, 10}}).Price(terms);
  ASSERT_TRUE(cost.ok());
  EXPECT_EQ(MonthCosts(cost), (std::vector<std::int64_t>{20'000}));
  EXPECT_EQ(cost.value->roubles, 20'000);
}

TEST(CallLogPricing, PackagesCoveringOneDirectionAreDrawnInFileOrder) {
  BilledTerms terms;
  terms.fee = 1'000'000;  // 100
  terms.prices[kOutOther] = 20'000;
  terms.prices[kOutLandline] = 30'000;
  terms.packages = {Covering(1, {kOutOther}), Covering(2, {kOutOther, kOutLandline})};
  // 60 s to another mobile empties the first package; 120 s to a landline
  // empties the second; 61 s to another mobile is billed 120 and pays it:
  // 2 × 120 ÷ 60 = 4. Drawn from the second package first, the landline
  // call would pay 60 s (3) too.
  const auto cost = Log(Month(2024, 3)).Month({{kOutOther, 60}, {kOutLandline, 120}, {kOutOther, 61}}).Price(terms);
  EXPECT_EQ(MonthCosts(cost), (std::vector<std::int64_t>{1'040'000}));
}

TEST(CallLogPricing, CarriedSecondsComeFirstAndLastOneMonth) {
  BilledTerms terms;
  terms.fee = 50'000;  // 5
  terms.billing = {1, 1, 0};
  terms.prices[kInOther] = 10'000;
  terms.packages = {Covering(2, {kInOther}, true)};
  // January: 30 of 120 s, 90 carried.
  // February: 100 s takes the carried 90, then 10 of its own: 110 carried
  //   (own seconds first would carry 20).
  // March: 170 s takes the carried 110 and 60 of its own: 60 carried.
  // April, no calls: its 120 carried, March's 60 lapse.
  // May: 250 s takes the carried 120 and its own 120 and pays 10 s:
  //   10 ÷ 60 = 0.16666…, 5.1667 with the fee.
  const auto cost = Log(Month(2024, 1))
                        .Month({{kInOther, 30}})
                        .Month({{kInOther, 100}})
                        .Month({{kInOther, 170}})
                        .Month({})
                        .Month({{kInOther, 250}})
                        .Price(terms);
  ASSERT_TRUE(cost.ok());
  EXPECT_EQ(MonthCosts(cost), (std::vector<std::int64_t>{50'000, 50'000, 50'000, 50'000, 51'667}));
  EXPECT_EQ(cost.value->roubles, 50'333);  // 251 667 ÷ 5 = 50 333.4
}

TEST(CallLogPricing, WithoutCarryOverLeftoversLapse) {
  BilledTerms terms;
  terms.billing = {1, 1, 0};
  terms.prices[kInOther] = 10'000;
  terms.packages = {Covering(2, {kInOther})};
  // February's 240 s has only its own 120: pays 120 s, 2.
  const auto cost = Log(Month(2024, 1)).Month({{kInOther, 30}}).Month({{kInOther, 240}}).Price(terms);
  EXPECT_EQ(MonthCosts(cost), (std::vector<std::int64_t>{0, 20'000}));
}

TEST(CallLogPricing, DailyFeeCountsTheDaysOfEachMonth) {
  BilledTerms terms;
  terms.fee = 100'000;  // 10 a day
  terms.feePeriod = FeePeriod::kDay;
  const struct {
    MonthIndex month;
    std::int64_t cost;
  } kMonths[] = {{Month(2023, 2), 2'800'000}, {Month(2024, 2), 2'900'000}, {Month(1900, 2), 2'800'000},
                 {Month(2000, 2), 2'900'000}, {Month(2024, 4), 3'000'000}, {Month(2024, 11), 3'000'000},
                 {Month(2024, 1), 3'100'000}, {Month(2024, 12), 3'100'000}};
  for (const auto& m : kMonths) {
    EXPECT_EQ(MonthCosts(Log(m.month).Month({}).Price(terms)), (std::vector<std::int64_t>{m.cost})) << m.month;
  }
  // 1.5 a day over January to March 2024: 46.5, 43.5, 46.5; 45.5 on average.
  terms.fee = 15'000;
  const auto quarter = Log(Month(2024, 1)).Month({}).Month({}).Month({}).Price(terms);
  ASSERT_TRUE(quarter.ok());
  EXPECT_EQ(quarter.value->monthCosts, (std::vector<std::int64_t>{465'000, 435'000, 465'000}));
  EXPECT_EQ(quarter.value->roubles, 455'000);
}

TEST(CallLogPricing, MonthIsRoundedOnceTiesToEven) {
  BilledTerms terms;
  terms.billing = {1, 1, 0};
  terms.prices[kOutOwn] = 1;  // 0.0001 a minute
  // 30 s: 0.5 of a ten-thousandth, 0; 90 s: 1.5, 2; 150 s: 2.5, 2; two
  // calls of 30 s: 1, where each rounded alone would give 0.
  const auto cost = Log(Month(2024, 1))
                        .Month({{kOutOwn, 30}})
                        .Month({{kOutOwn, 90}})
                        .Month({{kOutOwn, 150}})
                        .Month({{kOutOwn, 30}, {kOutOwn, 30}})
                        .Price(terms);
  EXPECT_EQ(MonthCosts(cost), (std::vector<std::int64_t>{0, 2, 2, 1}));
  // With a fee of 0.0001 the 30 s make 1.5: 2, not the fee and 0.
  terms.fee = 1;
  EXPECT_EQ(MonthCosts(Log(Month(2024, 1)).Month({{kOutOwn, 30}}).Price(terms)), (std::vector<std::int64_t>{2}));
}

TEST(CallLogPricing, AverageOfTheMonthsIsRoundedTiesToEven) {
  BilledTerms terms;
  terms.billing = {1, 1, 0};
  terms.prices[kOutOwn] = 1;
  // 60 s costs 1, 120 s costs 2: (1 + 0) ÷ 2 = 0.5 gives 0, (1 + 2) ÷ 2 =
  // 1.5 gives 2.
  EXPECT_EQ(Log(Month(2024, 1)).Month({{kOutOwn, 60}}).Month({}).Price(terms).value->roubles, 0);
  EXPECT_EQ(Log(Month(2024, 1)).Month({{kOutOwn, 60}}).Month({{kOutOwn, 120}}).Price(terms).value->roubles, 2);
}

TEST(CallLogPricing, FreeShortCallsDrawNothing) {
  BilledTerms terms;
  terms.billing = {60, 60, 3};
  terms.prices[kOutOther] = 18'000;
  terms.packages = {Covering(1, {kOutOther})};
  // 2 s is free and leaves the package whole for 40 s (billed 60); 61 s is
  // billed 120 and pays it: 1.8 × 2 = 3.6.
  const auto cost = Log(Month(2024, 1)).Month({{kOutOther, 2}, {kOutOther, 40}, {kOutOther, 61}}).Price(terms);
  EXPECT_EQ(MonthCosts(cost), (std::vector<std::int64_t>{36'000}));
}

struct ProblemCase {
  const char* name;
  BilledTerms terms;
  std::vector<pricing::MonthCalls> months;
  pricing::Problem problem;
};

const std::vector<PricedCall> kNoCalls;
const std::vector<PricedCall> kLongCall{{kOutOwn, 1'000'000}};
const std::vector<PricedCall> kBeyondLongest{{kOutOwn, pricing::kMaxCallSeconds + 1}};
const std::vector<PricedCall> kSeventhDirection{{6, 10}};

BilledTerms With(void (*change)(BilledTerms&)) {
  BilledTerms terms;
  change(terms);
  return terms;
}

TEST(CallLogPricing, WhatCannotBePricedIsAProblem) {
  const MonthIndex march = Month(2024, 3);
  const ProblemCase kCases[] = {
      {"no months", {}, {}, {ProblemKind::kBadInput, Quantity::kMonths, 0}},
      {"a gap", {}, {{march, kNoCalls}, {march + 2, kNoCalls}}, {ProblemKind::kBadInput, Quantity::kMonths, march + 2}},
      {"a seventh direction",
       {},
       {{march, kSeventhDirection}},
       {ProblemKind::kBadInput, Quantity::kCallDirection, march}},
      {"a call beyond the longest",
       {},
       {{march, kBeyondLongest}},
       {ProblemKind::kTooLarge, Quantity::kCallSeconds, march}},
      {"a charge beyond the count",
       With([](BilledTerms& t) { t.prices[kOutOwn] = std::numeric_limits<std::int64_t>::max(); }),
       {{march, kLongCall}},
       {ProblemKind::kTooLarge, Quantity::kMonthCost, march}},
      {"a daily fee beyond the count",
       With([](BilledTerms& t) {
         t.fee = std::numeric_limits<std::int64_t>::max() / 30;
         t.feePeriod = FeePeriod::kDay;
       }),
       {{march, kNoCalls}},
       {ProblemKind::kTooLarge, Quantity::kMonthCost, march}},
      {"fee and charges beyond the count",
       With([](BilledTerms& t) {
         t.fee = std::numeric_limits<std::int64_t>::max();
         t.prices[kOutOwn] = 60;
       }),
       {{march, kLongCall}},
       {ProblemKind::kTooLarge, Quantity::kMonthCost, march}},
      {"a negative fee",
       With([](BilledTerms& t) { t.fee = -1; }),
       {{march, kNoCalls}},
       {ProblemKind::kOutOfRange, Quantity::kFee, 0}},
      {"a negative price",
       With([](BilledTerms& t) { t.prices[kInLandline] = -1; }),
       {{march, kNoCalls}},
       {ProblemKind::kOutOfRange, Quantity::kPrice, kInLandline}},
      {"first 0",
       With([](BilledTerms& t) { t.billing.first = 0; }),
       {{march, kNoCalls}},
       {ProblemKind::kOutOfRange, Quantity::kFirst, 0}},
      {"next 3601",
       With([](BilledTerms& t) { t.billing.next = 3601; }),
       {{march, kNoCalls}},
       {ProblemKind::kOutOfRange, Quantity::kNext, 0}},
      {"free under 61",
       With([](BilledTerms& t) { t.billing.freeUnder = 61; }),
       {{march, kNoCalls}},
       {ProblemKind::kOutOfRange, Quantity::kFreeUnder, 0}},
      {"a package of 0 minutes",
       With([](BilledTerms& t) {
         t.packages = {Covering(1, {kOutOwn}), Covering(0, {kOutOwn})};
       }),
       {{march, kNoCalls}},
       {ProblemKind::kOutOfRange, Quantity::kPackageMinutes, 1}},
      {"a package covering nothing",
       With([](BilledTerms& t) { t.packages = {Covering(1, {})}; }),
       {{march, kNoCalls}},
       {ProblemKind::kOutOfRange, Quantity::kPackageCovers, 0}},
  };
  for (const ProblemCase& c : kCases) {
    const auto cost = pricing::PriceCallLog(c.terms, c.months);
    EXPECT_FALSE(cost.ok()) << c.name;
    EXPECT_EQ(cost.problem, c.problem) << c.name;
  }
}

TEST(CallLogPricing, LargestFiguresThatFitArePriced) {
  BilledTerms terms;
  terms.fee = std::numeric_limits<std::int64_t>::max() - 2;
  terms.prices[kOutOwn] = 60;
  terms.billing = {1, 1, 0};
  // 2 s cost 60 × 2 ÷ 60 = 2 ten-thousandths, which brings the fee to the
  // largest count.
  const std::vector<PricedCall> twoSeconds{{kOutOwn, 2}};
  const std::vector<pricing::MonthCalls> months{{Month(2024, 1), twoSeconds}};
  const auto cost = pricing::PriceCallLog(terms, months);
  ASSERT_TRUE(cost.ok());
  EXPECT_EQ(cost.value->roubles, std::numeric_limits<std::int64_t>::max());
}

}  // namespace
