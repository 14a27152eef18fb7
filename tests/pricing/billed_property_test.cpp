// SPDX-License-Identifier: MIT
// Random billed plans priced by the engine and by the plain reference:
// call by call over random logs, and from random typed usages.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "pricing/call_log_pricing.h"
#include "pricing/typed_pricing.h"
#include "tests/pricing/billed_reference.h"
#include "tests/pricing/random_billed.h"
#include "tests/test_seed.h"

namespace {

// Draws random terms with random call logs or typed usages, prices each with the engine and with
// the exact reference, and requires the same outcome. One SeededDraw feeds all the generators of a
// test, so a case depends on every draw before it and a failing one is reached again only by
// running from the same seed. The two sides must first agree on whether there is a price at all,
// and only then are the figures compared, as integers without tolerance.
class SeededDraw {
 public:
  explicit SeededDraw(std::uint32_t seed) : engine_(seed) {}
  std::int64_t operator()(std::int64_t lo, std::int64_t hi) {
    // Both ends are included. The distribution is made anew for each draw, so the engine holds all
    // the state.
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine_);
  }

 private:
  std::mt19937_64 engine_;
};

constexpr int kCases = 2000;

TEST(BilledProperty, CallLogsCostWhatTheReferenceSays) {
  SeededDraw draw(TestSeed(20270104));
  for (int i = 0; i < kCases; ++i) {
    const pricing::BilledTerms terms = random_billed::Terms(draw);
    const std::vector<reference::Month> log = random_billed::Log(draw);
    std::vector<pricing::MonthCalls> months;
    for (const reference::Month& month : log) months.push_back({month.month, month.calls});

    const auto got = pricing::PriceCallLog(terms, months);
    const std::optional<reference::LogCost> want = reference::PriceLog(terms, log);
    ASSERT_EQ(got.ok(), want.has_value()) << "case " << i;
    if (!want) continue;
    ASSERT_EQ(got.value->monthCosts, want->months) << "case " << i;
    ASSERT_EQ(got.value->roubles, want->roubles) << "case " << i;
  }
}

TEST(BilledProperty, TypedUsagesCostWhatTheReferenceSays) {
  SeededDraw draw(TestSeed(20270105));
  for (int i = 0; i < kCases; ++i) {
    const pricing::BilledTerms terms = random_billed::Terms(draw);
    pricing::TypedUsage usage = random_billed::Usage(draw);
    // The pricing is prepared once with the first minutes. Later rounds change only usage.minutes,
    // which the reference reads from the usage, so At has to go by its argument and not by the
    // minutes it was prepared with.
    const pricing::TypedPricing prepared(terms, usage);
    // The same preparation at other minutes too, as the cheapest plan asks.
    for (int k = 0; k < 3; ++k) {
      const auto got = prepared.At(usage.minutes);
      const std::optional<std::int64_t> want = reference::PriceUsage(terms, usage);
      ASSERT_EQ(got.ok(), want.has_value()) << "case " << i;
      if (want) {
        ASSERT_EQ(*got.value, *want) << "case " << i << " at " << usage.minutes;
      }
      // Minutes are in ten-thousandths, so the upper end is 2000 minutes.
      usage.minutes = draw(0, 20'000'000);
    }
  }
}

}  // namespace
