// SPDX-License-Identifier: MIT
// Plans built from defaults, numbers and junk: CalculatePlanCost never
// throws, a result's texts read back to its counts, TPlanAtMinutes gives the
// same at the minutes' count, and where long double is the 80-bit format the
// outcome matches the plain rendering of the steps.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/plan_at_minutes.h"
#include "calc/plan_cost.h"
#include "calc/plan_defaults.h"
#include "tests/calc/extended_model.h"

namespace {

std::string Figure(FuzzedDataProvider& fuzz, const std::string& fallback, char separator) {
  switch (fuzz.ConsumeIntegralInRange(0, 4)) {
    case 0: return fallback;
    case 1: return calc::MoneyToText(fuzz.ConsumeIntegral<calc::TMoney>());
    case 2: return calc::MoneyToText(fuzz.ConsumeIntegralInRange<calc::TMoney>(-10'000'000, 10'000'000));
    case 3: {
      std::string text = std::to_string(fuzz.ConsumeIntegralInRange(0, 1000));
      text += separator;
      text += std::to_string(fuzz.ConsumeIntegralInRange(0, 99999));
      return text;
    }
    default: return fuzz.ConsumeRandomLengthString(24);
  }
}

// The number in front of a result text's suffix.
calc::TMoney Number(const std::string& text, std::string_view suffix) {
  if (text.size() < suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0) {
    std::abort();
  }
  return calc::ParseMoney(std::string_view(text).substr(0, text.size() - suffix.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider fuzz(data, size);
  const char separator = fuzz.ConsumeBool() ? ',' : '.';
  calc::SetDecimalSeparator(separator);
  calc::TPlanInputs in = calc::DefaultPlanInputs();
  // Shares are kept at their defaults half the time, so that the cost is
  // computed past the share check.
  const bool keepShares = fuzz.ConsumeBool();
  for (calc::TCallDirection& d : in.Directions) {
    if (!keepShares) d.ShareText = Figure(fuzz, d.ShareText, separator);
    d.PriceText = Figure(fuzz, d.PriceText, separator);
  }
  for (std::string* text : {&in.FeeText, &in.MinutesText, &in.ShortShareText, &in.ShortSecondsText, &in.RateText}) {
    *text = Figure(fuzz, *text, separator);
  }
  in.PerSecond = fuzz.ConsumeBool();

  const calc::TPlanOutcome got = calc::CalculatePlanCost(in);
  if (got.Kind == calc::pkResult) {
    if (Number(got.AmountText, " $.") != got.Amount) std::abort();
    if (Number(got.RoublesText, " \u0440.") != got.Roubles) std::abort();
  } else if (got.Amount != 0 || got.Roubles != 0 || !got.AmountText.empty() || !got.RoublesText.empty()) {
    std::abort();
  }
  // The plan priced at its minutes as a count, texts converted once, gives
  // the same.
  const calc::TPlanAtMinutes plan(in);
  calc::TMoney minutes = 0;
  bool minutesRead = true;
  try {
    minutes = calc::ParseMoney(in.MinutesText);
  } catch (const calc::EConvertError&) {
    minutesRead = false;
  }
  if (minutesRead || plan.Kind() == calc::pkSharesNot100) {
    const calc::TMinuteCost at = plan.At(minutes);
    if (at.Kind != got.Kind || at.Amount != got.Amount || at.Roubles != got.Roubles) std::abort();
  }
  if constexpr (calc::testing::kHostHasExtended) {
    const calc::TPlanOutcome want = calc::testing::ModelPlanCost(in, separator);
    if (got.Kind != want.Kind || got.Amount != want.Amount || got.Roubles != want.Roubles) std::abort();
  }
  return 0;
}
