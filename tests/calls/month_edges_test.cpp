// SPDX-License-Identifier: MIT
// A call's month at the edges of months, in both log formats: a second
// before and at local midnight, zones with and without summer time, and
// CSV starts whose UTC offset moves them into the month before or after.
// The instants are worked out by hand in UTC.
#include <gtest/gtest.h>

#include <string>

#include "calls/call_log_reader.h"
#include "calls/months.h"
#include "tests/calls/scoped_time_zone.h"

namespace calls {
namespace {

struct EdgeCase {
  const char* zone;
  const char* log;  // one <call> or one CSV record
  const char* month;
};

std::string LogText(const char* record) {
  const std::string text(record);
  if (text.starts_with("<call")) return "<calls>\n" + text + "\n</calls>\n";
  return "start,direction,number,seconds\n" + text + ",out,9160000001,60\n";
}

// The XML dates: 1706734799 s is 2024-01-31 20:59:59 UTC; 1711922400 s
// 2024-03-31 22:00:00 UTC; 1730415600 s 2024-10-31 23:00:00 UTC;
// 1709269200 s 2024-03-01 05:00:00 UTC.
const EdgeCase kEdgeCases[] = {
    // Moscow, UTC+3 all year: 23:59:59 on 31 January, then midnight.
    {"Europe/Moscow", R"(<call number="9160000001" duration="60" date="1706734799999" type="2"/>)", "2024-01"},
    {"Europe/Moscow", R"(<call number="9160000001" duration="60" date="1706734800000" type="2"/>)", "2024-02"},
    {"UTC", R"(<call number="9160000001" duration="60" date="1706734800000" type="2"/>)", "2024-01"},
    // Berlin on summer time, UTC+2, from 31 March: April begins at 22:00 UTC.
    {"Europe/Berlin", R"(<call number="9160000001" duration="60" date="1711922399000" type="1"/>)", "2024-03"},
    {"Europe/Berlin", R"(<call number="9160000001" duration="60" date="1711922400000" type="1"/>)", "2024-04"},
    // Back on winter time, UTC+1, from 27 October: November at 23:00 UTC.
    {"Europe/Berlin", R"(<call number="9160000001" duration="60" date="1730415599999" type="2"/>)", "2024-10"},
    {"Europe/Berlin", R"(<call number="9160000001" duration="60" date="1730415600000" type="2"/>)", "2024-11"},
    // New York, UTC-5 in winter: March at 05:00 UTC, after 29 February.
    {"America/New_York", R"(<call number="9160000001" duration="60" date="1709269199000" type="2"/>)", "2024-02"},
    {"America/New_York", R"(<call number="9160000001" duration="60" date="1709269200000" type="2"/>)", "2024-03"},
    // Before 1970 a date is cut down too: -1 ms is 23:59:59 on 31 December
    // 1969 in UTC, 02:59:59 on 1 January 1970 in Moscow (then UTC+3).
    {"UTC", R"(<call number="9160000001" duration="60" date="-1" type="2"/>)", "1969-12"},
    {"Europe/Moscow", R"(<call number="9160000001" duration="60" date="-1" type="2"/>)", "1970-01"},
    // CSV starts with an offset, taken into the zone of TZ.
    {"Europe/Moscow", "2024-01-31T22:30:00Z", "2024-02"},
    {"Europe/Moscow", "2024-01-31T20:59:59Z", "2024-01"},
    {"UTC", "2024-02-01 00:30:00+03:00", "2024-01"},
    {"Europe/Moscow", "2024-03-01T01:00:00+05:00", "2024-02"},
    {"Europe/Moscow", "2024-02-29 23:30:00-02:00", "2024-03"},
    {"Europe/Moscow", "2024-12-31T23:30:00-01:00", "2025-01"},
    {"Europe/Berlin", "2024-03-31 23:30:00Z", "2024-04"},
    {"Europe/Berlin", "2024-03-31T23:59:59+02:00", "2024-03"},
    {"Europe/Berlin", "2024-10-31T23:30:00+00:30", "2024-11"},
    // Without an offset the time is local as written, whatever the zone.
    {"America/New_York", "2024-01-31 23:59:59", "2024-01"},
    {"Europe/Moscow", "2024-02-01 00:00:00", "2024-02"},
};

TEST(MonthEdgesTest, GiveTheMonthOfTheLocalStart) {
  for (const EdgeCase& c : kEdgeCases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.log);
    const testing::ScopedTimeZone zone(c.zone);
    const CallLog log = ReadCallLogText(LogText(c.log));
    ASSERT_TRUE(log.ok());
    ASSERT_EQ(log.calls.size(), 1U);
    EXPECT_EQ(MonthText(log.calls.front().month), c.month);
  }
}

}  // namespace
}  // namespace calls
