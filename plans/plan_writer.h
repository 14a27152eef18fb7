// SPDX-License-Identifier: MIT
#ifndef PLANS_PLAN_WRITER_H
#define PLANS_PLAN_WRITER_H

// The canonical text of a plan file: every key written out, defaults too, in
// the order of the example file, figures with their exact texts, no comments.
// A billed plan has fee_period after fee (and no per_second), then
// [plan.billing], [plan.prices] and its packages in file order, each
// package's directions in direction order. Reading a canonical text and
// writing it again gives the same bytes. Only long_seconds is left out at
// its default, so that a file from before it is written back as it was.

#include <string>

#include "plans/plan_file.h"

namespace plans {

// Every figure must satisfy IsFigureText (plans/figure_text.h).
std::string WritePlanText(const PlanFile& file);

// Only the [usage] and [usage.shares] tables of `file`, as WritePlanText
// writes them but with long_seconds always: a block that can replace them
// in a plan file.
std::string WriteUsageText(const PlanFile& file);

}  // namespace plans

#endif  // PLANS_PLAN_WRITER_H
