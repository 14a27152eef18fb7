// SPDX-License-Identifier: MIT
// Any bytes as a plan file: reading never crashes or hangs; parsing in pieces
// gives the whole parse's tree; the scan for keys too deep reads all that
// the parser reads; a file that reads prices every plan as
// CalculatePlanCost prices the same texts, ranks and the cheapest plan follow
// those prices, and the file written back reads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/plan_cost.h"
#include "plans/cheapest.h"
#include "plans/comparison.h"
#include "plans/key_depth.h"
#include "plans/plan_pricing.h"
#include "plans/plan_reader.h"
#include "plans/plan_writer.h"
#include "tests/plans/toml_tree.h"

namespace {

constexpr char kSeparator = ',';
constexpr int kCheapestMinutes = 3;

void Check(bool ok) {
  if (!ok) std::abort();
}

// A figure as a field under ',' holds it, without the library's help.
std::string Field(const plans::Figure& figure) {
  std::string text = figure.text;
  for (char& c : text) {
    if (c == '.') c = kSeparator;
  }
  return text;
}

calc::TPlanInputs Inputs(const plans::PlanFile& file, const plans::Plan& plan, const std::string& minutes) {
  calc::TPlanInputs inputs;
  inputs.FeeText = Field(plan.fee);
  for (std::size_t i = 0; i < calc::kCallDirections; ++i) {
    inputs.Directions[i] = {Field(file.usage.shares[i]), Field(plan.prices[i])};
  }
  inputs.MinutesText = minutes;
  inputs.ShortShareText = Field(file.usage.shortShare);
  inputs.ShortSecondsText = Field(file.usage.shortSeconds);
  inputs.RateText = Field(file.rate);
  inputs.PerSecond = plan.perSecond;
  return inputs;
}

bool SameOutcome(const calc::TPlanOutcome& a, const calc::TPlanOutcome& b) {
  return a.Kind == b.Kind && a.Amount == b.Amount && a.Roubles == b.Roubles && a.AmountText == b.AmountText &&
         a.RoublesText == b.RoublesText;
}

void CheckPrices(const plans::PlanFile& file) {
  for (const plans::Plan& plan : file.plans) {
    const calc::TPlanOutcome want = calc::CalculatePlanCost(Inputs(file, plan, Field(file.usage.minutes)));
    const plans::PlanPrice got = plans::PricePlan(file, plan);
    Check(SameOutcome(got.outcome, want));
    Check(got.priced() == (got.error.kind == plans::DiagnosticKind::kNone));
  }
  int rank = 0;
  for (const plans::ComparisonRow& row : plans::ComparePlans(file)) {
    if (!row.ranked()) continue;
    Check(row.rank == ++rank);
    Check(row.amount == calc::CalculatePlanCost(Inputs(file, file.plans[row.plan], Field(file.usage.minutes))).Amount);
  }
}

// At each minute the range's plan is priced and no other is cheaper, nor as
// cheap and earlier; a range without a plan has none priced.
void CheckCheapest(const plans::PlanFile& file) {
  for (const plans::MinuteRange& range : plans::CheapestByMinutes(file, kCheapestMinutes)) {
    for (int minutes = range.from; minutes <= range.to; ++minutes) {
      const std::string text = std::to_string(minutes);
      calc::TPlanOutcome best;
      if (range.plan) {
        best = calc::CalculatePlanCost(Inputs(file, file.plans[*range.plan], text));
        Check(best.Kind == calc::pkResult);
      }
      for (std::size_t i = 0; i < file.plans.size(); ++i) {
        const calc::TPlanOutcome cost = calc::CalculatePlanCost(Inputs(file, file.plans[i], text));
        if (cost.Kind != calc::pkResult) continue;
        Check(range.plan && (best.Amount < cost.Amount || (best.Amount == cost.Amount && *range.plan <= i)));
      }
    }
  }
}

void CheckWrittenBack(const plans::PlanFile& file) {
  const std::string written = plans::WritePlanText(file);
  const plans::ReadResult again = plans::ReadPlanText(written);
  Check(again.ok());
  Check(plans::WritePlanText(again.file) == written);
}

// toml++ alone may be given only what has no key too deep for it. The scan
// reads whatever toml++ reads to its end: after it, a header too deep is
// found.
void CheckParsedInPieces(std::string_view text) {
  if (plans::FindTooDeepKey(text)) return;
  const toml::parse_result whole = toml::parse(text);
  Check(plans::testing::TomlTreeText(plans::ParseTomlDocument(text, 1)) == plans::testing::TomlTreeText(whole));
  if (!whole) return;
  std::string tooDeep = "\n[a";
  for (int part = 0; part < plans::kMaxKeyDepth; ++part) tooDeep += ".a";
  Check(plans::FindTooDeepKey(std::string(text) + tooDeep + "]").has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  calc::SetDecimalSeparator(kSeparator);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckParsedInPieces(text);
  const plans::ReadResult read = plans::ReadPlanText(text);
  if (!read.ok()) return 0;
  CheckPrices(read.file);
  CheckCheapest(read.file);
  CheckWrittenBack(read.file);
  return 0;
}
