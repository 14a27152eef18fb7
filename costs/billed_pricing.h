// SPDX-License-Identifier: MIT
#ifndef COSTS_BILLED_PRICING_H
#define COSTS_BILLED_PRICING_H

// A billed plan of a file as the exact engine's values (pricing/), and the
// engine's problems as diagnostics at the figure they are about.

#include <optional>

#include "plans/diagnostic.h"
#include "plans/plan_file.h"
#include "pricing/billed_terms.h"
#include "pricing/problem.h"
#include "pricing/typed_pricing.h"

namespace costs {

// A value converted, or why not.
template <class T>
struct Converted {
  std::optional<T> value;
  plans::Diagnostic error;
};

// The file's [usage] and rate, as every billed plan of it reads them.
struct BilledUsage {
  pricing::TypedUsage usage;
  pricing::TenThousandths rate = 0;
};
Converted<BilledUsage> BilledUsageOf(const plans::PlanFile& file);
// The rate alone, for billed plans priced over a call log, which do not
// read the usage.
Converted<pricing::TenThousandths> BilledRateOf(const plans::PlanFile& file);

// The terms of a billed plan of `file`.
Converted<pricing::BilledTerms> BilledTermsOf(const plans::PlanFile& file, const plans::Plan& plan);

// The engine's `problem` in pricing `plan`: at the figure it names, else at
// the plan; `roubles` is the cost a problem of the amount was met with.
plans::Diagnostic ProblemDiagnostic(const plans::PlanFile& file, const plans::Plan& plan,
                                    const pricing::Problem& problem, pricing::TenThousandths roubles = 0);

}  // namespace costs

#endif  // COSTS_BILLED_PRICING_H
