// SPDX-License-Identifier: MIT
// Billed plans priced call by call over a call log beside an old plan, in a
// process of its own; and the months a billed plan is priced over.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "calls/months.h"
#include "cli/call_usage.h"
#include "tests/calc_run.h"

namespace {

using zolvex::testing::Output;
using zolvex::testing::RunProgram;
using zolvex::testing::TRun;

// Five calls from January to April: January and April are left out, so
// February and March are used (M = 2, 1110 seconds, 9.25 minutes a month).
const char* const kCalls =
    "start,direction,number,seconds,class\n"
    "2026-01-15 10:00:00,out,9160000001,300,other\n"
    "2026-02-10 09:00:00,out,9160000002,430,other\n"
    "2026-02-20 18:30:00,out,4950000003,50,landline\n"
    "2026-03-05 12:00:00,out,9160000004,630,other\n"
    "2026-04-02 08:00:00,in,9160000005,2,other\n";

// "Пакет": 10 carried minutes for calls to other networks and landlines,
// by the minute. "Посуточный": 1 rouble a day, by the second. "Старый": an
// old plan, 0.1 a minute everywhere, per second.
const char* const kPlans =
    "rate = 25\n"
    "[usage]\nminutes = 0\n"
    "[usage.shares]\nout_own = 100\nout_other = 0\nout_landline = 0\nin_own = 0\nin_other = 0\nin_landline = 0\n"
    "[[plan]]\nname = \"Пакет\"\nfee = 100\n"
    "[plan.billing]\nfirst = 60\nnext = 60\nfree_under = 3\n"
    "[plan.prices]\nout_own = 0\nout_other = 2\nout_landline = 3\nin_own = 0\nin_other = 0\nin_landline = 0\n"
    "[[plan.package]]\nminutes = 10\ncovers = [\"out_other\", \"out_landline\"]\ncarry_over = true\n"
    "[[plan]]\nname = \"Посуточный\"\nfee = 1\nfee_period = \"day\"\n"
    "[plan.billing]\nfirst = 1\nnext = 1\n"
    "[plan.prices]\nout_own = 0\nout_other = 1.2\nout_landline = 1.5\nin_own = 0\nin_other = 0\nin_landline = 0\n"
    "[[plan]]\nname = \"Старый\"\nfee = 2\nper_second = true\n"
    "[plan.prices]\nout_own = 0.1\nout_other = 0.1\nout_landline = 0.1\nin_own = 0.1\nin_other = 0.1\n"
    "in_landline = 0.1\n";

// Named after the test, as the tests run side by side.
std::string Write(const std::string& name, const char* text) {
  const std::string path =
      testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + name;
  std::ofstream(path) << text;
  return path;
}

TRun Compare(std::vector<std::string> extra) {
  std::vector<std::string> arguments = {
      "compare", Write("billed-plans.toml", kPlans), "--calls", Write("billed-calls.csv", kCalls), "--format", "csv"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return RunProgram(arguments, "C.UTF-8", Output::kCaptured, "", {"TZ=UTC"});
}

// Worked out by hand, M = 2 (February, 28 days; March, 31 days):
// Пакет, 600 s a month: February bills 430 s as 480 and 50 s as 60, from
// its own 600 s; 60 s are carried into March, which bills 630 s as 660:
// 60 carried + 600 own, nothing paid. (100 + 100) / 2 = 100; 100 / 25 = 4.
// Посуточный: February 28 + 430 × 1.2 / 60 + 50 × 1.5 / 60 = 37.85, March
// 31 + 630 × 1.2 / 60 = 43.6; 81.45 / 2 = 40.725; / 25 = 1.629.
// Старый at 1110 / 120 = 9.25 minutes: 2 + 0.925 = 2.925, × 1.04 = 3.042,
// × 1.18 = 3.58956 → 3.5896, × 25 = 89.74.
TEST(BilledCallLog, PricesBilledPlansCallByCallBesideAnOldPlan) {
  const TRun run = Compare({});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "rank,name,amount,roubles,difference,error\n"
            "1,Посуточный,1.629,40.725,0,\n"
            "2,Старый,3.5896,89.74,1.9606,\n"
            "3,Пакет,4,100,2.371,\n");
}

// March alone would pay 60 s beyond the package (102); February's carried
// minutes make it 100. Посуточный 31 + 12.6 = 43.6 → 1.744. Старый at
// 630 / 60 = 10.5 minutes: 3.05 × 1.04 = 3.172 × 1.18 = 3.74296 → 3.743,
// × 25 = 93.575. January, before the months used, is priced alone: 300 s
// billed 300 from the package (100 → 4); 31 + 6 = 37 → 1.48; 5 minutes:
// 2.5 × 1.04 × 1.18 = 3.068, × 25 = 76.7.
TEST(BilledCallLog, PricesOneMonthAfterTheMonthsBeforeIt) {
  const TRun march = Compare({"--month", "2026-03"});
  EXPECT_EQ(march.status, 0) << march.err;
  EXPECT_EQ(march.out,
            "rank,name,amount,roubles,difference,error\n"
            "1,Посуточный,1.744,43.6,0,\n"
            "2,Старый,3.743,93.575,1.999,\n"
            "3,Пакет,4,100,2.256,\n");
  const TRun january = Compare({"--month", "2026-01"});
  EXPECT_EQ(january.status, 0) << january.err;
  EXPECT_EQ(january.out,
            "rank,name,amount,roubles,difference,error\n"
            "1,Посуточный,1.48,37,0,\n"
            "2,Старый,3.068,76.7,1.588,\n"
            "3,Пакет,4,100,2.52,\n");
}

TEST(BilledCallLog, CostsABilledPlanOverTheCalls) {
  const TRun run = RunProgram({"cost", Write("billed-plans.toml", kPlans), "--plan", "Пакет", "--calls",
                               Write("billed-calls.csv", kCalls), "--month", "2026-03"},
                              "C.UTF-8", Output::kCaptured, "", {"TZ=UTC"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Пакет\n4 $.\n100 р.\n");
}

calls::CountedCall CallAt(calls::MonthIndex month, std::uint64_t seconds) {
  calls::CountedCall call;
  call.start = calls::MonthStart(month) + 3600;
  call.seconds = seconds;
  call.direction = calls::Direction::kOutOther;
  return call;
}

// Months from February to May used; the calls of January to June kept.
TEST(BilledCallLog, PricesAMonthAskedForFromTheFirstUsedOrAlone) {
  const calls::MonthIndex january = calls::MakeMonth(2026, 1);
  calls::CountedCalls counted;
  for (calls::MonthIndex month = january; month < january + 6; ++month) {
    counted.calls.push_back(CallAt(month, 100 + static_cast<std::uint64_t>(month - january)));
  }
  counted.usedWithoutMonth = {january + 1, january + 4, calls::MonthChoice::kEndsLeftOut};
  struct Case {
    const char* name;
    calls::MonthSpan used;
    calls::MonthIndex firstPriced;
    std::size_t months;
    std::size_t firstUsed;
  };
  const calls::MonthChoice given = calls::MonthChoice::kGiven;
  const std::vector<Case> cases = {
      {"every month used", counted.usedWithoutMonth, january + 1, 4, 0},
      {"the first used", {january + 1, january + 1, given}, january + 1, 1, 0},
      {"the third used, after two", {january + 3, january + 3, given}, january + 1, 3, 2},
      {"the last used", {january + 4, january + 4, given}, january + 1, 4, 3},
      {"before them, alone", {january, january, given}, january, 1, 0},
      {"after them, alone", {january + 5, january + 5, given}, january + 5, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    counted.used = c.used;
    const plans::CallLog log = cli::CallLogOf(counted);
    ASSERT_EQ(log.months.size(), c.months);
    EXPECT_EQ(log.firstUsed, c.firstUsed);
    for (std::size_t i = 0; i < log.months.size(); ++i) {
      const calls::MonthIndex month = c.firstPriced + static_cast<calls::MonthIndex>(i);
      EXPECT_EQ(log.months[i].month, month);
      ASSERT_EQ(log.months[i].calls.size(), 1U);
      EXPECT_EQ(log.months[i].calls[0].seconds, 100 + static_cast<std::uint64_t>(month - january));
      EXPECT_EQ(log.months[i].calls[0].direction, 1);
    }
  }
}

}  // namespace
