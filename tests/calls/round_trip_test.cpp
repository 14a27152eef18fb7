// SPDX-License-Identifier: MIT
// Profile -> calls -> usage: the figures come back within what whole
// seconds and the rounding allow, from the XML and the CSV alike.
#include <gtest/gtest.h>

#include <charconv>
#include <iostream>
#include <string>

#include "calls/diagnostic_text.h"
#include "calls/usage_import.h"
#include "tests/calls/call_generator.h"
#include "tests/calls/diagnostic_line.h"
#include "tests/calls/scoped_time_zone.h"
#include "tests/calls/temp_files.h"

namespace calls {
namespace {

using testing::GenerateCalls;
using testing::UsageProfile;

double Value(const plans::Figure& figure) {
  double value = 0;
  std::from_chars(figure.text.data(), figure.text.data() + figure.text.size(), value);
  return value;
}

struct ProfileCase {
  const char* name;
  UsageProfile profile;
};

void PrintTo(const ProfileCase& c, std::ostream* out) { *out << c.name; }

const ProfileCase kProfiles[] = {
    {"one month of every direction", {2024, 3, 1, 250, 12, 25, {40, 15, 5, 25, 10, 5}}},
    {"a year across new year", {2023, 7, 12, 400, 5, 30, {10, 20, 30, 20, 10, 10}}},
    {"no short calls", {2024, 1, 3, 120, 0, 20, {0, 50, 0, 0, 50, 0}}},
};

class RoundTripTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(RoundTripTest, GivesTheProfileBack) {
  const testing::ScopedTimeZone zone("UTC");
  const UsageProfile& profile = GetParam().profile;
  for (const std::uint32_t seed : {1U, 20240501U}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::cout << "seed " << seed << '\n';
    const testing::GeneratedCalls generated = GenerateCalls(profile, seed);
    const testing::TempFiles files;
    std::array<plans::Usage, 2> usages;
    for (std::size_t format = 0; format < 2; ++format) {
      UsageRequest request;
      request.callLogs = {
          files.Write(format == 0 ? "calls.xml" : "calls.csv", format == 0 ? generated.xml : generated.csv)};
      request.numbering = {files.Write("DEF-9xx.csv", generated.registry)};
      request.own = {testing::kOwnTaxNumber};
      const UsageImport import = ImportUsage(request);
      ASSERT_TRUE(import.ok()) << FileDiagnosticText(import.errors.front());
      const UsageSummary& summary = *import.summary;
      EXPECT_EQ(summary.counts.counted, generated.talkCalls);
      EXPECT_EQ(summary.counts.byNumberAlone, 0U);
      EXPECT_EQ(summary.months.size(), static_cast<std::size_t>(profile.months));
      usages[format] = summary.usage;
    }
    const plans::Usage& usage = usages[0];
    EXPECT_NEAR(Value(usage.minutes), profile.minutes, 0.05);
    EXPECT_NEAR(Value(usage.shortShare), profile.shortShare, 1.0);
    if (profile.shortShare > 0) {
      EXPECT_NEAR(Value(usage.shortSeconds), profile.shortSeconds, 0.0001);
    }
    for (std::size_t d = 0; d < usage.shares.size(); ++d) {
      EXPECT_NEAR(Value(usage.shares[d]), profile.shares[d], 0.05) << d;
    }
    for (std::size_t i = 0; i < usage.shares.size(); ++i) EXPECT_EQ(usages[1].shares[i].text, usage.shares[i].text);
    EXPECT_EQ(usages[1].minutes.text, usage.minutes.text);
    EXPECT_EQ(usages[1].shortShare.text, usage.shortShare.text);
    EXPECT_EQ(usages[1].shortSeconds.text, usage.shortSeconds.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Profiles, RoundTripTest, ::testing::ValuesIn(kProfiles), testing::CaseName<ProfileCase>);

}  // namespace
}  // namespace calls
