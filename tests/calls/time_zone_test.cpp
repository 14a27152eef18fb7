// SPDX-License-Identifier: MIT
// TZ values that name a time zone, and those the C library would quietly
// take as UTC.
#include "calls/time_zone.h"

#include <gtest/gtest.h>

#include <string>

#include "calls/usage_import.h"
#include "tests/calls/scoped_time_zone.h"
#include "tests/calls/temp_files.h"

namespace calls {
namespace {

// Checks which TZ values IsKnownTimeZone accepts and that ImportUsage refuses the others. A value
// is known if it names a zone file, by absolute path or under the zone folder, or if it is a
// complete POSIX rule. The tests change TZ and TZDIR for the whole process, so they have to set
// them back before another test reads local times.
struct ZoneCase {
  const char* tz;
  bool known;
};

// The refused values are near misses of accepted ones: a name of two letters, an hour of 25, a
// trailing space, a month 13, or a start of summer time without its end. Existing on disk is not
// enough either, since Europe is a folder and /etc/passwd is no zone file.
const ZoneCase kZoneCases[] = {
    {"Europe/Moscow", true},
    {":Europe/Moscow", true},
    {"UTC", true},
    {"America/Argentina/Buenos_Aires", true},
    {"/usr/share/zoneinfo/Asia/Yekaterinburg", true},
    {":/usr/share/zoneinfo/Asia/Yekaterinburg", true},
    {"MSK-3", true},
    {":MSK-3", true},
    {"<+03>-3", true},
    {"EST5EDT,M3.2.0,M11.1.0", true},
    {"CET-1CEST,M3.5.0,M10.5.0/3", true},
    {"NZST-12:00:00NZDT-13:00:00,M9.5.0,M4.1.0/3", true},
    {"XYZ+5ABC", true},
    {"ABC3DEF,J60/2,300/-1", true},
    {"Europe/Moskow", false},
    {"Mars/Olympus", false},
    {"Europe", false},
    {"MSK", false},
    {"MS-3", false},
    {"MSK-25", false},
    {"MSK-3:60", false},
    {"MSK-3 ", false},
    {"EST5EDT,M13.2.0,M11.1.0", false},
    {"EST5EDT,M3.6.0,M11.1.0", false},
    {"EST5EDT,M3.2.7,M11.1.0", false},
    {"EST5EDT,M3.2.0", false},
    {"EST5EDT,J0,J100", false},
    {"<+0>-3", false},
    {"/usr/share/zoneinfo", false},
    {"/etc/passwd", false},
};

TEST(TimeZoneTest, KnowsTheZonesOfTheDatabaseAndPosixRules) {
  for (const ZoneCase& c : kZoneCases) {
    SCOPED_TRACE(c.tz);
    EXPECT_EQ(IsKnownTimeZone(c.tz), c.known);
  }
}

TEST(TimeZoneTest, LooksZonesUpUnderTzdir) {
  const testing::TempFiles files;
  // The opening TZif is enough for the file to count as a zone; what follows is not zone data.
  const std::string zone = files.Write("Local", "TZif2 and the rest of a zone file");
  const std::string directory = zone.substr(0, zone.rfind('/'));
  setenv("TZDIR", directory.c_str(), 1);
  EXPECT_TRUE(IsKnownTimeZone("Local"));
  // TZDIR replaces the system's folder instead of adding to it, so a zone that is otherwise known
  // is not found until the variable is removed.
  EXPECT_FALSE(IsKnownTimeZone("Europe/Moscow"));
  unsetenv("TZDIR");
  EXPECT_TRUE(IsKnownTimeZone("Europe/Moscow"));
}

TEST(TimeZoneTest, RefusesAnUnknownZoneBeforeReadingCalls) {
  const testing::TempFiles files;
  UsageRequest request;
  request.callLogs = {
      files.Write("calls.csv", "start,direction,number,seconds\n2024-05-01 10:00:00,out,9160000001,60\n")};
  for (const char* tz : {"", "UTC", "MSK-3", "Europe/Moscow"}) {
    SCOPED_TRACE(tz);
    // Set back at the end of each round, so the values do not build on one another. An empty TZ is
    // accepted like a named zone.
    const testing::ScopedTimeZone zone(tz);
    EXPECT_TRUE(ImportUsage(request).ok());
  }
  const testing::ScopedTimeZone zone("Europe/Moskow");
  const UsageImport import = ImportUsage(request);
  ASSERT_EQ(import.errors.size(), 1U);
  EXPECT_EQ(import.errors.front().diagnostic.kind, DiagnosticKind::kUnknownTimeZone);
  EXPECT_EQ(import.errors.front().diagnostic.value, "Europe/Moskow");
}

}  // namespace
}  // namespace calls
