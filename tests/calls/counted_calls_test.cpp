// SPDX-License-Identifier: MIT
// The counted calls of two hand-made logs read as one, in Moscow time: who
// counts, their local starts to the second, directions and places, the
// order they are priced in, and the months used with and without a month
// asked for. The instants are worked out by hand in UTC.
#include "calls/counted_calls.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "calls/diagnostic_text.h"
#include "calls/months.h"
#include "calls/usage_import.h"
#include "tests/calls/scoped_time_zone.h"
#include "tests/calls/temp_files.h"

namespace calls {
namespace {

// File 0. Lines 2 and 3 start in the same second, so their order is the
// log's; line 4 is skipped by its class, line 6 (8-800) as free; line 5 is
// 2024-03-01 01:30 UTC, 04:30 in Moscow.
constexpr const char* kCsv =
    "start,direction,number,seconds,class\n"
    "2024-02-10 12:00:00,in,9160000001,300,own\n"
    "2024-02-10 12:00:00,out,4950000001,10,\n"
    "2024-02-10 11:59:59,out,9160000001,20,skip\n"
    "2024-02-29T23:30:00-02:00,out,9160000001,45,own\n"
    "2024-04-02 09:00:00,in,88001234567,50,\n"
    "2024-04-02 09:00:00,in,4950000002,70,\n";

// File 1. 1706734799999 ms is 2024-01-31 20:59:59.999 UTC: 23:59:59 in
// Moscow, a call that runs into February; 1707555600400 ms is 2024-02-10
// 09:00:00.4 UTC, the second of the CSV's lines 2 and 3. Lines 4 to 6 are
// of zero length, to an unknown number and missed.
constexpr const char* kXml =
    "<calls>\n"
    "  <call number=\"+79160000001\" duration=\"120\" date=\"1706734799999\" type=\"2\"/>\n"
    "  <call number=\"+79160000001\" duration=\"30\" date=\"1706734800000\" type=\"1\"/>\n"
    "  <call number=\"+79160000001\" duration=\"0\" date=\"1707555600000\" type=\"2\"/>\n"
    "  <call number=\"-2\" duration=\"40\" date=\"1707555600000\" type=\"1\"/>\n"
    "  <call number=\"84950000003\" duration=\"15\" date=\"1707555600000\" type=\"3\"/>\n"
    "  <call number=\"84950000003\" duration=\"25\" date=\"1707555600400\" type=\"1\"/>\n"
    "</calls>\n";

struct WantedCall {
  const char* start;  // local, "YYYY-MM-DD HH:MM:SS"
  std::uint64_t seconds;
  Direction direction;
  std::uint32_t file;
  int line;
  int column;
  bool byNumberAlone;
};

// In the order they are priced in.
const WantedCall kWanted[] = {
    {"2024-01-31 23:59:59", 120, Direction::kOutOther, 1, 2, 3, true},
    {"2024-02-01 00:00:00", 30, Direction::kInOther, 1, 3, 3, true},
    {"2024-02-10 12:00:00", 300, Direction::kInOwn, 0, 2, 1, false},
    {"2024-02-10 12:00:00", 10, Direction::kOutLandline, 0, 3, 1, true},
    {"2024-02-10 12:00:00", 25, Direction::kInLandline, 1, 7, 3, true},
    {"2024-03-01 04:30:00", 45, Direction::kOutOwn, 0, 5, 1, false},
    {"2024-04-02 09:00:00", 70, Direction::kInLandline, 0, 7, 1, true},
};

// A local time as its fields, read the way of UTC, which it is counted in.
std::string StartText(LocalSeconds start) {
  const auto time = static_cast<std::time_t>(start);
  std::tm fields{};
  gmtime_r(&time, &fields);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields);
  return text;
}

class CountedCallsTest : public ::testing::Test {
 protected:
  CountedCalls Import(std::optional<MonthIndex> month) const {
    UsageRequest request;
    request.callLogs = {csv_, xml_};
    request.month = month;
    UsageImport import = ImportUsage(request);
    EXPECT_TRUE(import.ok()) << FileDiagnosticText(import.errors.front());
    EXPECT_TRUE(import.counted);
    return import.counted ? std::move(*import.counted) : CountedCalls{};
  }

  const testing::ScopedTimeZone zone_{"Europe/Moscow"};
  const testing::TempFiles files_;
  const std::string csv_ = files_.Write("calls.csv", kCsv);
  const std::string xml_ = files_.Write("calls.xml", kXml);
};

TEST_F(CountedCallsTest, KeepsEveryCountedCallInTheOrderOfPricing) {
  const CountedCalls counted = Import(std::nullopt);
  ASSERT_EQ(counted.calls.size(), std::size(kWanted));
  for (std::size_t i = 0; i < counted.calls.size(); ++i) {
    SCOPED_TRACE(i);
    const CountedCall& call = counted.calls[i];
    const WantedCall& want = kWanted[i];
    EXPECT_EQ(StartText(call.start), want.start);
    EXPECT_EQ(call.seconds, want.seconds);
    EXPECT_EQ(call.direction, want.direction);
    EXPECT_EQ(call.file, want.file);
    EXPECT_EQ(call.position, (base::SourcePosition{want.line, want.column}));
    EXPECT_EQ(call.byNumberAlone, want.byNumberAlone);
  }
}

TEST_F(CountedCallsTest, LeavesTheFirstAndLastMonthOut) {
  const CountedCalls counted = Import(std::nullopt);
  const MonthSpan wanted{MakeMonth(2024, 2), MakeMonth(2024, 3), MonthChoice::kEndsLeftOut};
  EXPECT_EQ(counted.used, wanted);
  EXPECT_EQ(counted.usedWithoutMonth, wanted);
}

TEST_F(CountedCallsTest, KeepsTheMonthsUsedWithoutTheMonthAskedFor) {
  const CountedCalls counted = Import(MakeMonth(2024, 1));
  EXPECT_EQ(counted.used, (MonthSpan{MakeMonth(2024, 1), MakeMonth(2024, 1), MonthChoice::kGiven}));
  EXPECT_EQ(counted.usedWithoutMonth, (MonthSpan{MakeMonth(2024, 2), MakeMonth(2024, 3), MonthChoice::kEndsLeftOut}));
  // Every month's calls stay, so that the months before one asked for can
  // be priced.
  EXPECT_EQ(counted.calls.size(), std::size(kWanted));
}

TEST_F(CountedCallsTest, FindsTheCallsOfEachMonth) {
  const CountedCalls counted = Import(std::nullopt);
  const std::span<const CountedCall> all(counted.calls);
  struct MonthCalls {
    MonthIndex month;
    std::size_t first;  // in kWanted
    std::size_t count;
  };
  for (const MonthCalls& c : {MonthCalls{MakeMonth(2023, 12), 0, 0}, MonthCalls{MakeMonth(2024, 1), 0, 1},
                              MonthCalls{MakeMonth(2024, 2), 1, 4}, MonthCalls{MakeMonth(2024, 3), 5, 1},
                              MonthCalls{MakeMonth(2024, 4), 6, 1}, MonthCalls{MakeMonth(2024, 5), 7, 0}}) {
    SCOPED_TRACE(MonthText(c.month));
    const std::span<const CountedCall> calls = CallsOfMonth(all, c.month);
    ASSERT_EQ(calls.size(), c.count);
    if (c.count > 0) {
      EXPECT_EQ(calls.data(), all.data() + c.first);
    }
  }
}

// The months used, on calls made by hand: 2024-01-15 00:00 is 1705276800
// s on the local clock, and 31 days later is February.
TEST(MonthsUsedTest, LeavesTheEndsOutOnlyWithACallBetween) {
  constexpr LocalSeconds kJanuary = 1705276800;
  constexpr LocalSeconds kMonth = 31 * 86400;
  const auto calls = [](std::initializer_list<int> months) {
    std::vector<CountedCall> list;
    for (const int m : months) {
      CountedCall& call = list.emplace_back();
      call.start = kJanuary + m * kMonth;
      call.seconds = 1;
    }
    return list;
  };
  const MonthIndex january = MakeMonth(2024, 1);
  EXPECT_EQ(MonthsUsed(calls({}), std::nullopt), std::nullopt);
  EXPECT_EQ(MonthsUsed(calls({0}), std::nullopt), (MonthSpan{january, january, MonthChoice::kWhole}));
  EXPECT_EQ(MonthsUsed(calls({2, 0}), std::nullopt), (MonthSpan{january, january + 2, MonthChoice::kWhole}));
  EXPECT_EQ(MonthsUsed(calls({3, 1, 0}), std::nullopt),
            (MonthSpan{january + 1, january + 2, MonthChoice::kEndsLeftOut}));
  EXPECT_EQ(MonthsUsed(calls({0, 1}), january + 1), (MonthSpan{january + 1, january + 1, MonthChoice::kGiven}));
  EXPECT_EQ(MonthsUsed(calls({0, 2}), january + 1), std::nullopt);
}

}  // namespace
}  // namespace calls
