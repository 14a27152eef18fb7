// SPDX-License-Identifier: MIT
// The monthly figures and their rounding, from small call lists whose
// figures are worked out by hand in each case's comment.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "calls/diagnostic_text.h"
#include "calls/months.h"
#include "calls/usage_import.h"
#include "plans/plan_reader.h"
#include "tests/calls/diagnostic_line.h"
#include "tests/calls/scoped_time_zone.h"
#include "tests/calls/temp_files.h"
#include "tests/calls/usage_text.h"

namespace calls {
namespace {

using testing::UsageLine;

struct FiguresCase {
  const char* name;
  const char* csv;  // rows after the header start,direction,number,seconds,class
  const char* month;
  const char* want;  // UsageLine
};

void PrintTo(const FiguresCase& c, std::ostream* out) { *out << c.name; }

std::string Repeated(const std::string& row, int times) {
  std::string rows;
  for (int i = 0; i < times; ++i) rows += row;
  return rows;
}

// 31 calls of 1 s and one of 2 s: 33 / 32 = 1.03125, a tie kept even.
const std::string kTieDown =
    Repeated("2024-05-01 10:00:00,out,9160000001,1,\n", 31) + "2024-05-01 10:00:00,out,9160000001,2,\n";
// 29 calls of 1 s and three of 2 s: 35 / 32 = 1.09375, a tie rounded up to even.
const std::string kTieUp =
    Repeated("2024-05-01 10:00:00,out,9160000001,1,\n", 29) + Repeated("2024-05-01 10:00:00,out,9160000001,2,\n", 3);
// 31 calls of 60 s and one of 61 s.
const std::string kLongTie =
    Repeated("2024-05-01 10:00:00,out,9160000001,60,\n", 31) + "2024-05-01 10:00:00,out,9160000001,61,\n";

const FiguresCase kFiguresCases[] = {
    // Everything out_other (no registry: 9... is other); 33 s in one month
    // is 0.55 minutes; all short.
    {"tie at the fifth decimal kept even", kTieDown.c_str(), nullptr, "0.55 100 1.0312 0 | 0 100 0 0 0 0"},
    // 35 s: 0.58333... minutes.
    {"tie at the fifth decimal rounded up to even", kTieUp.c_str(), nullptr, "0.5833 100 1.0938 0 | 0 100 0 0 0 0"},
    // 100 s each: 33.3333 each with equal remainders; the one missing
    // ten-thousandth goes to the earliest of them, out_other. Three long
    // calls of 100 s.
    {"tie between share remainders",
     "2024-05-01 10:00:00,out,9160000001,100,\n"
     "2024-05-02 10:00:00,in,9160000001,100,own\n"
     "2024-05-03 10:00:00,in,4950000001,100,\n",
     nullptr, "5 0 0 100 | 0 33.3334 0 33.3333 0 33.3333"},
    // 1 s in each direction: 16.6666 and a remainder of 4/6 each; four
    // ten-thousandths missing go to the first four.
    {"equal remainders in all six directions",
     "2024-05-01 10:00:00,out,9160000001,1,own\n"
     "2024-05-01 10:00:00,out,9160000001,1,\n"
     "2024-05-01 10:00:00,out,4950000001,1,\n"
     "2024-05-01 10:00:00,in,9160000001,1,own\n"
     "2024-05-01 10:00:00,in,9160000001,1,\n"
     "2024-05-01 10:00:00,in,4950000001,1,\n",
     nullptr, "0.1 100 1 0 | 16.6667 16.6667 16.6667 16.6667 16.6666 16.6666"},
    // 1, 2 and 4 s of 7: cut 14.2857, 28.5714, 57.1428, remainders 1, 2, 4
    // sevenths; the missing one goes to the largest. 7 / 60 = 0.11666...,
    // 7 / 3 = 2.333...
    {"only short calls, the largest remainder first",
     "2024-05-01 10:00:00,out,9160000001,1,own\n"
     "2024-05-01 10:00:00,out,9160000001,2,\n"
     "2024-05-01 10:00:00,out,4950000001,4,\n",
     nullptr, "0.1167 100 2.3333 0 | 14.2857 28.5714 57.1429 0 0 0"},
    // 60 s is not short; 60 and 120 of 180 s: 33.3333 and 66.6666 with
    // remainders 1/3 and 2/3; two long calls, 90 s each on average.
    {"no short calls",
     "2024-05-01 10:00:00,out,9160000001,60,own\n"
     "2024-05-01 11:00:00,in,4950000001,120,\n",
     nullptr, "3 0 0 90 | 33.3333 0 0 0 0 66.6667"},
    // January and March: three months, 180 s in all, 1 minute a month; 30 of
    // 180 s short (16.666...), in one call. February holds no call, so the
    // first and the last month stay; the long call is 150 s.
    {"a month without calls inside the span",
     "2024-01-15 10:00:00,out,9160000001,150,\n"
     "2024-03-15 10:00:00,out,9160000001,30,\n",
     nullptr, "1 16.6667 30 150 | 0 100 0 0 0 0"},
    // Only March of the same calls.
    {"one month asked for",
     "2024-01-15 10:00:00,out,9160000001,150,\n"
     "2024-03-15 10:00:00,out,9160000001,30,\n",
     "2024-03", "0.5 100 30 0 | 0 100 0 0 0 0"},
    // Missed, zero-length, unknown and skipped calls count for nothing:
    // 90 s in, own.
    {"skipped calls leave the figures alone",
     "2024-05-01 10:00:00,in,9160000001,90,own\n"
     "2024-05-01 10:00:00,in,9160000001,0,own\n"
     "2024-05-01 10:00:00,in,112,50,own\n"
     "2024-05-01 10:00:00,in,9160000001,70,skip\n",
     nullptr, "1.5 0 0 90 | 0 0 0 100 0 0"},
    // 31 long calls of 60 s and one of 61: 1921 / 32 = 60.03125, a tie kept
    // even; 1921 / 60 = 32.01666... minutes.
    {"tie in the long calls' length kept even", kLongTie.c_str(), nullptr, "32.0167 0 0 60.0312 | 0 100 0 0 0 0"},
    // January to April; February and March hold calls, so January and April
    // are left out: 90 + 30 + 45 = 165 s over 2 months, 1.375 minutes; 75 s
    // short in two calls (45.4545...%, 37.5 s), one long of 90 s. The shares
    // 54.5454|54, 27.2727|27 and 18.1818|18: the missing ten-thousandth goes
    // to out_other.
    {"the first and the last month left out",
     "2024-01-31 23:00:00,out,9160000001,600,\n"
     "2024-02-10 10:00:00,out,9160000001,90,\n"
     "2024-02-20 10:00:00,in,4950000001,30,\n"
     "2024-03-05 10:00:00,out,4950000001,45,\n"
     "2024-04-01 00:00:00,out,9160000001,999,\n",
     nullptr, "1.375 45.4545 37.5 90 | 0 54.5455 27.2727 0 0 18.1818"},
    // Two months are never cut: 180 s over 2, 90 s for each long call;
    // 60 and 120 of 180 s.
    {"two months kept whole",
     "2024-01-31 10:00:00,out,9160000001,60,\n"
     "2024-02-01 10:00:00,in,4950000001,120,\n",
     nullptr, "1.5 0 0 90 | 0 33.3333 0 0 0 66.6667"},
    // --month beats leaving months out: February of the same four months.
    {"a month asked for among four",
     "2024-01-31 23:00:00,out,9160000001,600,\n"
     "2024-02-10 10:00:00,out,9160000001,90,\n"
     "2024-03-05 10:00:00,out,4950000001,45,\n"
     "2024-04-01 00:00:00,out,9160000001,999,\n",
     "2024-01", "10 0 0 600 | 0 100 0 0 0 0"},
    // Kazakhstan's numbers are unknown, whatever the class column says: only
    // the 120 s to 916... count.
    {"Kazakhstan's numbers skipped",
     "2024-05-01 10:00:00,out,9160000001,120,\n"
     "2024-05-01 11:00:00,out,+77010000001,300,own\n"
     "2024-05-01 12:00:00,in,87270000002,300,\n"
     "2024-05-01 13:00:00,in,6000000003,300,\n",
     nullptr, "2 0 0 120 | 0 100 0 0 0 0"},
    // The call to 8-800 is free; the one from +7 800 with a class column
    // counts as own: 60 + 40 s, 1.6666... minutes, 40 s short.
    {"free 800 numbers skipped unless classed",
     "2024-05-01 10:00:00,out,9160000001,60,\n"
     "2024-05-01 11:00:00,out,88001234567,500,\n"
     "2024-05-01 12:00:00,in,+78001234567,40,own\n",
     nullptr, "1.6667 40 40 60 | 0 60 0 40 0 0"},
};

class UsageFiguresTest : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(UsageFiguresTest, GivesTheFiguresWorkedOutByHand) {
  const FiguresCase& c = GetParam();
  const testing::TempFiles files;
  UsageRequest request;
  request.callLogs = {files.Write("calls.csv", std::string("start,direction,number,seconds,class\n") + c.csv)};
  if (c.month) request.month = ParseMonth(c.month);
  const UsageImport import = ImportUsage(request);
  ASSERT_TRUE(import.ok()) << FileDiagnosticText(import.errors.front());
  EXPECT_EQ(UsageLine(import.summary->usage), c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, UsageFiguresTest, ::testing::ValuesIn(kFiguresCases), testing::CaseName<FiguresCase>);

TEST(UsageCountsTest, CountsEachReasonForSkipping) {
  const testing::TempFiles files;
  UsageRequest request;
  request.callLogs = {files.Write("calls.xml",
                                  "<calls count=\"5\">\n"
                                  "<call number=\"+79160000001\" duration=\"30\" date=\"1714550400000\" type=\"1\"/>\n"
                                  "<call number=\"+79160000001\" duration=\"0\" date=\"1714550400000\" type=\"3\"/>\n"
                                  "<call number=\"+79160000001\" duration=\"0\" date=\"1714550400000\" type=\"2\"/>\n"
                                  "<call number=\"-2\" duration=\"40\" date=\"1714550400000\" type=\"2\"/>\n"
                                  "<call number=\"9160000002\" duration=\"40\" date=\"1714550400000\" type=\"2\"/>\n"
                                  "</calls>\n"),
                      files.Write("more.csv",
                                  "start,direction,number,seconds,class\n"
                                  "2024-05-02 10:00:00,out,9160000001,20,skip\n")};
  const UsageImport import = ImportUsage(request);
  ASSERT_TRUE(import.ok()) << FileDiagnosticText(import.errors.front());
  const CallCounts& counts = import.summary->counts;
  EXPECT_EQ(counts.read, 6U);
  EXPECT_EQ(counts.counted, 2U);
  EXPECT_EQ(counts.skipped[kSkipNotTalkTime], 1U);
  EXPECT_EQ(counts.skipped[kSkipZeroLength], 1U);
  EXPECT_EQ(counts.skipped[kSkipUnknownNumber], 1U);
  EXPECT_EQ(counts.skipped[kSkipClassSkip], 1U);
  EXPECT_EQ(counts.byNumberAlone, 2U);
}

TEST(UsageCountsTest, FailsWhenNoCallCounts) {
  const testing::TempFiles files;
  UsageRequest request;
  request.callLogs = {files.Write("calls.csv",
                                  "start,direction,number,seconds\n"
                                  "2024-01-15 10:00:00,out,9160000001,150\n"
                                  "2024-03-15 10:00:00,out,9160000001,30\n")};
  request.month = ParseMonth("2024-02");
  const UsageImport import = ImportUsage(request);
  ASSERT_EQ(import.errors.size(), 1U);
  EXPECT_EQ(FileDiagnosticText(import.errors.front()),
            "no call counts in 2024-02: none is incoming or outgoing, longer than 0 seconds, to a known number "
            "and not skipped");
  EXPECT_FALSE(import.summary);
}

TEST(UsageCountsTest, RefusesFilesLargerThanPlanFiles) {
  const testing::TempFiles files;
  const std::string large = files.Write("large.xml", "<calls>");
  std::filesystem::resize_file(large, plans::kMaxPlanFileBytes + 1);
  for (const bool asRegistry : {false, true}) {
    UsageRequest request;
    request.callLogs = {asRegistry ? files.Write("calls.csv", "start,direction,number,seconds\n") : large};
    if (asRegistry) request.numbering = {large};
    const UsageImport import = ImportUsage(request);
    ASSERT_FALSE(import.errors.empty());
    EXPECT_EQ(FileDiagnosticText(import.errors.front()), large + ": the file is larger than 64 MiB");
  }
}

// 2024-01-31 21:30 UTC (1706736600 s) is 2024-02-01 00:30 in Moscow; the
// second call, 2024-02-10 12:00 UTC, is in February everywhere. 240 s over
// two months is 2 minutes, over one 4.
struct ZoneCase {
  const char* zone;
  const char* minutes;
};

void PrintTo(const ZoneCase& c, std::ostream* out) { *out << c.zone; }

class MonthBoundaryTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(MonthBoundaryTest, TakesTheMonthInTheLocalTimeZone) {
  const testing::ScopedTimeZone zone(GetParam().zone);
  const testing::TempFiles files;
  for (const std::string& path :
       {files.Write("calls.xml",
                    "<calls>\n"
                    "<call number=\"9160000001\" duration=\"120\" date=\"1706736600999\" type=\"2\"/>\n"
                    "<call number=\"9160000001\" duration=\"120\" date=\"1707566400000\" type=\"2\"/>\n"
                    "</calls>\n"),
        files.Write("calls.csv",
                    "start,direction,number,seconds\n"
                    "2024-01-31T21:30:00Z,out,9160000001,120\n"
                    "2024-02-10T15:00:00+03:00,out,9160000001,120\n")}) {
    SCOPED_TRACE(path);
    UsageRequest request;
    request.callLogs = {path};
    const UsageImport import = ImportUsage(request);
    ASSERT_TRUE(import.ok()) << FileDiagnosticText(import.errors.front());
    EXPECT_EQ(import.summary->usage.minutes.text, GetParam().minutes);
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, MonthBoundaryTest,
                         ::testing::Values(ZoneCase{"UTC", "2"}, ZoneCase{"Europe/Moscow", "4"},
                                           ZoneCase{"America/New_York", "2"}),
                         [](const ::testing::TestParamInfo<ZoneCase>& param) {
                           return testing::CamelCase(param.param.zone);
                         });

TEST(MonthBoundaryTest, TakesLocalTimesAsWritten) {
  const testing::ScopedTimeZone zone("Europe/Moscow");
  const testing::TempFiles files;
  UsageRequest request;
  request.callLogs = {files.Write("calls.csv",
                                  "start,direction,number,seconds\n"
                                  "2024-01-31 23:59:59,out,9160000001,120\n"
                                  "2024-02-01 00:00:00,out,9160000001,120\n")};
  const UsageImport import = ImportUsage(request);
  ASSERT_TRUE(import.ok()) << FileDiagnosticText(import.errors.front());
  EXPECT_EQ(import.summary->months.size(), 2U);
  EXPECT_EQ(import.summary->usage.minutes.text, "2");
}

}  // namespace
}  // namespace calls
