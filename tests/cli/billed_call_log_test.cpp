// SPDX-License-Identifier: MIT
// Billed plans priced call by call over a call log beside an old plan, in a
// process of its own; and the months a billed plan is priced over.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "calls/months.h"
#include "costs/counted_call_log.h"
#include "tests/cli/calc_run.h"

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

// compare as CSV unless `extra` names another format.
TRun Compare(std::vector<std::string> extra, const char* calls = kCalls) {
  std::vector<std::string> arguments = {"compare", Write("billed-plans.toml", kPlans), "--calls",
                                        Write("billed-calls.csv", calls)};
  if (std::find(extra.begin(), extra.end(), "--format") == extra.end()) extra.insert(extra.end(), {"--format", "csv"});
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

// Старый in February alone: 480 s, 8 minutes: 2.8 × 1.04 = 2.912, × 1.18 =
// 3.43616 → 3.4362, × 25 = 85.905; in March alone 93.575 (above).
TEST(BilledCallLog, GivesEachPlansCostInEachMonthUsed) {
  const TRun csv = Compare({"--by-month"});
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out,
            "rank,name,amount,roubles,difference,error\n"
            "1,Посуточный,1.629,40.725,0,\n"
            "2,Старый,3.5896,89.74,1.9606,\n"
            "3,Пакет,4,100,2.371,\n"
            "\n"
            "name,month,roubles\n"
            "Посуточный,2026-02,37.85\n"
            "Посуточный,2026-03,43.6\n"
            "Старый,2026-02,85.905\n"
            "Старый,2026-03,93.575\n"
            "Пакет,2026-02,100\n"
            "Пакет,2026-03,100\n");
  const TRun table = Compare({"--by-month", "--format", "table"});
  EXPECT_EQ(table.status, 0) << table.err;
  EXPECT_EQ(table.out,
            "Rank  Plan        Amount, $  Roubles  Difference, $\n"
            "   1  Посуточный      1.629   40.725              0\n"
            "   2  Старый         3.5896    89.74         1.9606\n"
            "   3  Пакет               4      100          2.371\n"
            "\n"
            "Plan        2026-02  2026-03\n"
            "Посуточный    37.85     43.6\n"
            "Старый       85.905   93.575\n"
            "Пакет           100      100\n");
  const TRun json = Compare({"--by-month", "--format", "json", "--month", "2026-03"});
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"name\": \"Пакет\",\n    \"amount\": \"4\",\n    \"roubles\": \"100\",\n"
                          "    \"difference\": \"2.256\",\n    \"error\": null,\n    \"months\": [\n      {\n"
                          "        \"month\": \"2026-03\",\n        \"roubles\": \"100\"\n      }\n    ]\n"),
            std::string::npos)
      << json.out;
}

// January to March, February without calls (M = 3). Пакет: January bills
// 700 s as 720, 120 beyond the package: 104; February 100, carrying all
// 600 s into March, whose 120 s come from them: 100; 304 / 3 = 101.3333.
// Посуточный: 31 + 14 = 45, 28, 31 + 2.4 = 33.4; 106.4 / 3 = 35.4667.
// Старый by month: 11.6667 minutes: 3.1667 × 1.04 = 3.2934 (3.293368),
// × 1.18 = 3.8862 (3.886212), × 25 = 97.155; February at 0 minutes:
// 2 × 1.04 × 1.18 = 2.4544, × 25 = 61.36; March, 2 minutes: 2.2 × 1.04 =
// 2.288, × 1.18 = 2.6998 (2.69984), × 25 = 67.495.
TEST(BilledCallLog, PricesAMonthWithoutCalls) {
  const char* const calls =
      "start,direction,number,seconds,class\n"
      "2026-01-20 10:00:00,out,9160000001,700,other\n"
      "2026-03-10 10:00:00,out,9160000002,120,other\n";
  const TRun run = Compare({"--by-month"}, calls);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string months = run.out.substr(run.out.find("\n\n") + 2);
  EXPECT_EQ(months,
            "name,month,roubles\n"
            "Посуточный,2026-01,45\n"
            "Посуточный,2026-02,28\n"
            "Посуточный,2026-03,33.4\n"
            "Старый,2026-01,97.155\n"
            "Старый,2026-02,61.36\n"
            "Старый,2026-03,67.495\n"
            "Пакет,2026-01,104\n"
            "Пакет,2026-02,100\n"
            "Пакет,2026-03,100\n");
  EXPECT_NE(run.out.find("\n3,Пакет,4.0533,101.3333,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n1,Посуточный,1.4187,35.4667,0,\n"), std::string::npos) << run.out;
}

TEST(BilledCallLog, AsksForCallsToGiveTheMonths) {
  const TRun run = RunProgram({"compare", Write("billed-plans.toml", kPlans), "--by-month"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "zolvex-calc: --by-month needs --calls\nTry 'zolvex-calc --help' for more information.\n");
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
    const costs::CallLog log = costs::CallLogOf(counted);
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
