// SPDX-License-Identifier: MIT
// Pricing, ranking and the cheapest plan by minutes, and their CSV.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/plan_defaults.h"
#include "costs/cheapest.h"
#include "costs/comparison.h"
#include "costs/csv.h"
#include "costs/plan_pricing.h"
#include "plans/plan_reader.h"
#include "plans/work_sharing.h"
#include "tests/plans/plan_text.h"
#include "tests/scoped_decimal_separator.h"

namespace costs {
namespace {

using calc::testing::ScopedDecimalSeparator;
using plans::Message;
using plans::MessageOf;
using plans::testing::kOnePlan;
using plans::testing::PlanTable;

// kOnePlan's usage without its plan.
std::string UsageOnly() { return std::string(kOnePlan.substr(0, kOnePlan.find("[[plan]]"))); }

// Reports a bad text through EXPECT_TRUE and still returns what was read, since gtest's ASSERT
// macros need a function that returns void.
plans::PlanFile Read(const std::string& text) {
  plans::ReadResult read = plans::ReadPlanText(text);
  EXPECT_TRUE(read.ok()) << (read.ok() ? "" : plans::DiagnosticMessage(read.errors.front()));
  // read.file is a member, so a plain return would copy it.
  return std::move(read.file);
}

TEST(PricePlan, PricesTheExampleAsTheWindowDoes) {
  const plans::ReadResult read = plans::ReadPlanFile(ZOLVEX_SOURCE_DIR "/examples/plans.toml");
  // Stops the test here on a failed read, before plans.at(0) is used.
  ASSERT_TRUE(read.ok());
  const plans::Plan& simple = read.file.plans.at(0);
  ASSERT_EQ(simple.name, "Простой");
  {
    // PlanInputs, DefaultPlanInputs and the two text functions all run under the comma. The braces
    // end its scope before the point is set below, so the two settings never overlap.
    const ScopedDecimalSeparator comma(',');
    // The example's first plan is the main window's initial figures.
    const calc::TPlanInputs inputs = PlanInputs(read.file, simple);
    // Fetched after the separator is set, as the figures are compared as texts and not as numbers.
    const calc::TPlanInputs window = calc::DefaultPlanInputs();
    EXPECT_EQ(inputs.FeeText, window.FeeText);
    for (std::size_t i = 0; i < calc::kCallDirections; ++i) {
      EXPECT_EQ(inputs.Directions[i].ShareText, window.Directions[i].ShareText);
      EXPECT_EQ(inputs.Directions[i].PriceText, window.Directions[i].PriceText);
    }
    EXPECT_EQ(inputs.MinutesText, window.MinutesText);
    EXPECT_EQ(inputs.ShortShareText, window.ShortShareText);
    EXPECT_EQ(inputs.ShortSecondsText, window.ShortSecondsText);
    EXPECT_EQ(inputs.RateText, window.RateText);
    EXPECT_EQ(inputs.PerSecond, window.PerSecond);

    // The amount times the rate gives the roubles: 6.018 × 28.6 = 172.1148.
    const PlanPrice price = PricePlan(read.file, simple);
    EXPECT_EQ(AmountText(*price.cost), "6,018 $.");
    EXPECT_EQ(RoublesText(*price.cost), "172,1148 \u0440.");
  }
  const ScopedDecimalSeparator point('.');
  // The same plan, priced again, differs only in the separator of its text.
  EXPECT_EQ(AmountText(*PricePlan(read.file, simple).cost), "6.018 $.");
}

TEST(PricePlan, NamesTheFigureOrTheStepThatFails) {
  // Both tables pass the reader and fail only in pricing. Money is a signed 64-bit count of
  // ten-thousandths, at most about 9.22e18: a fee of 1e15 would be 1e19 and does not fit, while a
  // price of 9e14 is 9e18 and does, so there only the resulting cost is refused.
  const plans::PlanFile file = Read(UsageOnly() + PlanTable("fee too large", "1e15", "0") +  // lines 14-25
                                    PlanTable("cost too large", "0", "900000000000000"));    // lines 26-37
  const PlanPrice fee = PricePlan(file, file.plans[0]);
  EXPECT_FALSE(fee.priced());
  // A figure that fails is located by its value: the fourth line of the first table, column 7,
  // just after "fee = ".
  EXPECT_EQ(MessageOf(fee.error), (Message{{17, 7}, "\"fee\" 1e15 lies outside the range of amounts"}));
  const PlanPrice cost = PricePlan(file, file.plans[1]);
  // No single figure is at fault here, so the position is that of the plan, in the second line of
  // its table.
  EXPECT_EQ(MessageOf(cost.error), (Message{{27, 1}, "the cost lies outside the range of amounts"}));
}

// Shares of seven, seven and six plans on three threads, on any machine:
// each plan, the last of each share included, gets what it alone gets.
TEST(PricePlans, OnThreadsGivesEachPlanItsOwnPrice) {
  std::string text = UsageOnly();
  for (int i = 0; i < 20; ++i) {
    // Plans 4, 9, 14 and 19 get a fee that cannot be priced, so failures fall among the priced
    // plans and on the very last one. The other fees all differ, so a price put in the wrong place
    // shows.
    text += PlanTable("plan " + std::to_string(i), i % 5 == 4 ? "1e15" : std::to_string(i), "0." + std::to_string(i));
  }
  const plans::PlanFile file = Read(text);
  // Must be alive while PricePlans runs.
  const plans::ScopedThreadCount threads(3);
  const std::vector<PlanPrice> prices = PricePlans(file);
  // The loop uses one index for both vectors, so their sizes have to agree first.
  ASSERT_EQ(prices.size(), file.plans.size());
  for (std::size_t i = 0; i < prices.size(); ++i) {
    SCOPED_TRACE(file.plans[i].name);
    const PlanPrice alone = PricePlan(file, file.plans[i]);
    EXPECT_EQ(prices[i].priced(), alone.priced());
    // A cost is read only where both sides have one; a disagreement has already been reported by
    // the line above.
    if (alone.priced() && prices[i].priced()) {
      EXPECT_EQ(AmountText(*prices[i].cost), AmountText(*alone.cost));
    }
    EXPECT_EQ(MessageOf(prices[i].error), MessageOf(alone.error));
  }
}

TEST(ComparePlans, RanksCheapestFirstEqualCostsInFileOrder) {
  // Prices 0: the amount is the fee × 1.18.
  const plans::PlanFile file =
      Read(UsageOnly() + PlanTable("A", "2", "0") + PlanTable("B", "1", "0") + PlanTable("broken", "1e15", "0") +
           PlanTable("C", "2", "0") + PlanTable("D", "1", "0"));
  const std::vector<ComparisonRow> rows = ComparePlans(file);
  // The plan is an index into the file's plans, and rank 0 marks one without a price.
  struct Want {
    std::size_t plan;
    int rank;
    calc::TMoney amount, difference;
  };
  // B and D cost 1 × 1.18, a count of 11800, and take ranks 1 and 2 in file order instead of
  // sharing one. A and C cost 23600, which is 11800 more than the cheapest. The broken plan, third
  // in the file, goes last.
  const Want want[] = {{1, 1, 11800, 0}, {4, 2, 11800, 0}, {0, 3, 23600, 11800}, {3, 4, 23600, 11800}, {2, 0, 0, 0}};
  ASSERT_EQ(rows.size(), std::size(want));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].plan, want[i].plan);
    EXPECT_EQ(rows[i].rank, want[i].rank);
    EXPECT_EQ(rows[i].amount, want[i].amount);
    EXPECT_EQ(rows[i].difference, want[i].difference);
  }
  EXPECT_EQ(plans::DiagnosticMessage(rows[4].error), "\"fee\" 1e15 lies outside the range of amounts");

  const ScopedDecimalSeparator comma(',');  // CSV keeps "." whatever the separator
  EXPECT_EQ(ComparisonCsv(file, rows),
            "rank,name,amount,roubles,difference,error\n"
            "1,B,1.18,33.748,0,\n"
            "2,D,1.18,33.748,0,\n"
            "3,A,2.36,67.496,1.18,\n"
            "4,C,2.36,67.496,1.18,\n"
            ",broken,,,,\"\"\"fee\"\" 1e15 lies outside the range of amounts\"\n");
}

TEST(ComparePlans, LeavesOutAPlanWhoseDifferenceLeavesTheMoneyRange) {
  // At a rate below 1 the roubles stay in range.
  // A negative fee does not come from a file, which the reader would reject.
  plans::PlanFile file = Read(plans::testing::Replaced(UsageOnly(), "rate = 28.6", "rate = 0.1") +
                              PlanTable("low", "0", "0") + PlanTable("high", "700000000000000", "0"));
  // The amounts are ∓7e14 × 1.18, counts of about ∓8.26e18, and each fits. Their difference, about
  // 1.65e19, does not.
  file.plans[0].fee.text = "-700000000000000";
  const std::vector<ComparisonRow> rows = ComparePlans(file);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].rank, 1);
  // The dearer plan has a price of its own, yet loses its rank because its row cannot be
  // completed.
  EXPECT_EQ(rows[1].rank, 0);
  EXPECT_EQ(MessageOf(rows[1].error),
            (Message{{27, 1}, "the difference to the cheapest plan lies outside the range of amounts"}));
}

TEST(ComparisonCsv, QuotesNamesAsRfc4180Says) {
  // After C++ unescaping the text still holds \" and \n as TOML escapes, so the name the reader
  // yields has a comma, two quotes and a real line break.
  const plans::PlanFile file = Read(UsageOnly() + PlanTable("a, \\\"b\\\"\\nc", "1", "0"));
  EXPECT_EQ(ComparisonCsv(file, ComparePlans(file)),
            "rank,name,amount,roubles,difference,error\n"
            "1,\"a, \"\"b\"\"\nc\",1.18,33.748,0,\n");
}

TEST(CheapestByMinutes, ChangesPlanWhereTheOtherPaysOff) {
  // 1.18 × 0.1 a minute against 1.18 × (5 + 0.05 a minute): equal at 100.
  const plans::PlanFile file = Read(UsageOnly() + PlanTable("per minute", "0", "0.1") + PlanTable("fee", "5", "0.05") +
                                    PlanTable("never", "1e15", "0"));
  // At 100 minutes both cost 11.8 and the plan earlier in the file keeps the minute; at 101 it is
  // 11.918 against 11.859. Both ends of a range are included, and the third plan, never priced,
  // takes no part.
  const std::vector<MinuteRange> ranges = CheapestByMinutes(file, 150);
  EXPECT_EQ(ranges, (std::vector<MinuteRange>{{0, 100, 0}, {101, 150, 1}}));
  EXPECT_EQ(CheapestCsv(file, ranges), "from,to,name\n0,100,per minute\n101,150,fee\n");
}

TEST(CheapestByMinutes, LeavesTheMinutesWithoutAnyPricedPlanNameless) {
  const plans::PlanFile file = Read(UsageOnly() + PlanTable("only", "0", "0.1") + PlanTable("none", "1e15", "0"));
  plans::PlanFile broken = file;
  // Only the plan that cannot be priced is left, so minutes 0 to 3 form one range without a plan.
  broken.plans.erase(broken.plans.begin());
  const std::vector<MinuteRange> ranges = CheapestByMinutes(broken, 3);
  EXPECT_EQ(ranges, (std::vector<MinuteRange>{{0, 3, std::nullopt}}));
  EXPECT_EQ(CheapestCsv(broken, ranges), "from,to,name\n0,3,\n");
}

}  // namespace
}  // namespace costs
