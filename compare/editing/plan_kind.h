// SPDX-License-Identifier: MIT
#ifndef COMPARE_EDITING_PLAN_KIND_H
#define COMPARE_EDITING_PLAN_KIND_H

// A plan turned from the fixed formula into a billed plan and back, its
// billing set from the usual presets, and its packages added, removed and
// reordered: what the terms panel does to a row before the editor takes it
// as one step.

#include <cstddef>
#include <optional>

#include "compare/document/comparison_document.h"
#include "plans/plan_file.h"

namespace compare {

// The billings operators usually sell, and any other.
enum class BillingPreset {
  kPerMinute,       // 60/60
  kPerSecond,       // 1/1
  kFrom61stSecond,  // 60/1
  kCustom,          // first and next as typed
};

// The preset `billing` is, by its first and next as written.
BillingPreset PresetOf(const plans::Billing& billing);

// `billing` with the steps of `preset`; kCustom, and free_under, keep what
// it has.
plans::Billing WithPreset(plans::Billing billing, BillingPreset preset);

// The row as a billed plan: its name, fee and prices as they are, billed
// per second (1/1) when its box was ticked, per minute (60/60) otherwise,
// a monthly fee, no free calls and no packages. A billed row stays as it is.
PlanRow ToBilled(PlanRow row);

// The row on the fixed formula: its name, fee and prices as they are,
// per second when its calls were billed by the second after the first step.
// Billing, fee period and packages go, since a plan file may not hold them
// for such a plan; Undo brings them back. An old row stays as it is.
PlanRow ToFixedFormula(PlanRow row);

// A new package: the minutes of a small bundle, covering outgoing calls.
plans::Package NewPackage();

// The row with a new package at `at` (clamped to the list); null for an
// old plan, which has none.
std::optional<PlanRow> WithPackageAdded(PlanRow row, std::size_t at);
// The row without its package `index`; null when there is none.
std::optional<PlanRow> WithPackageRemoved(PlanRow row, std::size_t index);
// The row with package `index` moved one place up (-1) or down (+1); null
// when it cannot go there.
std::optional<PlanRow> WithPackageMoved(PlanRow row, std::size_t index, int delta);

}  // namespace compare

#endif  // COMPARE_EDITING_PLAN_KIND_H
