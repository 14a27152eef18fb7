// SPDX-License-Identifier: MIT
// Any bytes as a plan file: reading never crashes or hangs; parsing in pieces
// gives the whole parse's tree; the scan for keys too deep reads all that
// the parser reads; a file that reads prices every old plan as
// CalculatePlanCost prices the same texts, and every billed plan as the
// engine prices its figures, ranks and the cheapest plan follow those
// prices, and the file written back reads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/plan_cost.h"
#include "costs/cheapest.h"
#include "costs/comparison.h"
#include "costs/plan_pricing.h"
#include "plans/key_depth.h"
#include "plans/plan_reader.h"
#include "plans/plan_writer.h"
#include "pricing/amount.h"
#include "pricing/figure_value.h"
#include "pricing/typed_pricing.h"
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

// The price keeps the calculation's kind of outcome and its texts.
bool SameOutcome(const costs::PlanPrice& a, const calc::TPlanOutcome& b) {
  if (!a.priced()) {
    return b.Kind != calc::pkResult &&
           (a.error.kind == plans::DiagnosticKind::kSharesNot100) == (b.Kind == calc::pkSharesNot100);
  }
  return b.Kind == calc::pkResult && a.cost->amount == b.Amount && a.cost->roubles == b.Roubles &&
         costs::AmountText(*a.cost) == b.AmountText && costs::RoublesText(*a.cost) == b.RoublesText;
}

pricing::TenThousandths Count(const plans::Figure& figure) {
  return pricing::FigureTenThousandths(figure.text).value.value_or(-1);
}

// A billed plan's roubles and amount by the engine at `minutes`, its figures
// converted here; nothing when it cannot be priced.
std::optional<std::pair<calc::TMoney, calc::TMoney>> BilledCost(const plans::PlanFile& file, const plans::Plan& plan,
                                                                pricing::TenThousandths minutes) {
  pricing::BilledTerms terms;
  terms.fee = Count(plan.fee);
  terms.feePeriod = plan.feePeriod == plans::FeePeriod::kDay ? pricing::FeePeriod::kDay : pricing::FeePeriod::kMonth;
  terms.billing = {static_cast<int>(Count(plan.billing->first) / pricing::kOne),
                   static_cast<int>(Count(plan.billing->next) / pricing::kOne),
                   static_cast<int>(Count(plan.billing->freeUnder) / pricing::kOne)};
  for (std::size_t d = 0; d < pricing::kDirections; ++d) terms.prices[d] = Count(plan.prices[d]);
  for (const plans::Package& package : plan.packages) {
    terms.packages.push_back(
        {static_cast<int>(Count(package.minutes) / pricing::kOne), package.covers, package.carryOver});
  }
  pricing::TypedUsage usage;
  usage.minutes = minutes;
  usage.shortShare = Count(file.usage.shortShare);
  usage.shortSeconds = Count(file.usage.shortSeconds);
  usage.longSeconds = Count(file.usage.longSeconds);
  for (std::size_t d = 0; d < pricing::kDirections; ++d) usage.shares[d] = Count(file.usage.shares[d]);
  const pricing::Priced<pricing::TenThousandths> roubles = pricing::PriceTypedUsage(terms, usage);
  if (!roubles.ok()) return std::nullopt;
  const pricing::Priced<pricing::TenThousandths> amount = pricing::AmountOfRoubles(*roubles.value, Count(file.rate));
  if (!amount.ok()) return std::nullopt;
  return std::pair{*roubles.value, *amount.value};
}

// Roubles and amount at `minutes`, by either pricing; nothing when the plan
// cannot be priced.
std::optional<std::pair<calc::TMoney, calc::TMoney>> CostAt(const plans::PlanFile& file, const plans::Plan& plan,
                                                            int minutes) {
  if (plan.billed()) return BilledCost(file, plan, pricing::TenThousandths{minutes} * pricing::kOne);
  const calc::TPlanOutcome cost = calc::CalculatePlanCost(Inputs(file, plan, std::to_string(minutes)));
  if (cost.Kind != calc::pkResult) return std::nullopt;
  return std::pair{cost.Roubles, cost.Amount};
}

void CheckPrices(const plans::PlanFile& file) {
  for (const plans::Plan& plan : file.plans) {
    const costs::PlanPrice got = costs::PricePlan(file, plan);
    Check(got.priced() == (got.error.kind == plans::DiagnosticKind::kNone));
    if (plan.billed()) {
      const pricing::Priced<pricing::TenThousandths> minutes = pricing::FigureTenThousandths(file.usage.minutes.text);
      const auto want = minutes.ok() ? BilledCost(file, plan, *minutes.value) : std::nullopt;
      Check(got.priced() == want.has_value());
      Check(!want || (got.cost->roubles == want->first && got.cost->amount == want->second));
      continue;
    }
    const calc::TPlanOutcome want = calc::CalculatePlanCost(Inputs(file, plan, Field(file.usage.minutes)));
    Check(SameOutcome(got, want));
  }
  int rank = 0;
  std::optional<std::pair<calc::TMoney, calc::TMoney>> last;
  for (const costs::ComparisonRow& row : costs::ComparePlans(file)) {
    if (!row.ranked()) continue;
    Check(row.rank == ++rank);
    const costs::PlanPrice price = costs::PricePlan(file, file.plans[row.plan]);
    Check(row.amount == price.cost->amount && row.roubles == price.cost->roubles);
    const std::pair cost{row.roubles, row.amount};
    Check(!last || *last <= cost);
    last = cost;
  }
}

// At each minute the range's plan is priced and no other is cheaper in
// roubles then amount, nor as cheap and earlier; a range without a plan has
// none priced.
void CheckCheapest(const plans::PlanFile& file) {
  for (const costs::MinuteRange& range : costs::CheapestByMinutes(file, kCheapestMinutes)) {
    for (int minutes = range.from; minutes <= range.to; ++minutes) {
      std::optional<std::pair<calc::TMoney, calc::TMoney>> best;
      if (range.plan) {
        best = CostAt(file, file.plans[*range.plan], minutes);
        Check(best.has_value());
      }
      for (std::size_t i = 0; i < file.plans.size(); ++i) {
        const auto cost = CostAt(file, file.plans[i], minutes);
        if (!cost) continue;
        Check(range.plan && (*best < *cost || (*best == *cost && *range.plan <= i)));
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
