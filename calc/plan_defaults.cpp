// SPDX-License-Identifier: MIT
// The initial texts of the plan's fields.
#include "calc/plan_defaults.h"

#include <string>
#include <string_view>

#include "calc/money.h"

namespace calc {
namespace {

// A default written with ',' for the separator, in the current separator.
std::string Figure(std::string_view text) {
  std::string figure(text);
  for (char& c : figure) {
    if (c == ',') c = DecimalSeparator();
  }
  return figure;
}

}  // namespace

TPlanInputs DefaultPlanInputs() {
  TPlanInputs inputs;
  inputs.FeeText = Figure("0");
  inputs.Directions = {{
      {Figure("40"), Figure("0,04")},
      {Figure("15"), Figure("0,14")},
      {Figure("5"), Figure("0,14")},
      {Figure("25"), Figure("0")},
      {Figure("10"), Figure("0")},
      {Figure("5"), Figure("0,14")},
  }};
  inputs.MinutesText = Figure("100");
  inputs.ShortShareText = Figure("0");
  inputs.ShortSecondsText = Figure("0");
  inputs.RateText = Figure("28,6");
  inputs.PerSecond = false;
  return inputs;
}

}  // namespace calc
