// SPDX-License-Identifier: MIT
// The chart's figures without a window: the cheapest ranges found from a few
// prices per plan against pricing every plan at every minute, the work an
// edit of one plan among 50 000 takes, the drawn plans and their colours,
// and the axis ticks.
#include "compare/document/cost_curves.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "compare/document/drawn_plans.h"
#include "compare/document/ranking.h"
#include "compare/widgets/axis_ticks.h"
#include "compare/widgets/line_colours.h"
#include "costs/cheapest.h"
#include "plans/work_sharing.h"
#include "tests/test_seed.h"

namespace costs {

void PrintTo(const MinuteRange& range, std::ostream* out) {
  *out << range.from << "-" << range.to << ": " << (range.plan ? std::to_string(*range.plan) : "none");
}

}  // namespace costs

namespace compare {
namespace {

plans::Figure Figure(std::string text) { return plans::Figure{std::move(text), {}}; }

// A checked document of `file` whose figures are all figures and whose
// shares add up to 100.
DocumentCheck Checked(plans::PlanFile file) {
  DocumentCheck check;
  check.sharesTotal = 100 * calc::kMoneyOne;
  check.rows.resize(file.plans.size());
  for (std::size_t i = 0; i < file.plans.size(); ++i) check.rowOfPlan.push_back(i);
  check.file = std::move(file);
  return check;
}

plans::PlanFile UsageFile(std::array<const char*, calc::kCallDirections> shares, const char* shortShare,
                          const char* shortSeconds) {
  plans::PlanFile file;
  file.rate = Figure("28.6");
  file.usage.minutes = Figure("100");
  for (std::size_t i = 0; i < shares.size(); ++i) file.usage.shares[i] = Figure(shares[i]);
  file.usage.shortShare = Figure(shortShare);
  file.usage.shortSeconds = Figure(shortSeconds);
  return file;
}

plans::Plan MakePlan(std::string name, std::string fee, bool perSecond, std::array<std::string, 6> prices) {
  plans::Plan plan;
  plan.name = std::move(name);
  plan.fee = Figure(std::move(fee));
  plan.perSecond = perSecond;
  for (std::size_t i = 0; i < prices.size(); ++i) plan.prices[i] = Figure(prices[i]);
  return plan;
}

// Few distinct figures, so that plans tie and cross; now and then a price
// below 0 (a cost that may fall with the minutes) or one out of the money
// range (no cost at all), and a usage under which costs may fall.
TEST(CostCurvesTest, RangesAreThoseOfPricingEveryPlanAtEveryMinute) {
  std::mt19937 random(TestSeed(20261231));
  const auto pick = [&random](auto const& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, std::size(choices) - 1)(random)];
  };
  const char* const fees[] = {"0", "1", "2.5", "5", "10", "12.3456"};
  const char* const prices[] = {"0", "0.01", "0.05", "0.1", "0.14", "0.3", "0.05", "0", "-0.02", "1e30"};
  const std::array<const char*, 6> usualShares = {"40", "15", "5", "25", "10", "5"};
  const std::array<const char*, 6> negativeShares = {"-10", "60", "20", "10", "10", "10"};
  const char* const shortShares[] = {"0", "20", "99.5", "100", "150"};
  const char* const shortSeconds[] = {"0", "10", "25", "60", "120"};
  const int upTos[] = {0, 1, 7, 60, 333, 1000};
  for (int round = 0; round < 60; ++round) {
    plans::PlanFile file =
        UsageFile(round % 10 == 9 ? negativeShares : usualShares, pick(shortShares), pick(shortSeconds));
    const int count = std::uniform_int_distribution(1, 12)(random);
    for (int i = 0; i < count; ++i) {
      std::array<std::string, 6> planPrices;
      for (std::string& price : planPrices) price = round % 3 == 0 ? pick(prices) : pick(std::span(prices, 6));
      file.plans.push_back(MakePlan("p" + std::to_string(i), pick(fees), random() % 2 == 0, planPrices));
    }
    const int upTo = pick(upTos);
    SCOPED_TRACE("round " + std::to_string(round) + ", up to " + std::to_string(upTo));
    // Every other round with the plans priced on three threads, on any machine.
    const plans::ScopedThreadCount threads(round % 2 == 0 ? 1 : 3);
    CostCurves curves;
    curves.update(Checked(file), upTo);
    EXPECT_EQ(curves.ranges(), costs::CheapestByMinutes(file, upTo));
  }
}

// Billed plans among old ones: each billing of the common kinds, fees by
// the month and the day, packages that overlap and run out within the
// chart; the chart's search finds what pricing every plan at every minute
// finds, by roubles then amount.
TEST(CostCurvesTest, RangesWithBilledPlansAreThoseOfPricingEveryPlanAtEveryMinute) {
  std::mt19937 random(TestSeed(20270104));
  const auto pick = [&random](auto const& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, std::size(choices) - 1)(random)];
  };
  const char* const fees[] = {"0", "5", "9", "300", "510"};
  const char* const prices[] = {"0", "0.01", "0.05", "0.14", "1.5", "1.8", "3"};
  const std::array<std::array<const char*, 3>, 4> billings = {
      {{"60", "60", "0"}, {"1", "1", "0"}, {"60", "1", "3"}, {"30", "6", "5"}}};
  const char* const packageMinutes[] = {"1", "50", "100", "600"};
  for (int round = 0; round < 40; ++round) {
    plans::PlanFile file = UsageFile({"40", "15", "5", "25", "10", "5"}, pick(std::array{"0", "10", "50"}),
                                     pick(std::array{"0", "25", "45"}));
    const int count = std::uniform_int_distribution(1, 8)(random);
    for (int i = 0; i < count; ++i) {
      std::array<std::string, 6> planPrices;
      for (std::string& price : planPrices) price = pick(prices);
      plans::Plan plan = MakePlan("p" + std::to_string(i), pick(fees), false, planPrices);
      if (random() % 3 != 0) {
        const auto& billing = pick(billings);
        plan.billing = plans::Billing{Figure(billing[0]), Figure(billing[1]), Figure(billing[2]), {}};
        plan.feePeriod = random() % 4 == 0 ? plans::FeePeriod::kDay : plans::FeePeriod::kMonth;
        const int packages = std::uniform_int_distribution(0, 2)(random);
        for (int j = 0; j < packages; ++j) {
          plans::Package package;
          package.minutes = Figure(pick(packageMinutes));
          for (bool& covers : package.covers) covers = random() % 2 == 0;
          package.covers[static_cast<std::size_t>(j)] = true;
          plan.packages.push_back(package);
        }
      }
      file.plans.push_back(std::move(plan));
    }
    const int upTo = pick(std::array{0, 7, 333, 1000});
    SCOPED_TRACE("round " + std::to_string(round) + ", up to " + std::to_string(upTo));
    CostCurves curves;
    curves.update(Checked(file), upTo);
    EXPECT_EQ(curves.ranges(), costs::CheapestByMinutes(file, upTo));
  }
}

// 50 000 plans, all different: 1 $ a month and 0,0001 $ more for each,
// and 0,2 $ a minute; plan 1 costs 10 $ a month only. Up to 50 minutes
// (0,236 $ a minute with the 18 %) plan 0 is the cheapest, then plan 1.
plans::PlanFile ManyPlans() {
  plans::PlanFile file = UsageFile({"100", "0", "0", "0", "0", "0"}, "0", "0");
  file.plans.push_back(MakePlan("first", "0", false, {"0.2", "0", "0", "0", "0", "0"}));
  file.plans.push_back(MakePlan("flat", "10", false, {"0", "0", "0", "0", "0", "0"}));
  for (int i = 2; i < 50'000; ++i) {
    const std::string fee = "1." + std::to_string(10'000 + i).substr(1);
    file.plans.push_back(MakePlan("plan " + std::to_string(i), std::to_string(i / 10'000) + fee.substr(1), false,
                                  {"0.2", "0", "0", "0", "0", "0"}));
  }
  return file;
}

TEST(CostCurvesTest, AnEditAmongManyPlansPricesTheEditedPlanNotAll) {
  plans::PlanFile file = ManyPlans();
  CostCurves curves;
  curves.update(Checked(file), 1000);
  EXPECT_EQ(curves.ranges(), (std::vector<costs::MinuteRange>{{0, 50, 0}, {51, 1000, 1}}));

  // Plan 30 000 for 5 $ a month: 5,90 $, the cheapest from 26 minutes.
  file.plans[30'000].fee = Figure("5");
  file.plans[30'000].prices[0] = Figure("0");
  const std::size_t before = curves.pricings();
  curves.update(Checked(file), 1000);
  EXPECT_EQ(curves.ranges(), (std::vector<costs::MinuteRange>{{0, 25, 0}, {26, 1000, 30'000}}));
  EXPECT_LT(curves.pricings() - before, 1000u) << "prices made for one edit";

  // Another end of the chart prices no plan again at the minutes it has.
  const std::size_t atEnd = curves.pricings();
  curves.update(Checked(file), 1000);
  EXPECT_EQ(curves.pricings(), atEnd);
}

// The chart prices at its own minutes: other minutes in the usage price no
// plan again, and the same ranges come; minutes that do not convert leave
// the billed plans out, as pricing every plan at every minute does.
TEST(CostCurvesTest, TheUsagesMinutesPriceNoPlanAgainUnlessTheyStopConverting) {
  plans::PlanFile file = UsageFile({"40", "15", "5", "25", "10", "5"}, "20", "25");
  plans::Plan free = MakePlan("free", "0", false, {"0", "0", "0", "0", "0", "0"});
  free.billing = plans::Billing{Figure("60"), Figure("60"), Figure("0"), {}};
  file.plans.push_back(std::move(free));
  for (int i = 0; i < 200; ++i) {
    file.plans.push_back(MakePlan("old " + std::to_string(i), std::to_string(i + 1), i % 2 == 0,
                                  {"0.04", "0.14", "0.14", "0", "0", "0.14"}));
  }
  CostCurves curves;
  curves.update(Checked(file), 1000);
  ASSERT_EQ(curves.ranges(), (std::vector<costs::MinuteRange>{{0, 1000, 0}}));

  const std::size_t before = curves.pricings();
  file.usage.minutes = Figure("250");
  curves.update(Checked(file), 1000);
  EXPECT_EQ(curves.pricings(), before) << "prices made for other minutes";
  EXPECT_EQ(curves.ranges(), costs::CheapestByMinutes(file, 1000));

  file.usage.minutes = Figure("1e30");
  curves.update(Checked(file), 1000);
  EXPECT_EQ(curves.ranges(), costs::CheapestByMinutes(file, 1000));
  EXPECT_NE(curves.ranges().front().plan, std::optional<std::size_t>(0));
}

TEST(CostCurvesTest, ALineHasAPointEveryHundredthOfTheChartAndAtItsEnd) {
  plans::PlanFile file = ManyPlans();
  file.plans.resize(2);
  const DocumentCheck check = Checked(file);
  CostCurves curves;
  curves.update(check, 1234);
  const std::vector<std::size_t> plans = {1};
  const std::vector<CostLine> lines = curves.lines(check, plans);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].size(), 96u);  // 0, 13, 26, ..., 1222, then the end
  EXPECT_EQ(lines[0][1], (std::pair<int, calc::TMoney>{13, 118'000}));
  EXPECT_EQ(lines[0].back(), (std::pair<int, calc::TMoney>{1234, 118'000}));
}

// Ranked: plan i of the file is on row i with rank ranks[i] (0: not ranked).
std::vector<RowResult> Ranked(const std::vector<int>& ranks) {
  std::vector<RowResult> results(ranks.size());
  for (std::size_t i = 0; i < ranks.size(); ++i) results[i].rank = ranks[i];
  return results;
}

TEST(CostCurvesTest, TheCheapestAlongTheMinutesAreDrawnFirstThenByRankAndTheCurrentPlan) {
  plans::PlanFile file = UsageFile({"100", "0", "0", "0", "0", "0"}, "0", "0");
  for (int i = 0; i < 12; ++i) file.plans.push_back(MakePlan("p" + std::to_string(i), "0", false, {}));
  const DocumentCheck check = Checked(file);
  const std::vector<RowResult> results = Ranked({12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
  const std::vector<costs::MinuteRange> ranges = {{0, 10, 4}, {11, 20, 7}, {21, 30, 4}};
  EXPECT_EQ(PlansToDraw(check, results, ranges, std::nullopt), (std::vector<std::size_t>{4, 7, 11, 10, 9, 8, 6, 5}));
  EXPECT_EQ(PlansToDraw(check, results, ranges, 0), (std::vector<std::size_t>{4, 7, 11, 10, 9, 8, 6, 5, 0}));
  EXPECT_EQ(PlansToDraw(check, results, ranges, 11), (std::vector<std::size_t>{4, 7, 11, 10, 9, 8, 6, 5}));
}

TEST(CostCurvesTest, APlanKeepsItsColourWhileOthersComeGoAndMove) {
  LineColours colours;
  EXPECT_EQ(colours.assign({"a", "b", "c"}, {0, 1, 2}), (std::vector<std::size_t>{0, 1, 2}));
  // "b" re-ranked first, "a" gone, "d" new on the row of "c": "d" takes the
  // first free colour.
  EXPECT_EQ(colours.assign({"b", "c", "d"}, {0, 1, 2}), (std::vector<std::size_t>{1, 2, 0}));
  EXPECT_EQ(colours.assign({"e", "d", "c", "b"}, {0, 1, 2, 3}), (std::vector<std::size_t>{3, 0, 2, 1}));
  // A new plan whose row's colour is free takes it.
  EXPECT_EQ(colours.assign({"b", "f"}, {0, 5}), (std::vector<std::size_t>{1, 5}));

  std::vector<QString> nine;
  for (int i = 0; i < 9; ++i) nine.push_back(QString::number(i));
  const std::vector<std::size_t> ninth = colours.assign(nine, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  std::vector<QRgb> distinct;
  for (const std::size_t slot : ninth) distinct.push_back(LineColours::Colour(slot).rgb());
  std::sort(distinct.begin(), distinct.end());
  EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << "nine lines, nine colours";
}

TEST(CostCurvesTest, AxisTicksAreRoundNumbers) {
  struct Case {
    double highest;
    bool whole;
    AxisTicks ticks;
  };
  const Case cases[] = {
      {9999, true, {10000, 2500}}, {10000, true, {10000, 2500}}, {1000, true, {1000, 250}}, {1234, true, {1250, 250}},
      {10, true, {10, 2}},         {307, true, {400, 100}},      {60.18, false, {75, 25}},  {43.6, false, {50, 10}},
      {6.018, false, {7.5, 2.5}},  {0.3, false, {0.3, 0.1}},     {2, true, {2, 1}},         {0, false, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highest);
    const AxisTicks ticks = RoundTicks(c.highest, c.whole);
    EXPECT_DOUBLE_EQ(ticks.end, c.ticks.end);
    EXPECT_DOUBLE_EQ(ticks.interval, c.ticks.interval);
  }
}

}  // namespace
}  // namespace compare
