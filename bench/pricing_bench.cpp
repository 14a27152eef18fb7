// SPDX-License-Identifier: MIT
// Billed plans priced exactly: call by call over a year of calls, and from
// the typed usage at every whole number of minutes, as the cheapest plan
// by minutes asks.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "pricing/call_log_pricing.h"
#include "pricing/typed_pricing.h"

namespace {

constexpr pricing::MonthIndex kJanuary2026 = 2026 * 12;

// Plans as operators sell them: the common billings, a free few seconds,
// none to three packages (some overlapping, some carrying over), daily and
// monthly fees.
std::vector<pricing::BilledTerms> Plans(int count) {
  std::mt19937 random(20260104);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  constexpr pricing::Billing kBillings[] = {{60, 60, 0}, {1, 1, 0}, {60, 1, 3}, {60, 6, 5}};
  std::vector<pricing::BilledTerms> plans(static_cast<std::size_t>(count));
  for (pricing::BilledTerms& plan : plans) {
    plan.fee = pick(0, 1) == 0 ? pick(0, 1000) * 10'000 : pick(0, 30) * 10'000;
    plan.feePeriod = pick(0, 3) == 0 ? pricing::FeePeriod::kDay : pricing::FeePeriod::kMonth;
    plan.billing = kBillings[pick(0, 3)];
    for (pricing::TenThousandths& price : plan.prices) price = pick(0, 3) == 0 ? 0 : pick(1, 500) * 100;
    const int packages = pick(0, 3);
    for (int j = 0; j < packages; ++j) {
      pricing::Package package;
      package.minutes = pick(1, 20) * 50;
      package.covers = {pick(0, 1) == 1, pick(0, 1) == 1, pick(0, 2) == 1, true, false, pick(0, 3) == 1};
      package.carryOver = pick(0, 1) == 1;
      plan.packages.push_back(package);
    }
  }
  return plans;
}

// Target: 0.3 s for 100 000 calls and 100 plans.
void BM_PriceCallLog(benchmark::State& state) {
  const std::vector<pricing::BilledTerms> plans = Plans(static_cast<int>(state.range(1)));
  const auto calls = static_cast<std::size_t>(state.range(0));
  constexpr std::size_t kMonths = 12;
  std::mt19937 random(20260105);
  std::vector<std::vector<pricing::PricedCall>> byMonth(kMonths);
  for (std::size_t i = 0; i < calls; ++i) {
    const auto direction = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 5)(random));
    // Mostly calls of a few minutes, a few long ones.
    const auto seconds = static_cast<std::uint64_t>(std::geometric_distribution<int>(1.0 / 150)(random));
    byMonth[i * kMonths / calls].push_back({direction, seconds});
  }
  std::vector<pricing::MonthCalls> months;
  for (std::size_t m = 0; m < kMonths; ++m) months.push_back({kJanuary2026 + static_cast<int>(m), byMonth[m]});
  for (auto _ : state) {
    for (const pricing::BilledTerms& plan : plans) benchmark::DoNotOptimize(pricing::PriceCallLog(plan, months));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(calls * plans.size()));
}
BENCHMARK(BM_PriceCallLog)->Args({100'000, 100})->Unit(benchmark::kMillisecond)->UseRealTime();

// Target: 10 ms for 10 plans at 10 000 minutes each, preparation included.
void BM_PriceTypedUsage(benchmark::State& state) {
  const std::vector<pricing::BilledTerms> plans = Plans(static_cast<int>(state.range(1)));
  const std::int64_t minutes = state.range(0);
  pricing::TypedUsage usage;  // as zolvex-calc usage gives it
  usage.shortShare = 81'420;
  usage.shortSeconds = 390'000;
  usage.longSeconds = 1'876'543;
  usage.shares = {546'277, 215'727, 34'795, 29'227, 107'864, 66'110};
  for (auto _ : state) {
    for (const pricing::BilledTerms& plan : plans) {
      const pricing::TypedPricing prepared(plan, usage);
      for (std::int64_t m = 0; m < minutes; ++m) benchmark::DoNotOptimize(prepared.At(m * pricing::kOne));
    }
  }
  state.SetItemsProcessed(state.iterations() * minutes * static_cast<std::int64_t>(plans.size()));
}
BENCHMARK(BM_PriceTypedUsage)->Args({10'000, 10})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
