// SPDX-License-Identifier: MIT
// Billed plans priced from the typed usage: the short and long parts,
// billing on fractional lengths, the packages' proportional draw and the
// one rounding. Every expected figure is worked out by hand in its comment.
#include "pricing/typed_pricing.h"

#include <gtest/gtest.h>

#include <limits>

#include "pricing/amount.h"

namespace {

using pricing::BilledTerms;
using pricing::Package;
using pricing::ProblemKind;
using pricing::Quantity;
using pricing::TypedUsage;

enum Direction : std::size_t { kOutOwn, kOutOther, kOutLandline, kInOwn, kInOther, kInLandline };

Package Covering(int minutes, std::initializer_list<Direction> directions) {
  Package package;
  package.minutes = minutes;
  for (const Direction d : directions) package.covers[d] = true;
  return package;
}

TypedUsage AllTo(Direction direction, std::int64_t minutes) {
  TypedUsage usage;
  usage.minutes = minutes;
  usage.shares[direction] = 1'000'000;
  return usage;
}

std::int64_t Roubles(const BilledTerms& terms, const TypedUsage& usage) {
  const auto got = pricing::PriceTypedUsage(terms, usage);
  EXPECT_TRUE(got.ok());
  return got.value.value_or(-1);
}

TEST(TypedPricing, ShortAndLongCallsAreBilledByTheirLengths) {
  BilledTerms terms;  // by the minute
  terms.prices[kOutOther] = 20'000;
  TypedUsage usage = AllTo(kOutOther, 1'000'000);  // 100 minutes: 6000 s
  usage.shortShare = 200'000;                      // 1200 s in calls of 30 s, 40 of them billed 60
  usage.shortSeconds = 300'000;
  usage.longSeconds = 1'500'000;  // 4800 s in calls of 150 s, 32 billed 180
  // 2400 + 5760 = 8160 s at 2 a minute: 272.
  EXPECT_EQ(Roubles(terms, usage), 2'720'000);
}

TEST(TypedPricing, FractionalLengthsAreBilledWholeBlocks) {
  BilledTerms terms;
  terms.billing = {1, 1, 0};
  terms.prices[kOutOwn] = 10'000;
  TypedUsage usage = AllTo(kOutOwn, 100'000);  // 10 minutes: 600 s
  usage.shortShare = 500'000;
  usage.shortSeconds = 455'000;  // 300 s in calls of 45.5 s billed 46: 300 × 46 ÷ 45.5 = 27 600 ÷ 91
  // The long 300 s with a length of 0 are billed as they are:
  // (300 + 27 600 ÷ 91) ÷ 60 = 915 ÷ 91 = 10.0549450…
  EXPECT_EQ(Roubles(terms, usage), 100'549);

  // 60 then blocks of 20: 61.5 s is billed 80; 600 s in such calls are
  // billed 600 × 80 ÷ 61.5 = 780.4878…, at 1 a minute 13.0081300…
  terms.billing = {60, 20, 0};
  usage.shortShare = 0;
  usage.longSeconds = 615'000;
  EXPECT_EQ(Roubles(terms, usage), 130'081);
}

TEST(TypedPricing, CallsShorterThanFreeUnderCostNothing) {
  BilledTerms terms;
  terms.billing = {60, 60, 3};
  terms.prices[kInOther] = 10'000;
  TypedUsage usage = AllTo(kInOther, 10'000);  // 60 s
  usage.shortShare = 1'000'000;
  usage.shortSeconds = 29'999;  // 2.9999 s: free
  EXPECT_EQ(Roubles(terms, usage), 0);
  usage.shortSeconds = 30'000;  // 3 s billed 60: 1200 s, 20
  EXPECT_EQ(Roubles(terms, usage), 200'000);
}

TEST(TypedPricing, OverlappingPackagesDrawProportionallyInFileOrder) {
  BilledTerms terms;
  terms.billing = {1, 1, 0};
  terms.fee = 20'000;  // 2 a day, 60 for the month
  terms.feePeriod = pricing::FeePeriod::kDay;
  terms.prices[kOutOwn] = 10'000;
  terms.prices[kOutOther] = 20'000;
  terms.prices[kOutLandline] = 30'000;
  terms.packages = {Covering(50, {kOutOwn, kOutOther}), Covering(10, {kOutOther, kOutLandline})};
  TypedUsage usage;
  usage.minutes = 1'000'000;  // 6000 s: 3000, 1800 and 1200
  usage.shares[kOutOwn] = 500'000;
  usage.shares[kOutOther] = 300'000;
  usage.shares[kOutLandline] = 200'000;
  // First package, 3000 s of 4800: 3000 − 1875 = 1125, 1800 − 1125 = 675.
  // Second, 600 s of 675 + 1200 = 1875: 675 − 216 = 459, 1200 − 384 = 816.
  // 60 + (1125 + 2 × 459 + 3 × 816) ÷ 60 = 60 + 74.85.
  EXPECT_EQ(Roubles(terms, usage), 1'348'500);

  // A package that holds all it covers takes it all, also when just full.
  terms.packages = {Covering(100, {kOutOwn, kOutOther, kOutLandline})};
  EXPECT_EQ(Roubles(terms, usage), 600'000);
  // 100.0001 minutes leave 0.006 s beyond it, in proportion 0.003, 0.0018
  // and 0.0012 s: (0.003 + 0.0036 + 0.0036) ÷ 60 = 0.00017.
  usage.minutes = 1'000'001;
  EXPECT_EQ(Roubles(terms, usage), 600'002);
}

TEST(TypedPricing, TotalIsRoundedOnceTiesToEven) {
  BilledTerms terms;
  terms.billing = {1, 1, 0};
  terms.prices[kOutOwn] = 1;
  // 30 s at 0.0001 a minute is half a ten-thousandth: 0; 90 s: 2; 150 s: 2.
  EXPECT_EQ(Roubles(terms, AllTo(kOutOwn, 5'000)), 0);
  EXPECT_EQ(Roubles(terms, AllTo(kOutOwn, 15'000)), 2);
  EXPECT_EQ(Roubles(terms, AllTo(kOutOwn, 25'000)), 2);
}

TEST(TypedPricing, ManyMinutesFromOnePreparation) {
  BilledTerms terms;
  terms.prices[kOutOther] = 18'000;
  terms.packages = {Covering(600, {kOutOwn, kOutOther})};
  const pricing::TypedPricing plan(terms, AllTo(kOutOther, 0));
  // Within the package nothing; 601 minutes pay one: 1.8.
  EXPECT_EQ(plan.At(6'000'000).value, 0);
  EXPECT_EQ(plan.At(6'010'000).value, 18'000);
  EXPECT_EQ(plan.At(0).value, 0);
}

TEST(TypedPricing, WhatCannotBePricedIsAProblem) {
  BilledTerms terms;
  terms.prices[kOutOwn] = std::numeric_limits<std::int64_t>::max();
  EXPECT_TRUE(pricing::PriceTypedUsage(terms, AllTo(kOutOwn, 10'000)).ok());  // one minute: the price itself
  const auto huge = pricing::PriceTypedUsage(terms, AllTo(kOutOwn, 20'000));
  EXPECT_EQ(huge.problem, (pricing::Problem{ProblemKind::kTooLarge, Quantity::kRoubles, 0}));
  EXPECT_FALSE(huge.ok());

  const struct {
    void (*change)(TypedUsage&);
    Quantity quantity;
  } kOutOfRange[] = {
      {[](TypedUsage& u) { u.minutes = -1; }, Quantity::kUsageMinutes},
      {[](TypedUsage& u) { u.shortShare = 1'000'001; }, Quantity::kShortShare},
      {[](TypedUsage& u) { u.shortSeconds = 600'001; }, Quantity::kShortSeconds},
      {[](TypedUsage& u) { u.longSeconds = 599'999; }, Quantity::kLongSeconds},
      {[](TypedUsage& u) { u.longSeconds = 864'000'001; }, Quantity::kLongSeconds},
      {[](TypedUsage& u) { u.shares[kInOwn] = -1; }, Quantity::kShare},
  };
  for (const auto& c : kOutOfRange) {
    TypedUsage usage = AllTo(kOutOwn, 10'000);
    c.change(usage);
    const auto got = pricing::PriceTypedUsage(BilledTerms{}, usage);
    EXPECT_FALSE(got.ok());
    EXPECT_EQ(got.problem.kind, ProblemKind::kOutOfRange);
    EXPECT_EQ(got.problem.quantity, c.quantity);
  }
  terms.billing.first = 0;
  EXPECT_EQ(pricing::PriceTypedUsage(terms, AllTo(kOutOwn, 0)).problem.quantity, Quantity::kFirst);
}

TEST(Amount, IsRoublesOverTheRateTiesToEven) {
  EXPECT_EQ(pricing::AmountOfRoubles(1'721'148, 286'000).value, 60'180);  // 172.1148 ÷ 28.6 = 6.018
  EXPECT_EQ(pricing::AmountOfRoubles(1, 20'000).value, 0);                // 0.00005
  EXPECT_EQ(pricing::AmountOfRoubles(3, 20'000).value, 2);                // 0.00015
  EXPECT_EQ(pricing::AmountOfRoubles(5, 20'000).value, 2);                // 0.00025
  EXPECT_EQ(pricing::AmountOfRoubles(10'000, 30'000).value, 3'333);       // 0.33333…
  EXPECT_EQ(pricing::AmountOfRoubles(20'000, 30'000).value, 6'667);       // 0.66666…
  EXPECT_EQ(pricing::AmountOfRoubles(std::numeric_limits<std::int64_t>::max(), 1).problem.kind, ProblemKind::kTooLarge);
  EXPECT_EQ(pricing::AmountOfRoubles(1, 0).problem.quantity, Quantity::kRate);
}

}  // namespace
