// SPDX-License-Identifier: MIT
// Billed plans priced by the typed rule and ranked beside old plans: by
// roubles, then amount, then file order; the example file's figures worked
// out by hand; a billed plan that cannot be priced, and why.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "costs/cheapest.h"
#include "costs/comparison.h"
#include "costs/minute_costs.h"
#include "costs/plan_pricing.h"
#include "plans/diagnostic_text.h"
#include "plans/plan_reader.h"
#include "plans/work_sharing.h"
#include "tests/test_seed.h"

namespace costs {
namespace {

std::string Usage(const std::string& rate, const std::string& minutes) {
  return "rate = " + rate + "\n[usage]\nminutes = " + minutes +
         "\n[usage.shares]\nout_own = 100\nout_other = 0\nout_landline = 0\nin_own = 0\nin_other = 0\nin_landline = "
         "0\n";
}

std::string OldPlan(const std::string& name, const std::string& fee) {
  return "[[plan]]\nname = \"" + name + "\"\nfee = " + fee +
         "\n[plan.prices]\nout_own = 0\nout_other = 0\nout_landline = 0\nin_own = 0\nin_other = 0\nin_landline = 0\n";
}

std::string BilledPlan(const std::string& name, const std::string& fee, const std::string& price = "0",
                       const std::string& period = "month") {
  return "[[plan]]\nname = \"" + name + "\"\nfee = " + fee + "\nfee_period = \"" + period +
         "\"\n[plan.billing]\nfirst = 60\nnext = 60\n[plan.prices]\nout_own = " + price +
         "\nout_other = 0\nout_landline = 0\nin_own = 0\nin_other = 0\nin_landline = 0\n";
}

plans::PlanFile Read(const std::string& text) {
  const plans::ReadResult read = plans::ReadPlanText(text);
  EXPECT_TRUE(read.ok()) << (read.errors.empty() ? "" : plans::DiagnosticText("plans.toml", read.errors.front()));
  return read.file;
}

struct Ranked {
  std::size_t plan;
  int rank;
  calc::TMoney amount;
  calc::TMoney roubles;
  calc::TMoney difference;
  friend bool operator==(const Ranked&, const Ranked&) = default;
};

void PrintTo(const Ranked& r, std::ostream* out) {
  *out << "plan " << r.plan << " rank " << r.rank << ": " << r.amount << " / " << r.roubles << " / " << r.difference;
}

std::vector<Ranked> RanksOf(const std::vector<ComparisonRow>& rows) {
  std::vector<Ranked> ranks;
  for (const ComparisonRow& row : rows) ranks.push_back({row.plan, row.rank, row.amount, row.roubles, row.difference});
  return ranks;
}

// At 0 minutes an old plan costs its fee × 1.18, its roubles that × 0.0003
// rounded; a billed plan its fee in roubles, its amount that ÷ 0.0003:
//   0 old, fee 1.2:     1.416 $   × 0.0003 = 0.0004248 → 0.0004 р.
//   1 billed, 0.0004:   0.0004 р. ÷ 0.0003 = 1.3333 $
//   2 old, fee 1:       1.18 $    × 0.0003 = 0.000354  → 0.0004 р.
//   3 billed, 0.0004:   as plan 1
//   4 billed, 0.0003:   0.0003 р., 1 $
// Plan 4 has the least roubles; the others have equal roubles, so their
// amounts decide, and plans 1 and 3, equal in both, keep their order.
TEST(BilledRanking, ByRoublesThenAmountThenFileOrder) {
  const plans::PlanFile file =
      Read(Usage("0.0003", "0") + OldPlan("old 1.2", "1.2") + BilledPlan("billed a", "0.0004") + OldPlan("old 1", "1") +
           BilledPlan("billed b", "0.0004") + BilledPlan("cheaper", "0.0003"));
  EXPECT_EQ(RanksOf(ComparePlans(file)), (std::vector<Ranked>{
                                             {4, 1, 10'000, 3, 0},
                                             {2, 2, 11'800, 4, 1'800},
                                             {1, 3, 13'333, 4, 3'333},
                                             {3, 4, 13'333, 4, 3'333},
                                             {0, 5, 14'160, 4, 4'160},
                                         }));
  // The cheapest at 0 minutes by the same rule.
  EXPECT_EQ(CheapestByMinutes(file, 0), (std::vector<MinuteRange>{{0, 0, 4}}));
  plans::PlanFile withoutCheaper = file;
  withoutCheaper.plans.pop_back();
  EXPECT_EQ(CheapestByMinutes(withoutCheaper, 0), (std::vector<MinuteRange>{{0, 0, 2}}));
  withoutCheaper.plans.erase(withoutCheaper.plans.begin() + 2);
  EXPECT_EQ(CheapestByMinutes(withoutCheaper, 0), (std::vector<MinuteRange>{{0, 0, 1}}));
}

// examples/plans-today.toml at 300 minutes, 10 % of the talk time in calls
// of 25 seconds, each billed a whole minute (25 → 60 s), the rest as it is:
// every direction is billed 0.1 × 60 ÷ 25 + 0.9 = 1.14 × its talk time.
// "Пакет 600": out_own and out_other, 5 400 + 4 500 s talked, 11 286 s
// billed, lie within its 36 000 s; out_landline is 900 × 1.14 = 1 026 s at
// 3 р. a minute: 510 + 51.3 = 561.3 р., 561.3 ÷ 28.6 = 19.62587 → 19.6259 $.
// "Посуточный": 9 × 30 = 270 р. and 11 286 s at 1.5 р. a minute (its 100
// minutes cover out_landline): 270 + 282.15 = 552.15 р., 19.30594 → 19.3059 $.
// "Посекундный", by the second: its 25-second calls are billed as they are,
// so 400 + 0.5 × 5 400 ÷ 60 + 1.2 × 4 500 ÷ 60 + 2 × 900 ÷ 60 = 400 + 45 +
// 90 + 30 = 565 р., 565 ÷ 28.6 = 19.75524 → 19.7552 $.
// "Простой" as before: 24.6167 $, 704.0376 р.
TEST(BilledRanking, TheExampleFileByHand) {
  const plans::ReadResult read = plans::ReadPlanFile(ZOLVEX_SOURCE_DIR "/examples/plans-today.toml");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(RanksOf(ComparePlans(read.file)), (std::vector<Ranked>{
                                                  {2, 1, 193'059, 5'521'500, 0},
                                                  {1, 2, 196'259, 5'613'000, 3'200},
                                                  {3, 3, 197'552, 5'650'000, 4'493},
                                                  {0, 4, 246'167, 7'040'376, 53'108},
                                              }));
  const PlanPrice package = PricePlan(read.file, read.file.plans[1]);
  EXPECT_EQ(AmountText(*package.cost), "19.6259 $.");
  EXPECT_EQ(RoublesText(*package.cost), "561.3 \u0440.");

  // At m minutes "Посуточный" costs 270 + 0.9405 m, "Пакет 600" 510 +
  // 0.171 m (within its package up to 956 minutes), "Простой" at 191
  // minutes 448.2364 р. and at 192 minutes 450.5873 р. (its step list):
  // "Посуточный" 449.6355 and 450.576; at 311 minutes 562.4955 against
  // 563.181, at 312 minutes 563.436 against 563.352. "Посекундный", 400 +
  // 0.55 m, is never the cheapest: above "Простой" up to 191 minutes (no
  // fee and about 2.35 р. a minute, at most 448.2364 there, while 400 +
  // 0.55 m passes 448.4 from 88 minutes), above "Посуточный" below 333
  // minutes (130 > 0.3905 m) and above "Пакет 600" beyond 290 (0.379 m >
  // 110).
  EXPECT_EQ(CheapestByMinutes(read.file, 1000), (std::vector<MinuteRange>{{0, 191, 0}, {192, 311, 2}, {312, 1000, 1}}));
  // The same on several threads.
  const plans::ScopedThreadCount threads(3);
  EXPECT_EQ(CheapestByMinutes(read.file, 1000), (std::vector<MinuteRange>{{0, 191, 0}, {192, 311, 2}, {312, 1000, 1}}));
}

// Each billed plan that cannot be priced says why, at the figure or the
// plan, and the others are still ranked.
TEST(BilledRanking, ABilledPlanBeyondTheRangeOfAmountsIsNotRankedAndSaysWhy) {
  struct Case {
    std::string name;
    std::string text;
    std::string message;
  };
  const std::string old = OldPlan("old", "1");
  const std::vector<Case> cases = {
      {"a price beyond the counts", Usage("28.6", "100") + old + BilledPlan("b", "0", "1e15"),
       "plans.toml:29:11: \"prices.out_own\" 1e15 lies outside the range of amounts"},
      {"a daily fee whose month is beyond them", Usage("28.6", "100") + old + BilledPlan("b", "1e14", "0", "day"),
       "plans.toml:21:1: the cost in roubles lies outside the range of amounts"},
      {"an amount beyond them", Usage("0.0001", "100") + old + BilledPlan("b", "1e12"),
       "plans.toml:21:1: the cost of 1000000000000 roubles at the rate 0.0001 lies outside the range of amounts"},
      {"a rate of 0 to four decimals", Usage("0.00004", "100") + old + BilledPlan("b", "1"),
       "plans.toml:1:8: the rate 0.00004 is 0 to four decimals: a cost in roubles cannot be divided by it"},
      {"minutes beyond the counts", Usage("28.6", "1e15") + old + BilledPlan("b", "1"),
       "plans.toml:3:11: \"minutes\" 1e15 lies outside the range of amounts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plans::PlanFile file = Read(c.text);
    const std::vector<ComparisonRow> rows = ComparePlans(file);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1].plan, 1U);
    EXPECT_FALSE(rows[1].ranked());
    EXPECT_EQ(plans::DiagnosticText("plans.toml", rows[1].error), c.message);
    EXPECT_EQ(PricePlan(file, file.plans[1]).error, rows[1].error);
    if (c.name != "minutes beyond the counts") {
      EXPECT_EQ(rows[0].plan, 0U);
      EXPECT_EQ(rows[0].rank, 1);
    }
    EXPECT_EQ(CheapestByMinutes(file, 3).back().plan, std::optional<std::size_t>(0));
  }
}

// The cheapest by minutes, which searches the billed plans, against every
// plan priced at every minute and the least roubles, then amount, then the
// earliest taken. Plans of few distinct figures, so that they tie and cross.
TEST(BilledRanking, TheCheapestAtEachMinuteIsThatOfPricingEveryPlan) {
  std::mt19937 random(TestSeed(20270105));
  const auto pick = [&random](auto const& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, std::size(choices) - 1)(random)];
  };
  const std::array<const char*, 4> fees = {"0", "1", "300", "1e14"};
  const std::array<const char*, 4> prices = {"0", "0.05", "1.5", "3"};
  const std::array<const char*, 3> steps = {"1", "30", "60"};
  for (int round = 0; round < 30; ++round) {
    std::string text = Usage(pick(std::array{"28.6", "0.0003", "3"}), "10");
    const int count = std::uniform_int_distribution(1, 7)(random);
    for (int i = 0; i < count; ++i) {
      const std::string name = "p" + std::to_string(i);
      if (random() % 3 == 0) {
        text += OldPlan(name, pick(std::array{"0", "0.5", "10"}));
        continue;
      }
      text += BilledPlan(name, pick(fees), pick(prices), random() % 4 == 0 ? "day" : "month");
      text.insert(text.rfind("next = 60\n"), std::string("first = ") + pick(steps) + "\n");
      text.erase(text.rfind("first = 60\n"), 11);
      if (random() % 2 == 0)
        text += "[[plan.package]]\nminutes = " + std::to_string(random() % 200 + 1) + "\ncovers = [\"out_own\"]\n";
    }
    const plans::PlanFile file = Read(text);
    const int upTo = pick(std::array{0, 5, 150, 1000});
    SCOPED_TRACE("round " + std::to_string(round) + ", up to " + std::to_string(upTo) + "\n" + text);
    const std::vector<MinutePricing> priced = PlansAtMinutes(file);
    std::vector<std::optional<std::size_t>> cheapest(static_cast<std::size_t>(upTo) + 1);
    for (int m = 0; m <= upTo; ++m) {
      std::optional<MinuteCost> least;
      for (std::size_t i = 0; i < priced.size(); ++i) {
        const std::optional<MinuteCost> cost = priced[i].At(m);
        if (cost && (!least || *cost < *least)) {
          least = cost;
          cheapest[static_cast<std::size_t>(m)] = i;
        }
      }
    }
    EXPECT_EQ(CheapestByMinutes(file, upTo), JoinMinutes(cheapest));
  }
}

// Billed plans over a call log on several threads, told as they go: each
// as when priced alone. Plan i pays i × 0.1 a minute beyond nothing, by
// the minute, on two months of 30 calls of 61 s (billed 120 s) each.
TEST(BilledRanking, PricesManyPlansOverACallLogOnThreadsAsEachAlone) {
  std::string text = Usage("28.6", "100");
  constexpr int kPlans = 40;
  for (int i = 0; i < kPlans; ++i) text += BilledPlan("b" + std::to_string(i), "1", std::to_string(i) + ".1");
  const plans::PlanFile file = Read(text);
  CallLog log;
  log.calls.assign(60, pricing::PricedCall{0, 61});
  const std::span<const pricing::PricedCall> calls(log.calls);
  log.months = {{24'312, calls.first(30)}, {24'313, calls.subspan(30)}};
  const base::ScopedThreadCount threads(4);
  std::vector<double> told;
  const std::vector<PlanPrice> prices = PricePlans(file, &log, [&told](double done) { told.push_back(done); });
  ASSERT_EQ(prices.size(), static_cast<std::size_t>(kPlans));
  for (int i = 0; i < kPlans; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(prices[i].priced());
    // 1 + 30 × 2 minutes × (i + 0.1) a month.
    const calc::TMoney roubles = (1 + 60 * i + 6) * pricing::kOne;
    EXPECT_EQ(prices[i].cost->roubles, roubles);
    EXPECT_EQ(prices[i].monthCosts, (std::vector<pricing::TenThousandths>{roubles, roubles}));
    EXPECT_EQ(PricePlan(file, file.plans[i], &log).cost->roubles, roubles);
  }
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  for (const double done : told) EXPECT_TRUE(done >= 0 && done <= 1) << done;
}

}  // namespace
}  // namespace costs
