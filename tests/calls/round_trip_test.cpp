// SPDX-License-Identifier: MIT
// Profile -> calls -> usage: the figures come back within what whole
// seconds and the rounding allow, from the XML and the CSV alike.
#include <gtest/gtest.h>

#include <charconv>
#include <iostream>
#include <string>

#include "calls/diagnostic_text.h"
#include "calls/months.h"
#include "calls/usage_import.h"
#include "plans/plan_file.h"
#include "tests/calls/call_generator.h"
#include "tests/calls/diagnostic_line.h"
#include "tests/calls/scoped_time_zone.h"
#include "tests/calls/temp_files.h"

namespace calls {
namespace {

using testing::GenerateCalls;
using testing::UsageProfile;

// Turns a known usage profile into call logs, imports them and checks that the profile comes back.
// GenerateCalls gives the same calls as XML and as CSV, a registry for their numbers, and totals
// by month and by SIM card; the tests write these to files and hand them to ImportUsage. Exact
// counts are compared with the generator's totals, and the figures with the profile within a
// tolerance, for which Value turns their text into a double. The time zone has to be set before
// calls are generated, so that both sides put them in the same months.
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

// The profiles are filled in by position, so the order of the values matters. The six shares of a
// profile add up to 100 and are compared with the imported ones by index.
const ProfileCase kProfiles[] = {
    {"one month of every direction", {2024, 3, 1, 250, 12, 25, {40, 15, 5, 25, 10, 5}, {}}},
    {"a year across new year", {2023, 7, 12, 400, 5, 30, {10, 20, 30, 20, 10, 10}, {}}},
    {"no short calls", {2024, 1, 3, 120, 0, 20, {0, 50, 0, 0, 50, 0}, {}}},
    {"two months on one SIM card", {2024, 11, 2, 90, 20, 15, {25, 25, 0, 25, 25, 0}, {"1"}}},
};

// The months a log of `months` months full of calls is summed over: all,
// or without the first and the last from three on.
std::pair<std::size_t, std::size_t> MonthsUsed(std::size_t months) {
  // Both indexes are inclusive: 12 months give 1 to 10, two give 0 to 1, and one gives 0 to 0.
  // There must be at least one month, as months - 1 would wrap around at zero.
  return months >= 3 ? std::pair<std::size_t, std::size_t>{1, months - 2}
                     : std::pair<std::size_t, std::size_t>{0, months - 1};
}

class RoundTripTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(RoundTripTest, GivesTheProfileBack) {
  // The CSV holds local times without a zone and the XML holds instants, so the two agree on a
  // call's month only while the zone is fixed.
  const testing::ScopedTimeZone zone("UTC");
  const UsageProfile& profile = GetParam().profile;
  // Fixed seeds make a failure repeatable.
  for (const std::uint32_t seed : {1U, 20240501U}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::cout << "seed " << seed << '\n';
    const testing::GeneratedCalls generated = GenerateCalls(profile, seed);
    const auto [first, last] = MonthsUsed(generated.months.size());
    std::uint64_t talkCalls = 0;
    std::uint64_t longCalls = 0;
    std::uint64_t longSeconds = 0;
    // Sums just the months the import is expected to use, so for the twelve-month profile the
    // calls of the first and last month are in generated.talkCalls but not in talkCalls.
    for (std::size_t m = first; m <= last; ++m) {
      talkCalls += generated.months[m].talkCalls;
      longCalls += generated.months[m].longCalls;
      longSeconds += generated.months[m].longSeconds;
    }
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
      EXPECT_EQ(summary.counts.counted, talkCalls);
      // The talk calls of the months left out must show up as skipped; with one or two months this
      // is zero.
      EXPECT_EQ(summary.counts.skipped[kSkipOutsideMonths], generated.talkCalls - talkCalls);
      // The generated registry covers the numbers of the calls, so none has to be classed by its
      // number alone.
      EXPECT_EQ(summary.counts.byNumberAlone, 0U);
      EXPECT_EQ(summary.months.size(), last - first + 1);
      usages[format] = summary.usage;
    }
    const plans::Usage& usage = usages[0];
    EXPECT_NEAR(Value(usage.minutes), profile.minutes, 0.05);
    EXPECT_NEAR(Value(usage.shortShare), profile.shortShare, 1.0);
    // Without short calls their average length has no counterpart in the log: the third profile
    // names 20 seconds with a share of 0.
    if (profile.shortShare > 0) {
      EXPECT_NEAR(Value(usage.shortSeconds), profile.shortSeconds, 0.0001);
    }
    // The average comes from the generated calls, not from the profile. The tolerance is half a
    // unit of the fourth decimal place, the last one a figure keeps.
    EXPECT_NEAR(Value(usage.longSeconds), static_cast<double>(longSeconds) / static_cast<double>(longCalls), 0.00005);
    for (std::size_t d = 0; d < usage.shares.size(); ++d) {
      EXPECT_NEAR(Value(usage.shares[d]), profile.shares[d], 0.05) << d;
    }
    // XML and CSV hold the same calls, so here the texts must be equal to the last digit, without
    // a tolerance.
    for (std::size_t i = 0; i < usage.shares.size(); ++i) EXPECT_EQ(usages[1].shares[i].text, usage.shares[i].text);
    EXPECT_EQ(usages[1].minutes.text, usage.minutes.text);
    EXPECT_EQ(usages[1].shortShare.text, usage.shortShare.text);
    EXPECT_EQ(usages[1].shortSeconds.text, usage.shortSeconds.text);
    EXPECT_EQ(usages[1].longSeconds.text, usage.longSeconds.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Profiles, RoundTripTest, ::testing::ValuesIn(kProfiles), testing::CaseName<ProfileCase>);

// A two-SIM phone: read whole, the log is refused with each card's calls
// and months; --sim keeps one card or both.
TEST(SimCardsTest, AreChosenOrRefused) {
  const testing::ScopedTimeZone zone("UTC");
  constexpr std::uint32_t kSeed = 77;
  std::cout << "seed " << kSeed << '\n';
  const testing::GeneratedCalls generated =
      GenerateCalls({2025, 12, 2, 150, 10, 20, {30, 20, 10, 20, 15, 5}, {"1", "2"}}, kSeed);
  const std::uint64_t first = generated.talkCallsBySim.at("1");
  const std::uint64_t second = generated.talkCallsBySim.at("2");
  // Both cards together make up the talk calls, so the calls skipped for one card are exactly
  // those of the other.
  ASSERT_EQ(first + second, generated.talkCalls);
  const testing::TempFiles files;
  for (const std::string& log : {files.Write("calls.xml", generated.xml), files.Write("calls.csv", generated.csv)}) {
    SCOPED_TRACE(log);
    UsageRequest request;
    request.callLogs = {log};
    request.numbering = {files.Write("DEF-9xx.csv", generated.registry)};
    request.own = {testing::kOwnTaxNumber};
    const UsageImport whole = ImportUsage(request);
    ASSERT_EQ(whole.errors.size(), 1U);
    EXPECT_EQ(whole.errors[0].diagnostic.kind, DiagnosticKind::kSeveralSims);
    // The cards are expected in the order of their IDs, with the first and last month in which
    // they have calls; the two months run across new year.
    const std::vector<SimUse> sims = {{"1", first, MakeMonth(2025, 12), MakeMonth(2026, 1)},
                                      {"2", second, MakeMonth(2025, 12), MakeMonth(2026, 1)}};
    EXPECT_EQ(whole.errors[0].diagnostic.sims, sims);

    request.sims = {"1"};
    const UsageImport one = ImportUsage(request);
    ASSERT_TRUE(one.ok()) << FileDiagnosticText(one.errors.front());
    EXPECT_EQ(one.summary->counts.counted, first);
    EXPECT_EQ(one.summary->counts.skipped[kSkipOtherSim], second);

    // The IDs are given in reverse, and choosing both cards lifts the refusal and skips nothing.
    request.sims = {"2", "1"};
    const UsageImport both = ImportUsage(request);
    ASSERT_TRUE(both.ok()) << FileDiagnosticText(both.errors.front());
    EXPECT_EQ(both.summary->counts.counted, generated.talkCalls);
    EXPECT_EQ(both.summary->counts.skipped[kSkipOtherSim], 0U);
  }
}

}  // namespace
}  // namespace calls
