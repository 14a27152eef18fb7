// SPDX-License-Identifier: MIT
// The cheapest ranges, and those of the chart's curves, against pricing
// every plan at every minute, on random small plan files.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/plan_cost.h"
#include "costs/cheapest.h"
#include "plans/diagnostic_text.h"
#include "plans/plan_reader.h"
#include "plans/work_sharing.h"
#include "tests/scoped_decimal_separator.h"

namespace costs {
namespace {

using calc::testing::ScopedDecimalSeparator;

}  // namespace

void PrintTo(const MinuteRange& range, std::ostream* out) {
  *out << range.from << "-" << range.to << ": " << (range.plan ? std::to_string(*range.plan) : "none");
}

namespace {

// A random file, and the calculation's inputs of each plan, built from the
// same texts without the library.
struct RandomFile {
  std::string text;
  std::vector<calc::TPlanInputs> plans;
};

std::string Decimal(std::mt19937& random, int whole, int places) {
  std::string text = std::to_string(std::uniform_int_distribution(0, whole)(random));
  if (places > 0) {
    std::string fraction = std::to_string(std::uniform_int_distribution(0, 9999)(random) + 10000).substr(1, places);
    text += "." + fraction;
  }
  return text;
}

RandomFile MakeFile(std::mt19937& random) {
  RandomFile file;
  calc::TPlanInputs usage;
  usage.RateText = Decimal(random, 40, 2);
  usage.ShortShareText = Decimal(random, 30, 1);
  usage.ShortSecondsText = Decimal(random, 50, 0);
  usage.MinutesText = "1";
  // Six whole shares adding up to 100.
  int left = 100;
  for (std::size_t i = 0; i < 5; ++i) {
    const int share = std::uniform_int_distribution(0, left)(random);
    usage.Directions[i].ShareText = std::to_string(share);
    left -= share;
  }
  usage.Directions[5].ShareText = std::to_string(left);

  const char* keys[] = {"out_own", "out_other", "out_landline", "in_own", "in_other", "in_landline"};
  file.text = "rate = " + usage.RateText + "\n[usage]\nminutes = 1\nshort_share = " + usage.ShortShareText +
              "\nshort_seconds = " + usage.ShortSecondsText + "\n[usage.shares]\n";
  for (std::size_t i = 0; i < 6; ++i) file.text += std::string(keys[i]) + " = " + usage.Directions[i].ShareText + "\n";

  const int plans = std::uniform_int_distribution(1, 5)(random);
  for (int p = 0; p < plans; ++p) {
    calc::TPlanInputs plan = usage;
    // Now and then fees that make many plans cost the same.
    plan.FeeText = std::uniform_int_distribution(0, 3)(random) == 0 ? "1" : Decimal(random, 20, 2);
    plan.PerSecond = std::uniform_int_distribution(0, 1)(random) == 1;
    file.text += "[[plan]]\nname = \"plan " + std::to_string(p) + "\"\nfee = " + plan.FeeText +
                 "\nper_second = " + (plan.PerSecond ? "true" : "false") + "\n[plan.prices]\n";
    for (std::size_t i = 0; i < 6; ++i) {
      // A price so high that the cost leaves the money range past some minute.
      const bool huge = std::uniform_int_distribution(0, 40)(random) == 0;
      plan.Directions[i].PriceText = huge ? "9000000000000" : Decimal(random, 0, 4);
      file.text += std::string(keys[i]) + " = " + plan.Directions[i].PriceText + "\n";
    }
    file.plans.push_back(plan);
  }
  return file;
}

// Every minute priced, the cheapest kept, equal minutes joined.
std::vector<MinuteRange> EveryMinute(std::vector<calc::TPlanInputs> plans, int upTo) {
  std::vector<MinuteRange> ranges;
  for (int minutes = 0; minutes <= upTo; ++minutes) {
    std::optional<std::size_t> best;
    calc::TMoney bestAmount = 0;
    for (std::size_t p = 0; p < plans.size(); ++p) {
      plans[p].MinutesText = std::to_string(minutes);
      const calc::TPlanOutcome outcome = calc::CalculatePlanCost(plans[p]);
      if (outcome.Kind == calc::pkResult && (!best || outcome.Amount < bestAmount)) {
        best = p;
        bestAmount = outcome.Amount;
      }
    }
    if (!ranges.empty() && ranges.back().plan == best) {
      ranges.back().to = minutes;
    } else {
      ranges.push_back({minutes, minutes, best});
    }
  }
  return ranges;
}

void ExpectRandomFilesMatch(unsigned firstSeed, unsigned seeds, int upTo) {
  const ScopedDecimalSeparator point('.');
  for (unsigned seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const RandomFile file = MakeFile(random);
    const plans::ReadResult read = plans::ReadPlanText(file.text);
    ASSERT_TRUE(read.ok()) << plans::DiagnosticMessage(read.errors.front()) << "\n" << file.text;
    const std::vector<MinuteRange> want = EveryMinute(file.plans, upTo);
    EXPECT_EQ(CheapestByMinutes(read.file, upTo), want) << file.text;
    // With a progress report the work runs on a thread of its own.
    EXPECT_EQ(CheapestByMinutes(read.file, upTo, [](double done) { EXPECT_TRUE(done >= 0 && done <= 1) << done; }),
              want);
  }
}

TEST(CheapestByMinutes, MatchesPricingEveryMinute) { ExpectRandomFilesMatch(1, 100, 300); }

// The minutes and the plans shared among three threads on any machine,
// the minutes in shares that end inside a run of minutes priced at once.
TEST(CheapestByMinutes, MatchesPricingEveryMinuteOnThreads) {
  const plans::ScopedThreadCount threads(3);
  ExpectRandomFilesMatch(1000, 20, 1000);
}

}  // namespace
}  // namespace costs
