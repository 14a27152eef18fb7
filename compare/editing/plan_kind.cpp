// SPDX-License-Identifier: MIT
#include "compare/editing/plan_kind.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "plans/figures.h"

namespace compare {
namespace {

// Moves plan rows between the fixed formula and billed terms and edits their package lists. The
// functions take the row by value and return the changed copy, so a caller's row changes only when
// the result is assigned to it. One table ties each named preset to its two step texts and is read
// both ways: PresetOf finds the name of a billing, WithPreset writes the steps of a name, and
// ToBilled builds on the latter. The package edits answer null instead of a row when they cannot
// be made.
struct Steps {
  BillingPreset preset;
  std::string_view first;
  std::string_view next;
};

constexpr std::array kPresetSteps = {
    Steps{BillingPreset::kPerMinute, "60", "60"},
    Steps{BillingPreset::kPerSecond, "1", "1"},
    Steps{BillingPreset::kFrom61stSecond, "60", "1"},
};

constexpr int kNewPackageMinutes = 100;
static_assert(kNewPackageMinutes >= plans::kPackageMinutes.lowest &&
              kNewPackageMinutes <= plans::kPackageMinutes.highest);

// Outgoing calls: the first three directions of [usage.shares].
constexpr std::size_t kOutgoingDirections = 3;

plans::Figure Whole(std::string_view text) { return {std::string(text), {}}; }

}  // namespace

BillingPreset PresetOf(const plans::Billing& billing) {
  const auto found = std::find_if(kPresetSteps.begin(), kPresetSteps.end(), [&billing](const Steps& steps) {
    // Texts are compared, not numbers: "60" and "60" are per minute, while "060" and "60" match no
    // entry and come out as kCustom.
    return billing.first.text == steps.first && billing.next.text == steps.next;
  });
  return found == kPresetSteps.end() ? BillingPreset::kCustom : found->preset;
}

plans::Billing WithPreset(plans::Billing billing, BillingPreset preset) {
  for (const Steps& steps : kPresetSteps) {
    // kCustom has no entry in the table, so for it the loop ends with nothing written.
    if (steps.preset != preset) continue;
    billing.first = Whole(steps.first);
    billing.next = Whole(steps.next);
  }
  return billing;
}

PlanRow ToBilled(PlanRow row) {
  if (row.billed()) return row;
  plans::Billing billing;
  billing.freeUnder = Whole(plans::kDefaultFigure);
  row.billing = WithPreset(std::move(billing), row.perSecond ? BillingPreset::kPerSecond : BillingPreset::kPerMinute);
  row.perSecond = false;
  row.perSecondWord.clear();
  row.feePeriod = plans::FeePeriod::kMonth;
  row.packages.clear();
  return row;
}

PlanRow ToFixedFormula(PlanRow row) {
  if (!row.billed()) return row;
  // Has to be read before the billing is reset below. Both 1/1 and 60/1 have "1" as next and give
  // true; 60/60 gives false.
  row.perSecond = row.billing->next.text == "1";
  row.perSecondWord.clear();
  row.billing.reset();
  row.feePeriod = plans::FeePeriod::kMonth;
  row.packages.clear();
  return row;
}

plans::Package NewPackage() {
  plans::Package package;
  package.minutes = Whole(std::to_string(kNewPackageMinutes));
  for (std::size_t d = 0; d < kOutgoingDirections; ++d) package.covers[d] = true;
  return package;
}

std::optional<PlanRow> WithPackageAdded(PlanRow row, std::size_t at) {
  if (!row.billed()) return std::nullopt;
  // With two packages, an `at` of 9 becomes 2 and the new one goes last.
  at = std::min(at, row.packages.size());
  row.packages.insert(row.packages.begin() + static_cast<std::ptrdiff_t>(at), NewPackage());
  return row;
}

std::optional<PlanRow> WithPackageRemoved(PlanRow row, std::size_t index) {
  if (index >= row.packages.size()) return std::nullopt;
  row.packages.erase(row.packages.begin() + static_cast<std::ptrdiff_t>(index));
  return row;
}

std::optional<PlanRow> WithPackageMoved(PlanRow row, std::size_t index, int delta) {
  // Signed, so that moving package 0 up gives -1 and is refused below instead of wrapping to a
  // huge index.
  const auto to = static_cast<std::ptrdiff_t>(index) + delta;
  if (index >= row.packages.size() || to < 0 || to >= static_cast<std::ptrdiff_t>(row.packages.size()) ||
      (delta != -1 && delta != 1)) {
    return std::nullopt;
  }
  std::swap(row.packages[index], row.packages[static_cast<std::size_t>(to)]);
  return row;
}

}  // namespace compare
