// SPDX-License-Identifier: MIT
// Plan cost, money text conversion (against glibc strtold) and writing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "calc/money.h"
#include "calc/plan_cost.h"
#include "calc/plan_defaults.h"

namespace {

using namespace calc;

// Typical field texts, written with ','.
const std::vector<std::string> kTypicalTexts = {"0,04", "28,6", "100", "1234567,89", "1,5E-2"};
// Texts that take the rounded path: more than four decimals, or more than
// 19 digits.
const std::vector<std::string> kRoundedTexts = {"0,00015", "60,00005", "922337203685477,58065",
                                                "1234,5678000000000000000000000000000000000000"};

// Works on a copy, so the shared texts keep their ','. Only the separator changes: "1,5E-2"
// becomes "1.5E-2", which leaves digits and exponent alike for both parsers.
std::vector<std::string> WithSeparator(const std::vector<std::string>& texts, char separator) {
  std::vector<std::string> result = texts;
  for (std::string& text : result) {
    for (char& c : text) {
      if (c == ',') c = separator;
    }
  }
  return result;
}

void ParseTexts(benchmark::State& state, const std::vector<std::string>& texts) {
  // The separator is process-wide state, so each benchmark that depends on it sets it before its
  // loop and does not rely on which benchmark ran earlier.
  SetDecimalSeparator(',');
  for (auto _ : state) {
    // DoNotOptimize keeps each result in use; otherwise the compiler could drop a conversion whose
    // value nobody reads.
    for (const std::string& text : texts) benchmark::DoNotOptimize(ParseMoney(text));
  }
  // An item is one text, not one pass over the list.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void BM_ParseMoneyTypical(benchmark::State& state) { ParseTexts(state, kTypicalTexts); }
BENCHMARK(BM_ParseMoneyTypical);

// The same texts with '.' for glibc in the C locale (the bench never calls
// setlocale).
void BM_StrtoldTypical(benchmark::State& state) {
  // Built before the timed loop, so the copying is not measured. The '.' matters: in the C locale
  // strtold would stop at the ',' and read "28,6" as 28.
  const std::vector<std::string> texts = WithSeparator(kTypicalTexts, '.');
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_StrtoldTypical);

// A pass here converts four texts against five in the typical set, so compare the two by items per
// second, not by time per iteration.
void BM_ParseMoneyRounded(benchmark::State& state) { ParseTexts(state, kRoundedTexts); }
BENCHMARK(BM_ParseMoneyRounded);

void BM_StrtoldRounded(benchmark::State& state) {
  const std::vector<std::string> texts = WithSeparator(kRoundedTexts, '.');
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_StrtoldRounded);

void BM_MoneyToText(benchmark::State& state) {
  SetDecimalSeparator(',');
  // The first five are the typical texts counted in ten-thousandths: 28,6 is 286000. The last is
  // the lowest signed 64-bit value, written as a subtraction because 9223372036854775808 itself
  // does not fit that type.
  const TMoney counts[] = {400, 286000, 1000000, 12345678900, 150, -9223372036854775807 - 1};
  for (auto _ : state) {
    for (const TMoney count : counts) benchmark::DoNotOptimize(MoneyToText(count));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(counts)));
}
BENCHMARK(BM_MoneyToText);

void BM_CalculatePlanCostDefaults(benchmark::State& state) {
  SetDecimalSeparator(',');
  // Prepared once, so the loop times the calculation alone.
  const TPlanInputs inputs = DefaultPlanInputs();
  for (auto _ : state) benchmark::DoNotOptimize(CalculatePlanCost(inputs));
}
BENCHMARK(BM_CalculatePlanCostDefaults);

void BM_CalculatePlanCostPerSecond(benchmark::State& state) {
  SetDecimalSeparator(',');
  TPlanInputs inputs = DefaultPlanInputs();
  // All other inputs stay at their defaults, so this flag alone can set the timing apart from the
  // benchmark above.
  inputs.PerSecond = true;
  for (auto _ : state) benchmark::DoNotOptimize(CalculatePlanCost(inputs));
}
BENCHMARK(BM_CalculatePlanCostPerSecond);

}  // namespace
